#pragma once

#include "level/kinds/puzzle/board.h"
#include "level/shared_values.h"

namespace level {

// Covers "o1".."o<n>" over tiles "n1"..: a tap takes a cover away and turns its tile to frame 2. The
// numbers of the covers taken are kept, in order, in a shared list, so that they stay away while the
// player moves about until "game" is entered again. The answer stands once every cover is gone. Each tap
// sounds; the covers show no hand.
struct UncoverPanel {
  int covers = 10;
  Shared<std::vector<int>> keeps;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Each tile has its uncovered face.
  void check(KindCheck& check) const;

  static std::string cover(int number) { return 'o' + std::to_string(number); }
  static std::string tile(int number) { return 'n' + std::to_string(number); }
};

}  // namespace level
