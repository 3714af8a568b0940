/*
 * Keeps handlers in the order they were bound and calls those whose type matches an event, as long
 * as their owners live.
 */
#include "platform/pointer.h"

namespace platform {

void Listeners::add(Pointer type, std::string_view name, const Owner& owner, Handler handler) {
  std::erase_if(listeners_, [](const auto& listener) { return listener->owner.expired(); });
  // Dead listeners are swept out first, so one that was removed does not stop its name from being
  // bound again.
  for (const auto& listener : listeners_) {
    if (listener->type == type && listener->name == name) return;
  }
  listeners_.push_back(
      std::make_shared<Listener>(Listener{type, std::string(name), owner.token(), std::move(handler)}));
}

void Listeners::remove(Pointer type, std::string_view name) {
  for (const auto& listener : listeners_) {
    // The entry itself stays until the next add. A notify under way shares it through its copy of
    // the list, and so sees the reset.
    if (listener->type == type && listener->name == name) listener->owner.reset();
  }
}

void Listeners::notify(const PointerEvent& event) const {
  for (const auto& listener : std::vector(listeners_)) {
    if (listener->type == event.type && !listener->owner.expired()) listener->handler(event);
  }
}

}  // namespace platform
