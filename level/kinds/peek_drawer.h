#pragma once

#include "level/kind.h"
#include "platform/clock.h"

namespace level {

// A lid or flap that opens for a look at a touch on its handle "mc" and keeps nothing: every showing
// starts it closed on frame 1.
struct PeekDrawer {
  enum class Form {
    StaysOpen,     // a press opens it to `last`, with input off on the way, and a press there closes it
    PlaysThrough,  // a tap plays it through and round to closed, while its pickups may be taken
  };

  Form form = Form::StaysOpen;
  int last = 5;

  // What it holds is up for so long at the least, the one chance to take it.
  static constexpr platform::Millis shortestOpening = 2000;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck& check) const;
  Parts parts() const { return {.touched = {"mc"}}; }
};

}  // namespace level
