#pragma once

#include "level/kind.h"

namespace level {

// A lock spread over clips that meet only through unsaved shared whole numbers, one for each dial. A dial
// part shows its dials "mc1".. ("mc" when there is one) at their kept positions, and until `flag` is set
// (as it stands when shown) a tap steps a dial one frame, without wrapping, and keeps its new position. A
// box part is a drawer whose handle "mc" answers, to open and to close, only while every position is the
// combination. Nothing sounds; only `flag` is stored.
struct SharedComboLock {
  enum class Part { Dial, Box };

  Part part;
  std::vector<std::string> positions;  // the shared values, declared in the level's `.shared`
  std::vector<int> combination;
  Flag flag;
  int last = 8;  // the box's open frame

  Stages stages(const Spelling&) const;
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // The positions are declared. A dial has exactly as many frames as its combination, so that one tap too
  // many cannot leave it past the combination until play starts again.
  void check(KindCheck& check) const;
  Parts parts() const;

  std::string dial(std::size_t index) const {
    return positions.size() == 1 ? "mc" : "mc" + std::to_string(index + 1);
  }
};

}  // namespace level
