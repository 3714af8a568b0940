#include "app/game.h"

namespace app {

Game::Game(platform::Runtime& runtime) : runtime_(runtime) {}

std::string_view Game::screen() const {
  return {};
}

double Game::coins() const {
  return 0;
}

level::GameClip* Game::level() const {
  return nullptr;
}

}  // namespace app
