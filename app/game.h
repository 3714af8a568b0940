#pragma once

#include <string_view>

#include "level/game_clip.h"
#include "platform/runtime.h"

namespace app {

// The whole game on a runtime: the shell, its services and the levels.
class Game {
 public:
  explicit Game(platform::Runtime& runtime);

  // The label of the shell's screen; empty during the intro.
  std::string_view screen() const;
  double coins() const;
  // The level being played, or null.
  level::GameClip* level() const;

 private:
  platform::Runtime& runtime_;
};

}  // namespace app
