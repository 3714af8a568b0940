/*
 * Reads the command line and the settings, then plays until the application quits. The objects of
 * a session are locals of play(), each built from those above it, and the main loop drives them
 * turn by turn. Whatever throws on the way ends in main() as one line on the error stream and exit
 * code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>

#include "app/game.h"
#include "app/game_files.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/system_browser.h"
#include "platform/desktop/system_clipboard.h"
#include "platform/file_disk.h"

namespace {

namespace fs = std::filesystem;
namespace desktop = platform::desktop;

// An unset variable and an empty one count alike. A relative XDG_DATA_HOME is passed over, so
// "data" with HOME=/home/me gives /home/me/.local/share/brindlecove.
fs::path usualSavesFolder() {
  const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
  if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "brindlecove";
  if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local/share/brindlecove";
  throw std::runtime_error("HOME is not set; name a folder for the saves with --saves");
}

int dayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local)->tm_mday;
}

// The margins are plain without it, which is no reason to stop the game.
platform::DrawingPtr surround(platform::ArtLibrary& art, platform::Log& log) {
  try {
    return art.load("art/desktop/surround.svg");
  } catch (const platform::ArtError& error) {
    log.warn(error.what());
    return nullptr;
  }
}

// Locals are destroyed in reverse order, so the loop and the game go before the runtime, and the
// runtime before the disk, art and log that it was given. Keep that order when adding one.
void play(const platform::Settings& settings, const fs::path& saves, bool verbose) {
  // A closed pipe or a limit on file sizes should fail one write, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  desktop::Window window("Brindlecove", 1280, 768);
  const desktop::QuitSignals signals;
  const fs::path files = app::gameFiles();
  // A stream without a buffer drops what is written to it, so the log needs no case of its own for
  // a quiet run.
  std::ostream unheard(nullptr);
  platform::Log log(verbose ? std::cout : unheard, std::cerr);
  platform::FileDisk disk(saves, log);
  platform::ArtLibrary art(files);
  desktop::MixerSound sound(files / "art/sounds");
  desktop::SystemBrowser browser(app::programFolder(), log);
  desktop::SystemClipboard clipboard;
  desktop::CurlNetwork network(desktop::MainLoop::wake);
  platform::Runtime runtime(art, settings, {sound, browser, clipboard, network, dayOfMonth()}, disk, log);

  app::Game game(runtime);
  desktop::MainLoop loop(runtime, window, network, surround(art, log));
  loop.turn();
  window.setIcon(files / "levels/icon.png");  // not before, or the first frame would wait for it
  while (!runtime.application.quitting()) loop.turn();
}

}  // namespace

int main(int argc, char** argv) {
  std::string saves;
  std::string overrides;
  bool verbose = false;
  CLI::App options("Brindlecove, a room-escape game. Play with the mouse or by touch; Escape goes back.");
  // CLI11 takes an empty string as approval and any other as the fault to print. As an empty name
  // is refused here, an empty variable below means that the option was not given.
  const auto named = [](const std::string& value) { return value.empty() ? "the name is empty" : ""; };
  options
      .add_option("--saves", saves, "Keep the saves here, not in $XDG_DATA_HOME/brindlecove (~/.local/share)")
      ->type_name("DIR")
      ->check(named);
  options.add_option("--settings", overrides, "Override some of the values in the game's settings.json")
      ->type_name("FILE")
      ->check(named);
  options.add_flag("--verbose", verbose, "Also print the game's trace lines, which only a developer needs");
  try {
    options.parse(argc, argv);
    platform::Settings settings(app::gameFiles() / "settings.json");
    if (!overrides.empty()) settings.overrideFrom(overrides);
    play(settings, saves.empty() ? usualSavesFolder() : fs::path(saves), verbose);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too. It derives from std::exception, so this
    // handler must stand before the general one, or --help would end as an error.
    return options.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "brindlecove: " << error.what() << '\n';
    return 1;
  }
}
