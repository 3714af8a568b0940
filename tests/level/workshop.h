/*
 * Runs a level from made-up pictures with no window. box() and clip() give SVG text, writeArt()
 * turns `views` into files in a temporary folder, and launch() builds a fresh runtime and level on
 * them, which the finger then works on. Changes to `definition` and `views` belong before launch()
 * or writeArt(). Disk, device and settings live as long as the test, so the saved game survives a
 * launch while unsaved play is lost.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/game_files.h"
#include "level/level_root.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/headless_device.h"
#include "tools/playtest/temporary_folder.h"

namespace level {

// A level of bare boxes, hosted without the shell. A test fills in `definition` and `views`, then plays.
class Workshop : public testing::Test {
 protected:
  using Slots = std::vector<Inventory::Slot>;

  Workshop() {
    for (int id = 1; id <= 31; ++id) definition.items.push_back({id, "Item " + std::to_string(id)});
    std::filesystem::create_directory_symlink(app::gameFiles() / "art", folder.path() / "art");
    std::filesystem::create_directories(folder.path() / "levels/level90");
  }

  // A target in a place of its own.
  std::string box(const std::string& name, const std::string& attributes = "") {
    // Fourteen places go to a row, 50 apart with targets 48 wide, so they do not overlap: place 15
    // lies at x 50, y 100. C++ leaves open which box() call in a sum runs first, so tests should
    // not count on a certain place.
    const int place = places_++;
    return "<g data-name='" + name + "' data-hit='" + std::to_string(place % 14 * 50) + ' ' +
           std::to_string(50 + place / 14 * 50) + " 48 48' " + attributes + "/>";
  }
  std::string boxes(const std::string& prefix, int first, int last, const std::string& attributes = "") {
    std::string all;
    for (int number = first; number <= last; ++number)
      all += box(prefix + std::to_string(number), attributes);
    return all;
  }
  static std::string clip(const std::string& name, int length, const std::string& content = "") {
    return "<g data-name='" + name + "' data-length='" + std::to_string(length) + "'>" + content + "</g>";
  }

  void writeArt() {
    const auto write = [this](const std::string& name, const std::string& content) {
      std::ofstream(folder.path() / "levels/level90" / (name + ".svg")) << "<svg>" << content << "</svg>";
    };
    std::string pictures;
    for (const Item& item : definition.items) pictures += "<rect id='item" + std::to_string(item.id) + "'/>";
    write("items", pictures);
    // Written before the views, so that a test's own title replaces it.
    write("title", "");
    for (const auto& [label, content] : views) write(label, content);
  }

  // Starts the level on its title page, dropping the running one as a kill would.
  void launch() {
    // The level is built on the runtime, so it must go before emplace() destroys the old one.
    root.reset();
    writeArt();
    runtime.emplace(art, settings, device.on(1), disk, log);
    root.emplace(*runtime, definition);
    root->place(runtime->stage.root());
  }
  void play() {
    launch();
    taps({"play_btn"});
  }
  void resume() {
    launch();
    taps({"continue_btn"});
  }

  playtest::Finger finger() { return playtest::Finger(*runtime); }
  void tap(const std::string& path) { finger().tap(path); }
  void taps(const std::vector<std::string>& paths) { finger().taps(paths); }
  bool canTap(const std::string& path) { return finger().canTap(path); }
  void wait(platform::Millis span) { runtime->advance(span); }
  void select(int item) { finger().touchSlot(game().inventory().getspace(item)); }

  // Valid only after launch(), and each new launch leaves earlier references dangling.
  GameClip& game() { return root->gameMc(); }
  std::string label() { return std::string(game().clip().label()); }
  platform::Clip& object(const std::string& name) { return *game().clip().find(name); }
  bool isSet(const Flag& flag) { return game().data()[flag]; }
  const Slots& slots() { return game().inventory().slots(); }
  // The path repeats the number and store name of `definition`. Text assigned here is what the
  // next resume() reads.
  std::string& savedText() { return disk.files["level90/escape.json"]; }

  Definition definition{.number = 90,
                        .store = "escape",
                        .flags = {{solved, 1, 3}, {taken, 1, 45}, {hit, 1, 4}, {clue, 1, 2}, {opened, 1, 4}},
                        .items = {},
                        .views = {{"main1"}, {"main2", "", {clue(1)}}, {"zoom1", "main1"}},
                        .rules = {},
                        .clips = {}};

 private:
  // Must stand before `views`, whose initial value already calls box() and so counts places. It is
  // never set back, so targets of different views differ in place too.
  int places_ = 0;

 protected:
  std::map<std::string, std::string> views{
      {"main1", box("main2") + box("zoom1")}, {"main2", box("main1")}, {"zoom1", box("backbtn")}};
  playtest::TemporaryFolder folder;
  platform::ArtLibrary art{folder.path()};
  platform::Settings settings{app::gameFiles() / "settings.json"};
  playtest::HeadlessDevice device;
  platform::MemoryDisk disk;
  std::ostringstream lines;
  platform::Log log{lines, lines};
  std::optional<platform::Runtime> runtime;
  // Declared last to be destroyed first, while the runtime it was built on still lives.
  std::optional<LevelRoot> root;
};

}  // namespace level
