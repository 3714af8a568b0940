#pragma once

#include "level/kind.h"

namespace level {

// A steady-hand puzzle: pieces "s1".. that a finger drags one at a time into the box "box1", past the
// obstacles "hit1"... A piece follows the pointer from its press, keeping its offset. Its box touching an
// obstacle's as the pointer moves, a release clear of the box, or a press that the window loses, puts it
// back where this drag began; released over the box, it shows there as the box's own "s<k>", until then
// a faint ghost, at full opacity. With every piece in, the box turns to frame 2 and `sets` is saved. Nothing
// else is kept: each showing starts with all pieces out. A press while a piece is dragged is ignored, the
// drag ends with the showing, and nothing sounds or holds input.
struct DragMaze {
  Flag sets;
  int pieces = 9;
  int obstacles = 4;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // The box has a picture of every piece and a solved frame, and starts clear of the pieces and the
  // obstacles.
  void check(KindCheck& check) const;
  Parts parts() const;

  static std::string piece(int number) { return "s" + std::to_string(number); }
  static std::string obstacle(int number) { return "hit" + std::to_string(number); }
};

}  // namespace level
