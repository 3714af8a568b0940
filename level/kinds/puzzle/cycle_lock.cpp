/*
 * Plays a lock whose dials step forward one frame for each accepted tap. On entering a room the
 * board may restore the dials from a shared list, and each later step writes the new frame back to
 * it. A tap goes from the knob's name to a number and from that to a dial, which may be the knob
 * itself. The answer is tried after each step, or only on "E" when the lock has an enter part.
 */
#include "level/kinds/puzzle/cycle_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {
namespace {

using platform::Clip;

class CycleBoard : public PuzzleBoard {
 public:
  CycleBoard(const CycleLock& lock, Clip& clip) : lock_(lock), clip_(clip) {}

  void enter(RoomClip& room) override {
    room_ = &room;
    if (!lock_.keeps) return;
    std::vector<int>& kept = room.shared(*lock_.keeps);
    const auto past = [&](std::size_t dial) { return kept[dial] > lock_.targets[dial]; };
    // New entries start on frame 1, and the padding must come before `past` is used, since that
    // indexes the list by dial.
    if (kept.size() < lock_.targets.size()) kept.resize(lock_.targets.size(), 1);
    for (std::size_t dial = 0; dial < lock_.targets.size(); ++dial) {
      // One dial past its target resets the whole list: with targets {3, 2}, a kept {1, 4} becomes
      // {1, 1}.
      if (past(dial)) std::ranges::fill(kept, 1);
    }
    for (int number = 1; number <= std::ssize(lock_.targets); ++number) {
      if (Clip* dial = clip_.child(lock_.dial(number))) dial->gotoAndStop(kept[number - 1]);
    }
  }

  Response tap(Clip& knob) override {
    if (lock_.enter && knob.name() == "E") return {.answered = answered()};
    const std::optional<int> number = numberAfter(lock_.taps.empty() ? "N" : lock_.taps, knob.name());
    if (!number || *number < 1 || *number > std::ssize(lock_.targets)) return {};
    // Off a room nothing is selected, and a contact sheet turns no dial anyway.
    if (lock_.whileHeld && (!room_ || room_->room().selected() != *lock_.whileHeld)) return {};
    knob.nextFrame();
    Clip* dial = clip_.child(lock_.dial(*number));
    // Without `steps` or `taps` the knob is its own dial, and stepping it here too would move it
    // two frames in one tap.
    if (dial && dial != &knob) dial->nextFrame();
    // The frame is read back from the dial rather than counted, so a dial that stays on its last
    // frame is kept correctly.
    if (lock_.keeps && room_ && dial) room_->shared(*lock_.keeps).at(*number - 1) = dial->frame();
    return {.sound = Sound::Button, .answered = !lock_.enter && answered()};
  }

 private:
  bool answered() const {
    for (int number = 1; number <= std::ssize(lock_.targets); ++number) {
      const Clip* dial = clip_.child(lock_.dial(number));
      if (!dial || dial->frame() != lock_.targets[number - 1]) return false;
    }
    return true;
  }

  const CycleLock& lock_;
  Clip& clip_;
  RoomClip* room_ = nullptr;
};

}  // namespace

std::unique_ptr<PuzzleBoard> CycleLock::layOut(Clip& clip) const {
  return std::make_unique<CycleBoard>(*this, clip);
}

Parts CycleLock::parts() const {
  Parts parts;
  for (int number = 1; number <= std::ssize(targets); ++number) {
    parts.touched.push_back(knob(number));
    if (dial(number) != knob(number)) parts.shown.push_back(dial(number));
  }
  if (enter) parts.touched.emplace_back("E");
  return parts;
}

void CycleLock::check(KindCheck& check) const {
  check.require(steps.empty() || taps.empty(), "names both the dials and the knobs");
  if (keeps) check.requireDeclared(Condition{Condition::is(*keeps, keeps->start)});
  // A target of 4 asks for four faces, but a target of 1 still asks for two, or the dial could not
  // turn.
  for (int number = 1; number <= std::ssize(targets); ++number)
    check.requireFaces(dial(number), std::max(2, targets[number - 1]));
}

}  // namespace level
