/*
 * Keeps one selected tile and lets palette taps set its frame. The frames on the stage are the
 * only record of the values given, so both the test for a value in use and the test of the answer
 * read them back from the clips. layOut() puts the tiles on frame 1 without a glow before it
 * builds the board, which matches a board that starts with nothing selected.
 */
#include "level/kinds/puzzle/pick_assign.h"

#include <algorithm>
#include <set>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

constexpr int empty = 1;

class PickAssignPlay : public PuzzleBoard {
 public:
  PickAssignPlay(const PickAssign& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {}

  Response tap(Clip& part) override {
    if (const std::optional<int> tile = partNumber(part, 1, std::ssize(puzzle_.targets))) {
      dim();
      if (part.frame() == empty) {
        str_ = *tile;
        part.glow = PickAssign::glow;
      } else {
        part.gotoAndStop(empty);
      }
      return {.sound = Sound::Button};
    }
    const std::optional<int> value = numberAfter("M", part.name());
    if (!value || *value < 1 || *value > puzzle_.values) return {};
    // Value 3 is frame 4, so it is refused while any tile, the selected one included, stands on
    // frame 4. The test for 0 also keeps the lookup below from asking for a tile 0.
    if (str_ == 0 || shows(*value + 1)) {
      dim();
      str_ = 0;
      return {.sound = Sound::Button};
    }
    clip_[partName(str_)].gotoAndStop(*value + 1);
    return {.sound = Sound::Button, .answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  bool shows(int frame) const {
    for (int tile = 1; tile <= std::ssize(puzzle_.targets); ++tile) {
      const Clip* shown = clip_.child(partName(tile));
      if (shown && shown->frame() == frame) return true;
    }
    return false;
  }

  void dim() {
    for (int tile = 1; tile <= std::ssize(puzzle_.targets); ++tile) {
      if (Clip* shown = clip_.child(partName(tile))) shown->glow.reset();
    }
  }

  const PickAssign& puzzle_;
  Clip& clip_;
  int str_ = 0;  // the selected tile, or 0
};

}  // namespace

std::unique_ptr<PuzzleBoard> PickAssign::layOut(Clip& clip) const {
  for (int tile = 1; tile <= std::ssize(targets); ++tile) {
    if (Clip* shown = clip.child(partName(tile))) {
      shown->gotoAndStop(empty);
      shown->glow.reset();
    }
  }
  return std::make_unique<PickAssignPlay>(*this, clip);
}

Parts PickAssign::parts() const {
  Parts parts{.touched = numberedParts(1, std::ssize(targets))};
  for (int value = 1; value <= values; ++value) parts.touched.push_back(paletteButton(value));
  return parts;
}

void PickAssign::check(KindCheck& check) const {
  const std::set<int> distinct(targets.begin(), targets.end());
  // A value that one tile shows is refused for the others, so an answer that repeats a value could
  // not be entered.
  check.require(distinct.size() == targets.size(), "gives a value twice");
  // With six values a target must lie from 2 to 7, as frame 1 is the empty tile.
  check.require(
      std::ranges::all_of(targets, [this](int frame) { return frame > empty && frame <= values + 1; }),
      "has a target that is no value");
  for (int tile = 1; tile <= std::ssize(targets); ++tile) check.requireFaces(partName(tile), values + 1);
}

}  // namespace level
