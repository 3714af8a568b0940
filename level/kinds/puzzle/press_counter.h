#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Buttons "N1".. that each count their presses in one showing. The answer stands when every count is its
// target at once, in whatever order they were pressed; a target of 0 is a button never to be pressed.
struct PressCounter {
  std::vector<int> counts;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(counts))}; }
  // A button for each count, and none more.
  void check(KindCheck& check) const;
};

}  // namespace level
