#pragma once

#include <string_view>

#include "level/game_clip.h"
#include "platform/runtime.h"
#include "platform/services/built_in_services.h"
#include "shell/shell.h"

namespace app {

// The whole game on a runtime: the shell, its services and the levels.
class Game {
 public:
  explicit Game(platform::Runtime& runtime);

  // The label of the shell's screen; empty during the intro.
  std::string_view screen() const { return main_.screen(); }
  double coins() const { return main_.state().coinPoint; }
  // The level being played, or null.
  level::GameClip* level() const;

 private:
  platform::BuiltInServices services_;
  shell::Main main_;
};

}  // namespace app
