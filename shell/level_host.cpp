#include "shell/level_host.h"

#include <stdexcept>
#include <utility>

namespace shell {

void LevelHost::setUp() {
  Clip& animation = context_.root["LoaderAnim"];
  // The level only hides it; left playing, it would keep the app awake.
  animation.onFrame(animation.length(), [&animation] {
    if (!animation.visible) animation.stop();
  });
  animation.play();
  context_.runtime.stage.clock().after(loader, 0, [this] { load(); });
  context_.runtime.stage.onEveryFrame(loader, [this] { checkLastFrame(); });
}

void LevelHost::load() {
  try {
    module_ = source_(context_.state.lev);
    completeHandler();
  } catch (const std::runtime_error& error) {
    errorHandler(error.what());
  }
}

void LevelHost::completeHandler() {
  Clip& gameMc = module_->place(context_.root["mc"])["gameMc"];
  const std::optional<int> end = gameMc.frameOf("end");
  if (!end) return;
  // Paid as it happens. By the next look the level has wiped its save, and may have moved on or been killed.
  gameMc.onFrame(*end, [this] {
    if (!std::exchange(won_, true)) completion_.grant();
  });
}

void LevelHost::errorHandler(const std::string& reason) {
  context_.runtime.log.trace("In IO ErrorEvent Handler");
  context_.runtime.log.warn("Level " + std::to_string(context_.state.lev) + " failed to load: " + reason);
  // It may have failed half placed.
  unload();
  context_.root["LoaderAnim"].visible = true;
}

void LevelHost::checkLastFrame() {
  if (won_) leave(screens::level);
}

void LevelHost::leave(std::string_view screen) {
  won_ = false;
  unload();
  context_.root.gotoAndStop(screen);
  completion_.announce();
}

void LevelHost::unload() {
  loader.renew();
  module_.reset();
  const Clip& mc = context_.root["mc"];
  while (!mc.children().empty()) mc.children().back()->remove();
}

}  // namespace shell
