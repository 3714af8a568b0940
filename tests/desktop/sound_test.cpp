/*
 * Plays effects and music through MixerSound into a file and judges them by its bytes: zeros are
 * silence, anything else is sound. The SDL variables must be set before the MixerSound is built,
 * and its inner scope ends its life before SDL_Quit.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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
  // Waits until the file has grown by at least 32768 bytes since the call. Loud then wants a
  // nonzero byte anywhere past the old end; quiet wants the last 32768 bytes all zero, so the tail
  // of a sound may still run out first.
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
    // The effect has already run out, so stopping its channel must leave the music playing.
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

// A pipe or a link in place of a sound plays nothing, and neither hangs the player nor its quitting.
TEST(MixerSound, PlaysOnlyRegularFiles) {
  const Scratch scratch;
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", (scratch.path() / "out").c_str(), 1);
  const std::filesystem::path sounds = app::gameFiles() / "art/sounds";
  std::filesystem::create_directories(scratch.path() / "sounds");
  std::filesystem::copy_file(sounds / "itemcollect.ogg", scratch.path() / "sounds/real.ogg");
  std::filesystem::create_symlink(sounds / "bgSound.ogg", scratch.path() / "sounds/link.ogg");
  // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever.
  ASSERT_EQ(::mkfifo((scratch.path() / "sounds/pipe.ogg").c_str(), 0600), 0);
  {
    MixerSound sound(scratch.path() / "sounds");
    sound.play("pipe", 1, Sound::Repeat::Forever);
    sound.play("link", 1, Sound::Repeat::Forever);
    sound.play("pipe", 1, Sound::Repeat::Once);
    // The real sound comes last, behind two plays of the pipe that must not hold it up.
    sound.play("real", 1, Sound::Repeat::Once);
    EXPECT_TRUE(eventually([&] {
      const std::string out = scratch.read("out");
      return out.find_first_not_of('\0') != out.npos;
    }));
  }
  SDL_Quit();
}

}  // namespace
}  // namespace platform::desktop
