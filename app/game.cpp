/*
 * Builds the shell over its services and finds the level that it hosts.
 */
#include "app/game.h"

#include "level/level_root.h"
#include "levels/catalog.h"

namespace app {

// services_ is declared before main_, so main_ can ask it for enabled().
Game::Game(platform::Runtime& runtime)
    : services_(runtime), main_(runtime, services_.enabled(), levels::source(runtime)) {
  services_.raise();
}

level::GameClip* Game::level() const {
  auto* root = dynamic_cast<level::LevelRoot*>(main_.hostedModule());
  return root ? &root->gameMc() : nullptr;
}

}  // namespace app
