/*
 * Feeds the number of each pressed button to a code entry, dims the button for a moment, and
 * changes a lamp where the lock has lamps. Played lamps are made ready in enter() and then run by
 * themselves. Lit lamps follow the running count of the entry, so tap() must enter the press
 * before it calls light().
 */
#include "level/kinds/puzzle/sequence_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/kinds/puzzle/code_entry.h"
#include "level/names.h"
#include "level/room_clip.h"
#include "platform/stage.h"

namespace level {
namespace {

using platform::Clip;

// A button of a sequence shows nothing else of a press, so it dims for a moment under the finger.
constexpr platform::Millis pressShown = 150;
constexpr double pressedAlpha = 0.6;

class SequenceBoard : public PuzzleBoard {
 public:
  SequenceBoard(const SequenceLock& lock, Clip& clip) : lock_(lock), clip_(clip), entry_(lock.code) {}

  void enter(RoomClip& room) override {
    if (!lock_.lamps || lock_.lamps->form != PressLamps::Played) return;
    for (int number = 1; number <= lock_.buttons; ++number) {
      Clip* lamp = clip_.child(lock_.lamp(number));
      if (!lamp) continue;
      room.holdInput(*lamp, lock_.lamps->input);
      // A press plays the lamp from frame 2, and this stop on frame 1 ends it after one round.
      lamp->onFrame(1, [lamp] { lamp->stop(); });
    }
  }

  Response tap(Clip& button) override {
    const std::optional<int> number = numberAfter(lock_.prefix, button.name());
    if (!number || *number < 1 || *number > lock_.buttons) return {};
    entry_.press(*number);
    button.alpha = pressedAlpha;
    // The delay is bound to the life of the button because its callback holds a reference to that
    // button.
    button.stage().clock().after(button.life(), pressShown, [&button] { button.alpha = 1; });
    if (lock_.lamps) light(*number);
    return {.sound = Sound::Button, .answered = entry_.complete()};
  }

 private:
  void light(int pressed) {
    if (lock_.lamps->form == PressLamps::Played) {
      if (Clip* lamp = clip_.child(lock_.lamp(pressed))) lamp->gotoAndPlay(2);
      return;
    }
    for (int number = 1; number <= lock_.lampCount(); ++number) {
      // A count of 2 touches lamp 2 alone, as lamp 1 was lit by the press before. A count of 0
      // puts every lamp back on frame 1.
      if (entry_.count() == 0 || number == entry_.count()) {
        if (Clip* lamp = clip_.child(lock_.lamp(number))) lamp->gotoAndStop(entry_.count() == 0 ? 1 : 2);
      }
    }
  }

  const SequenceLock& lock_;
  Clip& clip_;
  CodeEntry entry_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> SequenceLock::layOut(Clip& clip) const {
  return std::make_unique<SequenceBoard>(*this, clip);
}

Parts SequenceLock::parts() const {
  Parts parts;
  for (int number = 1; number <= buttons; ++number) parts.touched.push_back(button(number));
  // lampCount() is 0 without lamps, which keeps lamp() from reading an empty optional.
  for (int number = 1; number <= lampCount(); ++number) parts.shown.push_back(lamp(number));
  return parts;
}

void SequenceLock::check(KindCheck& check) const {
  if (!lamps) return;
  // A played lamp must reach the frame in `input.on`: 20 there asks for 20 faces. It never asks
  // for fewer than 2, where light() starts the lamp.
  const int faces = lamps->form == PressLamps::Lit ? 2 : std::max(lamps->input.on.value_or(2), 2);
  for (int number = 1; number <= lampCount(); ++number) check.requireFaces(lamp(number), faces);
}

}  // namespace level
