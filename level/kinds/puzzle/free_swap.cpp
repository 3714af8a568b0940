/*
 * Plays a board where two touches exchange the pictures of two tiles anywhere on it. The frames
 * change at once, and the carriers then only show the move, so the answer can be tested without
 * waiting for them.
 */
#include "level/kinds/puzzle/free_swap.h"

#include <algorithm>
#include <utility>

#include "level/kind_check.h"
#include "level/kinds/puzzle/carriers.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class FreeSwapBoard : public PuzzleBoard {
 public:
  FreeSwapBoard(const FreeSwap& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip), carriers_(clip) {}

  Response tap(Clip&) override { return {}; }
  Response press(Clip& tile, RoomClip&) override {
    const std::optional<int> number = partNumber(tile, 1, std::ssize(puzzle_.start));
    // Touches during a move are dropped before the pick is read, so they neither pick a tile nor
    // start a second move over the first.
    if (!number || carriers_.moving()) return {};
    // Taking the pick out here means that a second touch always ends it, whichever tile it lands
    // on.
    const std::optional<int> picked = std::exchange(picked_, std::nullopt);
    if (!picked) {
      picked_ = number;
      tile.glow = pickGlow;
      return {};
    }
    Clip& first = clip_[partName(*picked)];
    first.glow.reset();
    const int picture = first.frame();
    first.gotoAndStop(tile.frame());
    tile.gotoAndStop(picture);
    // A tile touched twice has just had its own picture written back, and has nowhere to be
    // carried.
    if (&first != &tile) carriers_.carry(first, tile);
    return {.answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  const FreeSwap& puzzle_;
  Clip& clip_;
  Carriers carriers_;
  std::optional<int> picked_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> FreeSwap::layOut(Clip& clip) const {
  showParts(clip, start);
  return std::make_unique<FreeSwapBoard>(*this, clip);
}

void FreeSwap::check(KindCheck& check) const {
  // Sorted copies allow repeated pictures: start {2, 1, 2} and targets {1, 2, 2} agree. The
  // largest picture, here 2, is then the number of faces that each tile needs.
  std::vector<int> pictures = start;
  std::vector<int> goal = targets;
  std::ranges::sort(pictures);
  std::ranges::sort(goal);
  check.require(pictures == goal, "has an answer that is no rearrangement of its tiles");
  const int faces = pictures.empty() ? 0 : pictures.back();
  for (const std::string& tile : parts().touched) check.requireFaces(tile, faces);
}

}  // namespace level
