#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Dials "N1".. that step one frame a tap and do not wrap, and that pass over what the other dials show: a
// tapped dial moves on until no other shows its value or it stands on its last frame. Only the tapped
// dial moves, so two untouched dials may still agree.
struct DistinctDialLock {
  std::vector<int> targets;  // the frame that each must show

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(targets))}; }
  // Each dial reaches its target.
  void check(KindCheck& check) const;
};

}  // namespace level
