#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Buttons "N1".. to be pressed in order. A wrong press starts over, and is not itself a first press.
struct SequenceLock {
  int buttons;
  std::vector<int> code;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, buttons)}; }
  void check(KindCheck&) const {}
};

}  // namespace level
