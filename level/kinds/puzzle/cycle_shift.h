#pragma once

#include "level/kinds/puzzle/board.h"
#include "level/shared_values.h"

namespace level {

// Tiles "N1".. whose frames are picture pieces, and buttons "M1".. each of which moves the pieces round a
// cycle of tiles: the piece on its first tile to the second, and so on, and the piece on its last tile to
// the first. The tiles' frames are kept in a shared list, element k - 1 for "N<k>", so that they survive
// moving about until "game" is entered again. The lights "s1".. are hidden on each showing, and after
// each press each shows whether both tiles of its pair hold their pieces. Every press sounds.
struct CycleShift {
  std::vector<std::vector<int>> cycles;     // of "M1" on
  std::vector<int> targets;                 // the frame that each tile must show
  std::vector<std::pair<int, int>> lights;  // the tiles of "s1" on
  Shared<std::vector<int>> keeps;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // The cycles name only tiles, the tiles show every piece, and the answer is an arrangement of them.
  void check(KindCheck& check) const;

  static std::string button(int number) { return 'M' + std::to_string(number); }
  static std::string light(int number) { return 's' + std::to_string(number); }
};

}  // namespace level
