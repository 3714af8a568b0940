#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Dials or tiles "N1".. that step one frame a tap, and do not wrap.
struct CycleLock {
  std::vector<int> targets;  // the frame that each must show

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(targets))}; }
  // Each dial reaches its target, and turns at all.
  void check(KindCheck& check) const;
};

}  // namespace level
