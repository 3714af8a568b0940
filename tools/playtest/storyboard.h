#pragma once

#include <string>
#include <vector>

#include "platform/art_library.h"
#include "tools/playtest/album.h"

namespace playtest {

// One or more taps in a row on the same place.
struct Mark {
  platform::Point place;
  int taps = 1;
};

// A picture and what to tap in it, in order. One without marks shows what the step has led to.
struct Panel {
  std::string picture;
  std::vector<Mark> marks = {};
};

struct Step {
  std::string caption;
  std::vector<Panel> panels = {};
};

// Plays a solution and tells it in pictures. A step is a "# caption" with the commands under it; what
// comes before the first caption is played but not shown. Throws Failure.
std::vector<Step> storyboard(platform::ArtLibrary& art, const std::vector<std::string>& solution,
                             Album& album);

}  // namespace playtest
