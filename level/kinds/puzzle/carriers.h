#pragma once

#include <optional>

#include "platform/clip.h"

namespace level {

// What shows a move between two places of a board: the carriers "t1" and "t2", which can show every
// picture of a place and stand beside the places under the same parent, and the cover "hide_mc1", which
// takes the taps meanwhile. All three are hidden at rest. A board whose art has no carriers moves at once.
class Carriers {
 public:
  static constexpr platform::Millis duration = 500;

  // Hides them.
  explicit Carriers(platform::Clip& board);

  // The places already show where the move ends: `to` what `from` showed, and `from` what `to` did. Both
  // are hidden while the carriers take their pictures across, "t2" from `from` to `to` and "t1" back.
  void carry(platform::Clip& from, platform::Clip& to) const;
  bool moving() const;

 private:
  platform::Clip& board_;
};

// The glow of the picked tile or piece.
inline constexpr platform::Glow pickGlow{.blur = 5, .strength = 4, .quality = 4};

}  // namespace level
