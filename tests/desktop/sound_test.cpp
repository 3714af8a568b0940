#include <SDL.h>
#include <gtest/gtest.h>

#include "app/game_files.h"
#include "platform/desktop/mixer_sound.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

// SDL's "disk" driver writes what it would play into a file.
TEST(MixerSound, PlaysAndStopsEffectsAndMusic) {
  const Scratch scratch;
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", (scratch.path() / "out").c_str(), 1);
  const auto turns = [&](bool loud) {
    constexpr std::size_t moment = 32'768;
    const std::size_t start = scratch.read("out").size();
    return eventually([&] {
      const std::string out = scratch.read("out");
      return out.size() >= start + moment &&
             (out.find_first_not_of('\0', loud ? start : out.size() - moment) != out.npos) == loud;
    });
  };
  {
    MixerSound sound(app::gameFiles() / "art/sounds");
    sound.play("absent", 1, Sound::Repeat::Forever);
    const Sound::Channel effect = sound.play("itemcollect", 1, Sound::Repeat::Once);
    EXPECT_TRUE(turns(true));
    EXPECT_TRUE(turns(false));
    const Sound::Channel music = sound.play("bgSound", 1, Sound::Repeat::Forever);
    sound.stop(effect);
    EXPECT_TRUE(turns(true));
    sound.stop(music);
    EXPECT_TRUE(turns(false));
    sound.play("bgSound", 1, Sound::Repeat::Forever);
    EXPECT_TRUE(turns(true));
    sound.stopAll();
    EXPECT_TRUE(turns(false));
  }
  SDL_Quit();
}

}  // namespace
}  // namespace platform::desktop
