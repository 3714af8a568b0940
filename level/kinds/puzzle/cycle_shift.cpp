/*
 * Plays a board whose buttons rotate picture pieces through fixed cycles of tiles. Entering a room
 * restores the tiles from a shared list and hides the lights. Each press then rotates one cycle,
 * stores the frames of all the tiles, refreshes the lights and tests the answer, in that order, so
 * that what is stored and lit reflects the finished rotation.
 */
#include "level/kinds/puzzle/cycle_shift.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {
namespace {

using platform::Clip;

class CycleShiftPlay : public PuzzleBoard {
 public:
  CycleShiftPlay(const CycleShift& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {}

  void enter(RoomClip& room) override {
    kept_ = &room.shared(puzzle_.keeps);
    // The kept list may be shorter than the targets, as when no press has filled it; tiles beyond
    // its end stay on the frame they already show.
    for (int tile = 1; tile <= std::ssize(puzzle_.targets) && tile <= std::ssize(*kept_); ++tile) {
      if (Clip* shown = clip_.child(partName(tile))) shown->gotoAndStop((*kept_)[tile - 1]);
    }
    for (int light = 1; light <= std::ssize(puzzle_.lights); ++light) {
      if (Clip* shown = clip_.child(CycleShift::light(light))) shown->visible = false;
    }
  }

  Response tap(Clip& button) override {
    const std::optional<int> number = numberAfter("M", button.name());
    if (!number || *number < 1 || *number > std::ssize(puzzle_.cycles)) return {};
    const std::vector<int>& cycle = puzzle_.cycles[*number - 1];
    // The last tile is overwritten first, so its piece is saved, and the loop runs backwards so
    // that each tile is read before it changes. With cycle {1, 2, 3} showing 3, 1, 2, the 2 is
    // saved, tile 3 takes 1, tile 2 takes 3 and tile 1 takes the saved 2, giving 2, 3, 1.
    const int carried = frameOf(cycle.back());
    for (std::size_t at = cycle.size() - 1; at > 0; --at) tile(cycle[at]).gotoAndStop(frameOf(cycle[at - 1]));
    tile(cycle.front()).gotoAndStop(carried);
    // The pointer stays null until the board enters a room, and without one the press still moves
    // the pieces but keeps nothing.
    if (kept_) {
      kept_->resize(puzzle_.targets.size());
      for (int number = 1; number <= std::ssize(puzzle_.targets); ++number)
        (*kept_)[number - 1] = frameOf(number);
    }
    for (int light = 1; light <= std::ssize(puzzle_.lights); ++light) {
      const auto [first, second] = puzzle_.lights[light - 1];
      if (Clip* shown = clip_.child(CycleShift::light(light))) shown->visible = right(first) && right(second);
    }
    return {.sound = Sound::Button, .answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  Clip& tile(int number) const { return clip_[partName(number)]; }
  int frameOf(int number) const { return tile(number).frame(); }
  bool right(int number) const { return frameOf(number) == puzzle_.targets[number - 1]; }

  const CycleShift& puzzle_;
  Clip& clip_;
  std::vector<int>* kept_ = nullptr;
};

}  // namespace

std::unique_ptr<PuzzleBoard> CycleShift::layOut(Clip& clip) const {
  return std::make_unique<CycleShiftPlay>(*this, clip);
}

Parts CycleShift::parts() const {
  Parts parts{.touched = {}, .shown = numberedParts(1, std::ssize(targets))};
  for (int number = 1; number <= std::ssize(cycles); ++number) parts.touched.push_back(button(number));
  for (int number = 1; number <= std::ssize(lights); ++number) parts.shown.push_back(light(number));
  return parts;
}

void CycleShift::check(KindCheck& check) const {
  const int tiles = static_cast<int>(targets.size());
  const auto isTile = [tiles](int number) { return number >= 1 && number <= tiles; };
  // A press reads the back and front of its cycle without testing for an empty one, so this rule
  // is what guarantees that both exist.
  for (const std::vector<int>& cycle : cycles)
    check.require(cycle.size() >= 2 && std::ranges::all_of(cycle, isTile),
                  "has a cycle that is not of its tiles");
  for (const auto& [first, second] : lights)
    check.require(isTile(first) && isTile(second), "has a light for a tile that it lacks");
  requireArrangement(check, targets, tiles);
}

}  // namespace level
