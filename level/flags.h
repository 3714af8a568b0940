#pragma once

#include <string>
#include <vector>

namespace level {

// One yes-or-no fact about the room. Its name is also its key in the save store.
struct Flag {
  std::string name;

  bool operator==(const Flag&) const = default;
};

// As a condition: all of these are set.
using Flags = std::vector<Flag>;

inline Flag solved(int puzzle) {
  return {"puzzlesolved" + std::to_string(puzzle)};
}
inline Flag taken(int pickup) {
  return {"obj_taken" + std::to_string(pickup)};
}
// An item has been used.
inline Flag hit(int use) {
  return {"obj_hit" + std::to_string(use)};
}
inline Flag clue(int number) {
  return {"Clue" + std::to_string(number) + "_saw"};
}
// A further piece of a clue that is split over several places.
inline Flag cluePiece(int number, int piece) {
  return {clue(number).name + std::to_string(piece)};
}
inline Flag opened(int number) {
  return {"open" + std::to_string(number)};
}

// A run of one family, such as {taken, 1, 7}, or a single flag.
struct FlagRange {
  FlagRange(Flag (*family)(int), int first, int last) {
    for (int number = first; number <= last; ++number) flags.push_back(family(number));
  }
  FlagRange(Flag flag) : flags{std::move(flag)} {}

  Flags flags;
};

}  // namespace level
