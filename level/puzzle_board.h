#pragma once

#include <memory>
#include <string_view>

#include "level/kinds.h"
#include "platform/clip.h"

namespace level {

// A puzzle's parts in play. It knows only what a tap does and when the answer stands.
class PuzzleBoard {
 public:
  struct Response {
    bool sounds = false;
    bool answered = false;
  };

  virtual ~PuzzleBoard() = default;

  // `part` is a named child of the puzzle's clip, though perhaps none of the puzzle's.
  virtual Response tap(platform::Clip& part) = 0;
};

// Sets the puzzle's parts to their start. The board refers to both arguments.
std::unique_ptr<PuzzleBoard> layOut(const Puzzle& puzzle, platform::Clip& clip);

// The names of the parts that the player taps.
std::vector<std::string> partsOf(const Puzzle& puzzle);

}  // namespace level
