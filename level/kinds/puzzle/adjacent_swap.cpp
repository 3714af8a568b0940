/*
 * Plays a board on which two taps exchange the pictures of neighbouring tiles. Laying out puts
 * each tile on the frame of its own number; from then on the frames themselves are the
 * arrangement, and the play object holds just the pending pick. Each tap on a tile ends by
 * comparing the frames with the targets.
 */
#include "level/kinds/puzzle/adjacent_swap.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class AdjacentSwapPlay : public PuzzleBoard {
 public:
  AdjacentSwapPlay(const AdjacentSwap& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {}

  Response tap(Clip& tile) override {
    const std::optional<int> number = partNumber(tile, 1, std::ssize(puzzle_.adj));
    if (!number) return {};
    if (!held_ || *held_ == *number) {
      held_ = number;
    } else {
      // Only the picked tile's list is consulted, so a pair listed under one tile exchanges only
      // when that tile is tapped first.
      const std::vector<int>& neighbours = puzzle_.adj[*held_ - 1];
      if (std::ranges::find(neighbours, *number) != neighbours.end()) {
        Clip& picked = clip_[partName(*held_)];
        const int frame = picked.frame();
        picked.gotoAndStop(tile.frame());
        tile.gotoAndStop(frame);
      }
      held_.reset();
    }
    return {.answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  const AdjacentSwap& puzzle_;
  Clip& clip_;
  std::optional<int> held_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> AdjacentSwap::layOut(Clip& clip) const {
  for (int number = 1; number <= std::ssize(adj); ++number) {
    if (Clip* tile = clip.child(partName(number))) tile->gotoAndStop(number);
  }
  return std::make_unique<AdjacentSwapPlay>(*this, clip);
}

void AdjacentSwap::check(KindCheck& check) const {
  requireArrangement(check, targets, static_cast<int>(adj.size()));
}

}  // namespace level
