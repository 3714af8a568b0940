/*
 * Lets clips that do not refer to each other act as one lock, by reading and writing shared
 * positions. Dials and levers write them, boxes test them through the condition of their handle
 * stage, and faces only show them. serves() links the two sides by matching position names across
 * the definition; dials use it to find out whether they are stuck, and check() to see that the
 * dials have frames enough.
 */
#include "level/kinds/shared_combo_lock.h"

#include <algorithm>

#include "level/definition.h"
#include "level/kind_check.h"
#include "level/level_art.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

using Served = SharedComboLock::Served;

// Whether some box is still closed and every dial stands at or below what it wants.
bool anyWithinReach(const RoomClip& room, const SharedComboLock& dials, const std::vector<Served>& boxes) {
  // An open box no longer counts, so once all are open the answer is false. For a box that wants 3
  // and 5, dials at 2 and 5 are within reach, while 4 and 1 are not, since the first cannot turn
  // back.
  return std::ranges::any_of(boxes, [&](const Served& box) {
    if (room.data()[box.flag]) return false;
    for (std::size_t index = 0; index < dials.positions.size(); ++index) {
      if (room.shared(SharedComboLock::position(dials.positions[index])) > box.wants[index]) return false;
    }
    return true;
  });
}

// Stands each dial at its kept position, with a hand only where it turns.
void showKept(const SharedComboLock& lock, RoomClip& room, bool turns) {
  for (std::size_t index = 0; index < lock.positions.size(); ++index) {
    Clip* mc = room.clip().child(lock.dial(index));
    if (!mc) continue;
    mc->gotoAndStop(room.shared(SharedComboLock::position(lock.positions[index])));
    mc->handCursor = turns;
  }
}

// The two handlers share `turns` on the heap, as they run after this function has returned. It is
// settled when frame 1 is shown, so a flag set while the dials are in view stops them from the
// next showing on.
void turnDials(const SharedComboLock& lock, RoomClip& room) {
  // Whether the dials turn is settled as they are shown.
  const auto turns = std::make_shared<bool>(false);
  room.onFrame(1, [&lock, &room, turns] {
    *turns = !lock.flag || !room.data()[*lock.flag];
    // Dials never wrap, so a bank whose boxes are all out of reach would be stuck until play starts again.
    const std::vector<Served> boxes = lock.serves(room.definition());
    if (*turns && !boxes.empty() && !anyWithinReach(room, lock, boxes)) {
      for (const std::string& name : lock.positions) room.shared(SharedComboLock::position(name)) = 1;
    }
    showKept(lock, room, *turns);
  });
  room.onPart(Pointer::Tap, 1, [&lock, &room, turns](Clip& mc) {
    for (std::size_t index = 0; index < lock.positions.size() && *turns; ++index) {
      if (mc.name() != lock.dial(index)) continue;
      if (lock.sounds) room.sound(Sound::Button);
      mc.nextFrame();
      // Read back from the clip and not counted up, so a tap on the last frame keeps the position
      // that is shown.
      room.shared(SharedComboLock::position(lock.positions[index])) = mc.frame();
    }
  });
}

// The shared stop is the number of the frame that the lever stands on, written on arrival. With
// `last` 8 and `stops` 12 and 16, taps take it from 8 to 12, to 16, and then through 17 back to 8.
void pullLever(const SharedComboLock& lock, RoomClip& room) {
  if (lock.positions.empty()) return;
  const Shared<int> stop{lock.positions.front(), 0};
  const auto showHand = [&room] {
    if (Clip* mc = room.clip().child("mc")) mc->handCursor = true;
  };
  room.onFrame(lock.last, [&lock, &room, stop, showHand] {
    showHand();
    if (const int kept = room.shared(stop); kept != 0) room.clip().gotoAndStop(kept);
  });
  for (const int frame : lock.stops) {
    room.onFrame(frame, [&room, stop, frame, showHand] {
      room.clip().stop();
      room.shared(stop) = frame;
      showHand();
    });
  }
  room.onFrame(lock.returns(), [&lock, &room, stop] {
    // Cleared before the jump: the handler of the resting frame sends the lever on to any stop but
    // 0, so the old one would pull it straight back.
    room.shared(stop) = 0;
    room.clip().gotoAndStop(lock.last);
  });
  // Only a lever that stands still hears its handle, so a tap while it moves changes nothing.
  std::vector<int> rests = lock.stops;
  rests.push_back(lock.last);
  for (const int frame : rests) {
    room.onPart(Pointer::Tap, frame, [&room](const Clip& part) {
      if (part.name() == "mc") room.clip().play();
    });
  }
}

}  // namespace

Stages SharedComboLock::stages(const Spelling&) const {
  if (part == Part::Dial || part == Part::Face || !flag) return {};
  if (part == Part::Lever) {
    // Fitted, it is moved on by its own handle (below) as far as the frame that returns it to rest.
    return {
        {.trigger = trigger::ItemRule{.uses = {*flag}}, .done = {*flag}, .last = last, .input = InputOff{}},
        {.trigger = trigger::Outside{}, .last = returns(), .input = InputOff{}, .rest = last}};
  }
  // The handle answers while each position equals its number in the combination. The shorter list
  // bounds the loop, so unequal lists cannot read past an end.
  Condition set;
  for (std::size_t index = 0; index < positions.size() && index < combination.size(); ++index)
    set.terms.push_back(Condition::is(position(positions[index]), combination[index]));
  return {{.trigger = trigger::Handle{.needs = set, .sets = flag, .closes = true},
           .done = {*flag},
           .last = last}};
}

void SharedComboLock::layOut(RoomClip& room, std::span<const ClipStage>) const {
  if (part == Part::Dial) turnDials(*this, room);
  if (part == Part::Lever) pullLever(*this, room);
  if (part == Part::Face) room.onFrame(1, [this, &room] { showKept(*this, room, false); });
}

// Gives the wants in this part's order, not the box's. For a box with positions a, b, c and
// combination 4, 2, 7, a part with c, a gets 7, 4. A name that the box lacks is looked up as index
// 3, past the combination, which ends the loop early, and the short list leaves the box out. The
// results point into the definition, so they must not outlive it.
std::vector<SharedComboLock::Served> SharedComboLock::serves(const Definition& definition) const {
  std::vector<Served> served;
  if (part == Part::Box || part == Part::Face) return served;
  for (const PlacedClip& placed : definition.clips) {
    for (const Kind& kind : placed.kinds) {
      const auto* box = std::get_if<SharedComboLock>(&kind);
      if (!box || box->part != Part::Box || !box->flag) continue;
      Served one{.box = &placed, .wants = {}, .flag = *box->flag};
      for (const std::string& name : positions) {
        const auto index =
            static_cast<std::size_t>(std::ranges::find(box->positions, name) - box->positions.begin());
        if (index >= box->combination.size()) break;
        one.wants.push_back(box->combination[index]);
      }
      if (one.wants.size() == positions.size()) served.push_back(std::move(one));
    }
  }
  return served;
}

void SharedComboLock::check(KindCheck& check) const {
  for (const std::string& name : positions) check.requireDeclared({Condition::is(position(name), 1)});
  if (part == Part::Face) {
    check.require(!positions.empty(), "shows no position");
    return;
  }
  if (part != Part::Dial) check.require(flag.has_value(), "has no flag");
  if (part == Part::Box || !combination.empty()) {
    check.require(!positions.empty() && positions.size() == combination.size(),
                  "wants one position for each number of its combination");
  }
  if (part == Part::Box) return;
  const std::vector<Served> boxes = serves(check.definition());
  check.require(!boxes.empty(), "serves no box");
  if (part == Part::Lever) {
    check.require(positions.size() == 1, "has one position, its stop");
    // Looks for a stop that is not below the next one, so two equal neighbours fail too.
    const bool ordered = std::ranges::adjacent_find(stops, std::greater_equal{}) == stops.end();
    check.require(!stops.empty() && stops.front() > last && ordered,
                  "wants stops past its resting frame, each after the one before");
    const std::vector<std::string> names = namesIn(check.clip().drawing());
    check.require(std::ranges::count(names, "mc") > 0, "has no handle mc");
    return;
  }
  for (std::size_t index = 0; index < positions.size(); ++index) {
    // The dial must reach the largest number wanted of it: boxes that want 3 and 6 need 6 faces.
    int most = 1;
    for (const Served& box : boxes) most = std::max(most, box.wants[index]);
    check.requireFaces(dial(index), most);
    const Clip* mc = check.clip().child(dial(index));
    if (index < combination.size()) {
      check.require(!mc || mc->length() == combination[index],
                    dial(index) + " must have exactly " + std::to_string(combination[index]) + " frames");
    }
  }
}

Parts SharedComboLock::parts() const {
  if (part == Part::Box) return {.touched = {"mc"}};
  if (part == Part::Lever) return {};
  std::vector<std::string> dials;
  for (std::size_t index = 0; index < positions.size(); ++index) dials.push_back(dial(index));
  // A bank's dials are turned; a face's are only shown.
  return part == Part::Dial ? Parts{.touched = dials} : Parts{.shown = dials};
}

}  // namespace level
