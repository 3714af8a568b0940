#include "level/kinds/shared_combo_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

Shared<int> position(const std::string& name) {
  return {name, 1};
}

}  // namespace

Stages SharedComboLock::stages(const Spelling&) const {
  if (part == Part::Dial) return {};
  Condition set;
  for (std::size_t index = 0; index < positions.size() && index < combination.size(); ++index)
    set.terms.push_back(Condition::is(position(positions[index]), combination[index]));
  return {
      {.trigger = trigger::Handle{.needs = set, .sets = flag, .closes = true}, .done = {flag}, .last = last}};
}

void SharedComboLock::layOut(RoomClip& room, std::span<const ClipStage>) const {
  if (part == Part::Box) return;
  // Whether the dials turn is settled as they are shown.
  const auto turns = std::make_shared<bool>(false);
  room.onFrame(1, [this, &room, turns] {
    *turns = !room.data()[flag];
    for (std::size_t index = 0; index < positions.size(); ++index) {
      Clip* mc = room.clip().child(dial(index));
      if (!mc) continue;
      mc->gotoAndStop(room.shared(position(positions[index])));
      mc->handCursor = *turns;
    }
  });
  room.onPart(Pointer::Tap, 1, [this, &room, turns](Clip& mc) {
    for (std::size_t index = 0; index < positions.size() && *turns; ++index) {
      if (mc.name() != dial(index)) continue;
      mc.nextFrame();
      room.shared(position(positions[index])) = mc.frame();
    }
  });
}

void SharedComboLock::check(KindCheck& check) const {
  check.require(!positions.empty() && positions.size() == combination.size(),
                "wants one position for each number of its combination");
  for (const std::string& name : positions) check.requireDeclared({Condition::is(position(name), 1)});
  if (part == Part::Box) return;
  for (std::size_t index = 0; index < positions.size() && index < combination.size(); ++index) {
    const Clip* mc = check.clip().child(dial(index));
    check.require(!mc || mc->length() == combination[index],
                  dial(index) + " must have exactly " + std::to_string(combination[index]) + " frames");
  }
}

Parts SharedComboLock::parts() const {
  if (part == Part::Box) return {.touched = {"mc"}};
  Parts parts;
  for (std::size_t index = 0; index < positions.size(); ++index) parts.touched.push_back(dial(index));
  return parts;
}

}  // namespace level
