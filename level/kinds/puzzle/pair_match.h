#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Two rows of tiles, "N1".. and "M1".., where "N<k>" pairs with "M<k>". A first tap holds a tile, showing
// nothing; its partner next makes the pair, and "N<k>" turns to frame 2; any other tile drops the pick.
// Tiles of a pair made take no more taps. Solved when every "N" shows frame 2.
struct PairMatch {
  int pairs = 4;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  void check(KindCheck& check) const;

  static std::string partner(int number) { return 'M' + std::to_string(number); }
};

}  // namespace level
