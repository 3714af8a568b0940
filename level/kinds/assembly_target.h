#pragma once

#include "level/kind.h"
#include "platform/clock.h"

namespace level {

// An item target with a socket for each of several items. A socket is a child that plays from frame 2 to
// its own last frame; the target plays on shortly after the last one is filled. Its hint is an item
// target's.
struct AssemblyTarget {
  struct Socket {
    std::string clip;
    Flag flag;
  };

  std::vector<Socket> sockets;
  platform::Millis delay = 300;
  int last = 3;
  Actions then = {};
  Actions played = {};  // only when it plays, not when shown again done
  std::optional<Hint> hint = {};

  Stages stages(const Spelling&) const;
  // Shows each socket filled that its flag says is.
  void layOut(RoomClip& room, std::span<const ClipStage> own) const;
  void check(KindCheck&) const {}
  Parts parts() const;
};

}  // namespace level
