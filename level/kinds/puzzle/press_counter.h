#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Buttons "N1".. that each count their presses in one showing. The answer stands when every count is its
// target at once, in whatever order they were pressed; a target of 0 is a button never to be pressed.
// Where the art has a count "c<k>", it shows frame "presses + 1" of button k.
struct PressCounter {
  std::vector<int> counts;

  static std::string count(int number) { return "c" + std::to_string(number); }

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const { return {.touched = numberedParts(1, std::ssize(counts))}; }
  // A button for each count, and none more; a count with frames enough to show its target.
  void check(KindCheck& check) const;
};

}  // namespace level
