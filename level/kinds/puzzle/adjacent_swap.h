#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Tiles "N1".. whose frames are their pictures, tile i starting on frame i. A first tap picks a tile,
// showing nothing; a tap on one of its neighbours exchanges their pictures, and any other tile drops the
// pick. Nothing sounds.
struct AdjacentSwap {
  std::vector<std::vector<int>> adj;  // the tiles that each may exchange with
  std::vector<int> targets;           // the frame that each must show

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(adj))}; }
  // Each tile can show every picture, and the answer is an arrangement of them.
  void check(KindCheck& check) const;
};

}  // namespace level
