#pragma once

#include <memory>
#include <variant>

#include "level/kinds/puzzle/adjacent_swap.h"
#include "level/kinds/puzzle/cycle_lock.h"
#include "level/kinds/puzzle/cycle_shift.h"
#include "level/kinds/puzzle/distinct_dial_lock.h"
#include "level/kinds/puzzle/free_swap.h"
#include "level/kinds/puzzle/keypad_lock.h"
#include "level/kinds/puzzle/pair_match.h"
#include "level/kinds/puzzle/pairs_board.h"
#include "level/kinds/puzzle/pick_assign.h"
#include "level/kinds/puzzle/press_counter.h"
#include "level/kinds/puzzle/sequence_lock.h"
#include "level/kinds/puzzle/star_swap.h"
#include "level/kinds/puzzle/swap_puzzle.h"
#include "level/kinds/puzzle/swipe_pattern.h"
#include "level/kinds/puzzle/uncover_panel.h"
#include "level/kinds/puzzle/wheel_sort_puzzle.h"
#include "platform/clock.h"

namespace level {

// The boards that a puzzle may have: a new one is its file in puzzle/ and its name here.
template <typename... Boards>
using BoardKinds = std::variant<typename RegisteredBoard<Boards>::type...>;
using Board = BoardKinds<SwapPuzzle, SequenceLock, KeypadLock, CycleLock, PairsBoard, PairMatch, SwipePattern,
                         AdjacentSwap, PressCounter, PickAssign, CycleShift, StarSwap, FreeSwap,
                         DistinctDialLock, UncoverPanel, WheelSortPuzzle>;

// The one ending that all puzzles share. When the answer stands and `needs` are met, `sets` is saved and
// `removes` leave the inventory; after the delay it plays its opening and does `starts`. One that saves
// late does both when the delay ends, or when its view goes before that.
struct Puzzle {
  Board kind;
  Condition needs;
  Flag sets;
  std::vector<int> removes = {};
  platform::Millis delay = 300;
  int last = 5;
  Actions starts = {};
  Actions then = {};
  bool replays = false;  // shown again once solved, it starts afresh and may be solved again
  bool savesLate = false;

  Stages stages(const Spelling&) const;
  // Lays the board out each time the clip rests where the puzzle waits, and passes it the gestures.
  void layOut(RoomClip& room, std::span<const ClipStage> own) const;
  void check(KindCheck& check) const;
  Parts parts() const;

 private:
  void solve(RoomClip& room, const ClipStage& stage) const;
};

// Sets the board's parts to their start, with the hand cursor. The board refers to both arguments.
std::unique_ptr<PuzzleBoard> layOut(const Puzzle& puzzle, platform::Clip& clip);

}  // namespace level
