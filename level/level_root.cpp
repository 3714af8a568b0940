/*
 * Puts a level on the stage under a root clip, connects its game clip, and hides the loading
 * animation around it.
 */
#include "level/level_root.h"

namespace level {

using platform::Clip;

LevelRoot::LevelRoot(platform::Runtime& runtime, Definition definition)
    : log_(runtime.log), definition_(std::move(definition)), gameMc_(runtime, definition_) {}

LevelRoot::~LevelRoot() {
  if (root_) root_->remove();
}

Clip& LevelRoot::place(Clip& container) {
  root_ = &container.add(platform::share({.name = "LevelRoot"}));
  // Forgets a root that the stage has discarded, so the destructor does not remove it a second
  // time.
  root_->onDiscard([this] { root_ = nullptr; });
  root_->add(gameMc_.art().gameMc, [this](Clip& gameMc) { gameMc_.bind(gameMc); });

  if (const Clip* theParent = container.holder()) {
    log_.trace("parrr-----------[object " + theParent->name() + ']');
    if (Clip* loading = theParent->child("LoaderAnim")) loading->visible = false;
  }
  return *root_;
}

}  // namespace level
