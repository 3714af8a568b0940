#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "app/game_files.h"
#include "shell/shell.h"
#include "tests/shell/fakes.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/headless_device.h"

namespace shell {

using AppEvent = platform::Application::Event;

// The shell with its real art, on fake services and fake levels.
class Bench : public testing::Test {
 protected:
  // Starts the app, dropping the running one as a kill would.
  void launch() {
    main.reset();
    device.stopAll();
    runtime.emplace(art, settings, device.on(day), disk, log);
    main.emplace(*runtime, services, [this](int level) -> std::unique_ptr<platform::Module> {
      loads.push_back(level);
      if (level == missingLevel) throw std::runtime_error("missing");
      return std::make_unique<FakeLevel>();
    });
    wait(0);
  }
  // Launches and waits for the strip.
  void start() {
    launch();
    finger().settle();
  }
  // Starts from a save with these members.
  void startWith(const std::string& members) {
    disk.files["room1.json"] = '{' + members + '}';
    start();
  }

  playtest::Finger finger() { return playtest::Finger(*runtime); }
  void tap(const std::string& path) { finger().tap(path); }
  void taps(const std::vector<std::string>& paths) { finger().taps(paths); }
  bool canTap(const std::string& path) { return finger().canTap(path); }
  void wait(platform::Millis span) { runtime->advance(span); }
  void report(AppEvent event) { runtime->report(event); }

  void pageTo(int level) {
    for (const std::string arrow : {"nextlevel", "prevlevel"}) {
      while (!canTap(tileOf(level)) && canTap(arrow)) taps({arrow});
    }
  }
  // From the strip into a level, past its interstitial.
  void enter(int level) {
    pageTo(level);
    taps({tileOf(level)});
    ads.send(AdEvent::ScreenDismissed, AdKind::Interstitial);
  }
  void finish(int level) {
    enter(level);
    gameMc().gotoAndStop("end");
    wait(50);
  }

  static std::string tileOf(int level) { return 'S' + std::to_string(level); }
  Clip& root() { return runtime->stage.root()["Main"]; }
  Clip& gameMc() { return *root().find("gameMc"); }
  double coins() const { return main->state().coinPoint; }
  // What a start would now read from the disk.
  State saved() { return State(reread_.emplace(disk, log).open("room1"), day); }

  platform::ArtLibrary art{app::gameFiles()};
  platform::Settings settings{app::gameFiles() / "settings.json"};
  playtest::HeadlessDevice device;
  platform::MemoryDisk disk;
  std::ostringstream traces;
  platform::Log log{traces, traces};
  FakeAdvertising ads;
  FakeSocial social;
  platform::Services services{.advertising = &ads, .social = &social};
  int day = 15;
  int missingLevel = 0;
  std::vector<int> loads;
  std::optional<platform::Runtime> runtime;
  std::optional<Main> main;

 private:
  std::optional<platform::SaveFolder> reread_;
};

}  // namespace shell
