#pragma once

#include "level/kind.h"

namespace level {

// A panel that opens at a touch on its handle "mc" to show a clue, and so marks the clue seen.
struct CluePanel {
  enum class Form {
    MarksOpened,  // a press opens it; the clue counts once it stands open. Every showing starts it closed
    MarksTapped,  // a tap marks the clue and opens it; once seen it always shows open. It may follow
                  // another kind's stages, and rests where they end
  };

  Flag flag;
  Form form = Form::MarksOpened;
  int last = 5;

  Stages stages(const Spelling&) const;
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck& check) const;
  Parts parts() const { return {.touched = {"mc"}}; }
};

}  // namespace level
