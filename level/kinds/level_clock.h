#pragma once

#include <string>

#include "level/kind.h"
#include "platform/clock.h"

namespace level {

// The time spent in play, counted in whole seconds while any view shows and stored as "timeCount" with
// each, so that a continued game counts on. It is built each time play starts, from the stored count of
// a saved game and from 0 otherwise, and its first second ends 1 s after the views come up. The pages
// and the end of the escape stop it. `field` shows the count as minutes and seconds, "07:05"; minutes
// are never cut, so the field has room for "100:00". Laid over every view, it is one clock for all.
struct LevelClock {
  static constexpr const char* art = "art/play/clock.svg";
  static constexpr const char* count = "timeCount";
  static constexpr platform::Millis second = 1000;

  std::string field = "time_txt";

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // The level stores the count.
  void check(KindCheck& check) const;
  Parts parts() const { return {.shown = {field}}; }

  // "mm:ss" of a count of seconds; a negative count shows as 0.
  static std::string shown(int seconds);
};

}  // namespace level
