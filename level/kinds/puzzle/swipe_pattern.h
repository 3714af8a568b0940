#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// A pattern drawn through dots "N11".."N33" (row, then column), each unlit on frame 1 and lit on frame 2,
// with its origin at its centre. Every tap lights its dot and adds its name to the path. From the path's
// end, a tap on any of the eight dots around it draws a green line there; a dot further off clears the
// path, the lit dots and the line. The answer is the path's names in order, compared after each line drawn
// and each clear.
struct SwipePattern {
  std::vector<std::string> answer;

  static constexpr double lineWidth = 10;
  static constexpr std::uint32_t lineColour = 0x00ff00;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Dots that light, and an answer that a finger can draw.
  void check(KindCheck& check) const;

  static std::vector<std::string> dots();
  // Of "N<row><column>", or nothing for any other name.
  static std::optional<std::pair<int, int>> place(std::string_view dot);
  static bool besides(std::string_view one, std::string_view other);
};

}  // namespace level
