#pragma once

#include "level/kinds/puzzle/board.h"
#include "platform/clock.h"

namespace level {

// Cards "N1".. of two frames, face down and face up, where card k pairs with card k + cards / 2. Two
// cards that do not pair show their faces for `turnBack` with input off, and turn back down.
struct PairsBoard {
  int cards = 16;
  platform::Millis turnBack = 500;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, cards)}; }
  void check(KindCheck& check) const;

  int partner(int card) const { return card > cards / 2 ? card - cards / 2 : card + cards / 2; }
};

}  // namespace level
