#pragma once

#include "level/clip_stage.h"
#include "level/kinds/puzzle/board.h"

namespace level {

// Lamps "<prefix>1".. that show the presses of a sequence lock.
struct PressLamps {
  enum Form {
    Played,  // each press plays the lamp of its button from frame 2, once round to frame 1
    Lit,     // two frames: the first so many lamps are lit for so many right presses in a row, one lamp
             // for each step of the code
  };

  std::string prefix;
  Form form = Lit;
  InputOff input = {2, 20};  // while a played lamp blinks
};

// Buttons "N1".. (or "<prefix>1"..) to be pressed in order. A wrong press starts over, and is not itself a
// first press.
struct SequenceLock {
  int buttons;
  std::vector<int> code;
  std::optional<PressLamps> lamps = {};
  std::string prefix = "N";  // another for a second set of buttons in the same clip

  std::unique_ptr<PuzzleBoard> layOut(platform::Clip& clip) const;
  Parts parts() const;
  void check(KindCheck& check) const;

  std::string button(int number) const { return prefix + std::to_string(number); }
  std::string lamp(int number) const { return lamps->prefix + std::to_string(number); }
  // A played lamp for each button; a lit one for each step of the code, which may repeat a button.
  int lampCount() const {
    if (!lamps) return 0;
    return lamps->form == PressLamps::Lit ? static_cast<int>(code.size()) : buttons;
  }
};

}  // namespace level
