#include "platform/application.h"

#include <utility>

namespace platform {

void Application::on(Event event, const Owner& owner, Callback action) {
  std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.expired(); });
  listeners_.push_back({event, owner.token(), std::move(action)});
}

void Application::report(Event event) {
  for (const Listener& listener : std::vector(listeners_)) {
    if (listener.event == event && !listener.owner.expired()) listener.action();
  }
}

void Application::setIdleThreshold(Millis threshold) {
  idleThreshold_ = threshold;
  lastInput_ = clock_.now();
  idleWatch_.renew();
  awaitIdleness();
}

void Application::noteInput() {
  lastInput_ = clock_.now();
  if (!std::exchange(idle_, false)) return;
  awaitIdleness();
  report(Event::Present);
}

// One delay that looks again when it ends is cheaper than a new one for every move of the mouse.
void Application::awaitIdleness() {
  clock_.after(idleWatch_, lastInput_ + idleThreshold_ - clock_.now(), [this] {
    if (clock_.now() < lastInput_ + idleThreshold_) return awaitIdleness();
    idle_ = true;
    report(Event::Idle);
  });
}

}  // namespace platform
