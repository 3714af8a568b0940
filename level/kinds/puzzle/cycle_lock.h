#pragma once

#include <optional>

#include "level/kinds/puzzle/board.h"
#include "level/names.h"
#include "level/shared_values.h"

namespace level {

// Dials or tiles "N1".. that step one frame a tap, and do not wrap. With `steps`, a tap on "N<k>" also
// steps "<steps><k>", and those are the dials that must show the answer. With `taps`, the parts "<taps><k>"
// take the taps instead and step the dials "N<k>", which take none. With `whileHeld`, a tap does anything
// only while that item is selected, and keeps it selected. With `enter`, only a tap on "E", which makes
// no sound, tries the dials; once the lock opens "E" is as dead as they are. With `keeps`, the dials
// stand where that shared list kept them, and keep each step in it, for as long as the game goes on; a
// lock shown with a dial kept past its answer, which it could never reach again, starts over.
struct CycleLock {
  std::vector<int> targets;  // the frame that each must show
  std::string steps = {};
  std::string taps = {};
  std::optional<int> whileHeld = {};
  bool enter = false;
  std::optional<Shared<std::vector<int>>> keeps = {};

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  // Each dial reaches its target, and turns at all.
  void check(KindCheck& check) const;

  std::string dial(int number) const {
    return steps.empty() ? partName(number) : steps + std::to_string(number);
  }
  // The part that a player taps to turn that dial.
  std::string knob(int number) const {
    return taps.empty() ? partName(number) : taps + std::to_string(number);
  }
};

}  // namespace level
