#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace level_tests {

// A game of level `level` continued at `label` from its store file `store`, holding these saved keys (a
// JSON object's members, or none) beside those that every saved game has.
inline void continueAt(playtest::Playthrough& playthrough, int level, const std::string& store,
                       const std::string& label, const std::string& keys) {
  playthrough.memory.files[store] =
      R"({"saved": "saved", "currentlabel": ")" + label + '"' + (keys.empty() ? "" : ", " + keys) + "}";
  playthrough.start();
  playtest::enterLevel(playthrough, level);
  playthrough.finger().taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), label);
}

// The frame of the shown clip of that name, or 0 when none is shown.
inline int frameOf(playtest::Playthrough& playthrough, const std::string& name) {
  int frame = 0;
  playthrough.game().level()->clip().forEach([&](const platform::Clip& clip) {
    if (clip.name() == name && clip.shown()) frame = clip.frame();
  });
  return frame;
}

}  // namespace level_tests
