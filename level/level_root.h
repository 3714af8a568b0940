#pragma once

#include "level/game_clip.h"
#include "platform/module.h"

namespace level {

// One load of a level, as the module that the shell hosts.
class LevelRoot : public platform::Module {
 public:
  // Throws ArtError.
  LevelRoot(platform::Runtime& runtime, Definition definition);
  LevelRoot(const LevelRoot&) = delete;
  LevelRoot& operator=(const LevelRoot&) = delete;
  ~LevelRoot() override;

  platform::Clip& place(platform::Clip& container) override;
  GameClip& gameMc() { return gameMc_; }

 private:
  platform::Log& log_;
  const Definition definition_;
  GameClip gameMc_;
  platform::Clip* root_ = nullptr;  // while it is on the stage
};

}  // namespace level
