#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Digit keys "N0" to "N9", the enter key "E", the display "txt" and perhaps a clear key "C".
struct KeypadLock {
  std::vector<int> code;
  bool clearKey = false;
  bool silentEnter = false;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  void check(KindCheck&) const {}
};

}  // namespace level
