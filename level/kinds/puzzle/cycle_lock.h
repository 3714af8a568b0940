#pragma once

#include "level/kinds/puzzle/board.h"
#include "level/names.h"

namespace level {

// Dials or tiles "N1".. that step one frame a tap, and do not wrap. With `steps`, a tap on "N<k>" also
// steps "<steps><k>", and those are the dials that must show the answer.
struct CycleLock {
  std::vector<int> targets;  // the frame that each must show
  std::string steps = {};

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Each dial reaches its target, and turns at all.
  void check(KindCheck& check) const;

  std::string dial(int number) const {
    return steps.empty() ? partName(number) : steps + std::to_string(number);
  }
};

}  // namespace level
