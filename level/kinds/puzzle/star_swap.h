#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Places "N1".. on the lines of a figure, whose frames 1 to `empty` - 1 are the pieces and `empty` an
// empty place. A first touch picks a piece, which glows; a second touch on an empty place joined to it moves
// the piece there; any other only drops the pick, so pieces never exchange. By default it is
// a five-pointed star: tips 1 to 5, each joined to the two inner corners beside it, and corners 6 to 10
// joined in a ring; the pieces start on the corners and belong on the tips. Nothing sounds.
struct StarSwap {
  std::vector<std::vector<int>> adj = {{9, 10},       {8, 9},        {7, 8},       {6, 7},
                                       {6, 10},       {4, 5, 10, 7}, {3, 4, 8, 6}, {2, 3, 7, 9},
                                       {1, 2, 8, 10}, {1, 9, 5, 6}};
  std::vector<int> start = {6, 6, 6, 6, 6, 1, 2, 3, 4, 5};
  std::vector<int> targets = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6};
  int empty = 6;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(adj))}; }
  // Each place can show every piece and the empty place, and the lines join both ways.
  void check(KindCheck& check) const;
};

}  // namespace level
