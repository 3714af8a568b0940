#pragma once

#include "shell/context.h"

namespace shell {

// The background music, which plays only while a level is hosted.
class Music {
 public:
  explicit Music(Context& context) : context_(context), sound_(context.runtime.device.sound) {}

  // From its beginning, if the screen is "game" and the music is switched on.
  void restart() {
    sound_.stop(channel_);
    if (context_.shows(screens::game) && !context_.state.muteVar) {
      channel_ = sound_.play("bgSound", 1.0, platform::Sound::Repeat::Forever);
    }
  }
  // The level's sounds too.
  void stopAllSounds() { sound_.stopAll(); }

 private:
  Context& context_;
  platform::Sound& sound_;
  platform::Sound::Channel channel_ = 0;
};

}  // namespace shell
