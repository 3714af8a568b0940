#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "app/game.h"
#include "platform/paint/painter.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/headless_device.h"

namespace playtest {

struct PlaythroughOptions {
  std::optional<std::filesystem::path> saves = {};  // without a folder, saves live in memory
  int dayOfMonth = 15;
  bool services = true;
  std::ostream* warnings = nullptr;  // with the traces unless given
};

// The real game with no window, on a virtual clock.
class Playthrough {
 public:
  // Change `settings`, `options` or `memory` first if need be, then start.
  explicit Playthrough(platform::ArtLibrary& art, PlaythroughOptions options = {});

  // Starts the app. One that is running is first dropped, as a kill would drop it.
  void start();
  platform::Runtime& runtime() { return *runtime_; }
  app::Game& game() { return *game_; }
  Finger finger() { return Finger(*runtime_, onlooker, recorder); }

  // Writes the screen as the player sees it.
  void shot(const std::filesystem::path& file);
  // One line of JSON.
  std::string state();
  // One member of that, a text without its quotes.
  std::string state(const std::string& key);

  PlaythroughOptions options;
  platform::Settings settings;
  platform::MemoryDisk memory;
  HeadlessDevice device;
  std::ostringstream traces;
  Finger::Onlooker onlooker;
  Finger::Recorder recorder;

 private:
  platform::ArtLibrary& art_;
  platform::Log log_;
  std::unique_ptr<platform::Disk> folder_;
  std::optional<platform::Runtime> runtime_;
  std::optional<app::Game> game_;
  std::optional<platform::paint::Painter> painter_;
};

}  // namespace playtest
