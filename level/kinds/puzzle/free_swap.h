#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Tiles "N1".. whose frames are their pictures. A first touch picks a tile, which glows; the second
// exchanges the pictures of the two, wherever they lie, and a tile touched twice changes nothing. Nothing
// sounds.
struct FreeSwap {
  std::vector<int> start;    // the picture of each tile
  std::vector<int> targets;  // and the one that it must show

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(start))}; }
  // Each tile can show every picture, and the answer is a rearrangement of the start.
  void check(KindCheck& check) const;
};

}  // namespace level
