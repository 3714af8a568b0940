/*
 * Moves pieces between a ring and its slots by copying frames, which are the only record of where
 * a piece is. Every move and turn goes through show(), which keeps the hand cursor in step with
 * the frame. The answer is compared after a tap on a place or slot, whether or not a piece moved.
 */
#include "level/kinds/puzzle/wheel_sort_puzzle.h"

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class WheelSortPlay : public PuzzleBoard {
 public:
  WheelSortPlay(const WheelSortPuzzle& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {}

  Response tap(Clip& part) override {
    if (part.name() == WheelSortPuzzle::turn) {
      // Returns without comparing the answer, because a turn changes only the ring and the targets
      // are for the slots.
      turn();
      return {};
    }
    const int count = pieces();
    if (const std::optional<int> facing = partNumber(part, 1, count)) {
      move(part, place(*facing));
    } else if (const std::optional<int> along = numberAfter("M", part.name());
               along && *along >= 1 && *along <= count) {
      move(part, slot(*along));
    } else {
      return {};
    }
    return {.sound = Sound::Button, .answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  int pieces() const { return static_cast<int>(puzzle_.targets.size()); }
  Clip& place(int number) const { return clip_[WheelSortPuzzle::place(number)]; }
  Clip& slot(int number) const { return clip_[partName(number)]; }

  // Straight across, and only into an empty one.
  void move(Clip& from, Clip& to) const {
    // An occupied target leaves both parts as they are. If both are empty, the copy below changes
    // nothing.
    if (to.frame() != puzzle_.empty) return;
    show(to, from.frame());
    show(from, puzzle_.empty);
  }

  void turn() const {
    // The frame of the last place is saved, then the loop runs downwards so that each place is
    // read before it is overwritten: 1 2 3 becomes 3 1 2. Run upwards, it would spread the first
    // piece over the ring. Empty places travel round like pieces.
    const int carried = place(pieces()).frame();
    for (int number = pieces(); number > 1; --number) show(place(number), place(number - 1).frame());
    show(place(1), carried);
  }

  // Only a piece shows the hand.
  void show(Clip& part, int frame) const {
    part.gotoAndStop(frame);
    part.handCursor = frame != puzzle_.empty;
  }

  const WheelSortPuzzle& puzzle_;
  Clip& clip_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> WheelSortPuzzle::layOut(Clip& clip) const {
  for (int number = 1; number <= std::ssize(targets); ++number) {
    // Piece k is frame k, so the number of the place serves as its starting frame.
    if (Clip* shown = clip.child(place(number))) shown->gotoAndStop(number);
    if (Clip* shown = clip.child(partName(number))) {
      shown->gotoAndStop(empty);
      shown->handCursor = false;
    }
  }
  return std::make_unique<WheelSortPlay>(*this, clip);
}

Parts WheelSortPuzzle::parts() const {
  Parts parts{.touched = numberedParts(1, std::ssize(targets)), .shown = {}};
  for (int number = 1; number <= std::ssize(targets); ++number) parts.touched.push_back(place(number));
  parts.touched.emplace_back(turn);
  return parts;
}

void WheelSortPuzzle::check(KindCheck& check) const {
  const int count = static_cast<int>(targets.size());
  // Pieces are frames 1 to the count. With eight pieces and `empty` at 5, piece 5 would pass for
  // an empty place.
  check.require(empty > count, "has an empty face among its pieces");
  requireArrangement(check, targets, count);
  for (int number = 1; number <= count; ++number) {
    check.requireFaces(partName(number), empty);
    check.requireFaces(place(number), empty);
  }
}

}  // namespace level
