#pragma once

#include "level/kind.h"

namespace level {

// A drawer, door or lid, opened by a tap on its handle "mc".
struct Drawer {
  // Flip: as a clip's last stage, it closes again if the art has the handle on the open frame too.
  enum class Form { Set, Flip };

  Flag flag;
  Form form = Form::Set;
  int last = 5;
  Actions then = {};

  Stages stages(const Spelling& spelling) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  void check(KindCheck&) const {}
  Parts parts() const { return {.touched = {"mc"}}; }
};

}  // namespace level
