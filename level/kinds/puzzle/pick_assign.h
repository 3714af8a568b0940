#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Tiles "N1".. that are each given a value from the palette "M1".."M<values>", no value twice. A tile's
// frame is its value: 1 empty, m + 1 for the palette's "M<m>". A tap on an empty tile selects it, with a
// glow; a tap on a filled one empties it and leaves the selection as it was, without the glow. A palette
// tap gives the selected tile that value if no tile shows it, and keeps it selected; else it drops the
// selection. Every tap sounds, and the answer is looked at only after a value is given.
struct PickAssign {
  static constexpr platform::Glow glow{.blur = 5, .strength = 5, .quality = 5};

  std::vector<int> targets;  // the frame that each tile must show
  int values = 6;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Every tile shows every value, and the answer gives no value twice.
  void check(KindCheck& check) const;

  static std::string paletteButton(int value) { return 'M' + std::to_string(value); }
};

}  // namespace level
