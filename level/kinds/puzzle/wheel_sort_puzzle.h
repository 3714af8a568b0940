#pragma once

#include "level/kinds/puzzle/board.h"

namespace level {

// Pieces on a ring of places "M1".."M<n>" and as many slots "N1".. outside it, slot k facing place k. A
// place's frame is the piece it holds, or `empty`. A tap on a place moves its piece out into its empty
// slot, and one on a slot moves the piece back into its empty place; each such tap sounds, whether or not
// a piece moves. The button "B" turns the ring one place on ("M1" to "M2", the last to "M1"), silently.
// Every showing starts with piece k on "M<k>" and the slots empty.
struct WheelSortPuzzle {
  std::vector<int> targets;  // the piece that each slot must hold
  int empty = 9;

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Every place and slot shows every piece and the empty face, and the answer is an arrangement.
  void check(KindCheck& check) const;

  static std::string place(int number) { return 'M' + std::to_string(number); }
  static constexpr const char* turn = "B";
};

}  // namespace level
