#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/definition.h"

// The form of the game that the later levels share: a state record of fixed families, one plan of the
// game clip, unsaved values that puzzles share, and items dragged onto their targets. A level declares
// only what is its own, and `ClipTemplate88::definition` fills in the rest.
namespace level {

// Every family at a fixed size, whether the level uses all of it or not.
struct DataTemplate {
  int hits = 60;   // "obj_hit1" on
  int opens = 15;  // "open1" on

  // Levels 19 to 23 keep more uses and openings.
  static DataTemplate timed() { return {.hits = 65, .opens = 20}; }

  std::vector<FlagRange> flags() const;
};

// Unsaved values that puzzle clips share, started afresh on each entry to "game". Lists count from 1:
// the value of dial or tile k is element k - 1.
struct PuzzleState {
  int pcout = 0;
  std::vector<int> parr = {};
  std::vector<std::vector<int>> numbered = {};  // "parr1" on
  bool inVar = false;

  // The lists that levels 19 to 23 start with.
  static PuzzleState timed() {
    return {.numbered = {std::vector<int>(16, 1),
                         std::vector<int>(8, 1),
                         std::vector<int>(6, 1),
                         std::vector<int>(6, 1),
                         {2, 3, 4, 6, 5, 1}}};
  }

  static Shared<int> counter() { return {"pcout", 0}; }
  static Shared<bool> flag() { return {"inVar", false}; }
  // "parr" for 0, else "parr<number>".
  static Shared<std::vector<int>> list(int number);

  std::vector<SharedStart> starts() const;
};

// The game clip: the scenes "main1" to "main<scenes>", the close-ups "zoom1" on, each of which returns
// to its own scene, and the inspect views "iner1" on.
struct ClipTemplate88 {
  std::vector<int> backs;  // close-up k returns to "main<backs[k - 1]>"
  int inspectViews = 0;
  std::map<std::string, Flags> sets = {};  // what showing a view sets, each time
  int scenes = 10;
  DataTemplate data = {};
  PuzzleState puzzles = {};

  std::vector<View> views() const;
  // The level with the form's views, flags, shared values and use of items. The views, flags and shared
  // values that the level declares come after the form's.
  Definition definition(Definition level) const;
};

}  // namespace level
