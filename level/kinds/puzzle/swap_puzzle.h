#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Places "N1".. whose frames are the pieces, the last one being the gap. Place i starts on frame i, and a
// tapped piece slides into a neighbouring gap.
struct SwapPuzzle {
  std::vector<std::vector<int>> adj;  // the neighbours of each place
  std::vector<int> final_array;       // the frame that each place must show

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(adj))}; }
  // Each place can show every piece.
  void check(KindCheck& check) const;
};

}  // namespace level
