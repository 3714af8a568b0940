// The ruin's gate and its socket panels, as the scenes show them to a game that is continued.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

// Once the gate's key has turned, the close-up of the gate is hidden from its scene, and the way through
// must stay in the scene itself, whichever way the player comes back to it.
struct WayBack {
  std::string resumes;            // where the continued game stands
  std::vector<std::string> taps;  // from there to the gate's scene
};

void PrintTo(const WayBack& way, std::ostream* out) {
  *out << way.resumes;
}

class Level15Gate : public testing::Test {
 protected:
  platform::ArtLibrary art{app::gameFiles()};

  playtest::Finger continueAt(const std::string& label, bool opened) {
    playthrough.memory.files["level15/escape15.json"] =
        R"({"saved": "saved", "open20": true, "currentlabel": ")" + label + R"(")" +
        (opened ? R"(, "obj_hit13": true)" : "") + "}";
    playthrough.start();
    playtest::enterLevel(playthrough, 15);
    playtest::Finger finger = playthrough.finger();
    finger.taps({"continue_btn"});
    return finger;
  }

  playtest::Playthrough playthrough{art};
};

class Level15GateWayBack : public Level15Gate, public testing::WithParamInterface<WayBack> {};

TEST_P(Level15GateWayBack, LeadsThroughOnceOpened) {
  playtest::Finger finger = continueAt(GetParam().resumes, true);
  finger.taps(GetParam().taps);
  ASSERT_EQ(playthrough.state("label"), "main5");
  EXPECT_FALSE(finger.canTap("zoom11"));
  finger.taps({"main6"});
  EXPECT_EQ(playthrough.state("label"), "main6");
}

INSTANTIATE_TEST_SUITE_P(WaysBack, Level15GateWayBack,
                         testing::Values(WayBack{"main5", {}}, WayBack{"zoom11", {"backbtn"}},
                                         WayBack{"main4", {"main5"}}, WayBack{"main2", {"main5"}},
                                         WayBack{"main6", {"main5"}}));

TEST_F(Level15Gate, KeepsItsWayShutUntilTheKeyTurns) {
  playtest::Finger finger = continueAt("main5", false);
  EXPECT_TRUE(finger.canTap("zoom11"));
  EXPECT_FALSE(finger.canTap("main6"));
}

// A socket panel's picture in its scene: each socket shows filled once its flag is set, and the panel opens
// on what it holds only once all of them are.
struct Twin {
  std::string scene;
  std::string panel;
  std::vector<int> sockets;  // their flags, filled in this order
  std::string pickup;        // what the opened panel offers, if anything
};

void PrintTo(const Twin& twin, std::ostream* out) {
  *out << twin.panel;
}

class Level15Twin : public testing::TestWithParam<Twin> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};

  playtest::Finger continueWith(std::size_t filled) {
    std::string store = R"({"saved": "saved", "currentlabel": ")" + GetParam().scene + '"';
    for (std::size_t socket = 0; socket < filled; ++socket)
      store += R"(, "obj_hit)" + std::to_string(GetParam().sockets[socket]) + R"(": true)";
    playthrough.memory.files["level15/escape15.json"] = store + "}";
    playthrough.start();
    playtest::enterLevel(playthrough, 15);
    playtest::Finger finger = playthrough.finger();
    finger.taps({"continue_btn"});
    return finger;
  }

  int frameOf(const std::string& name) {
    int frame = 0;
    playthrough.game().level()->clip().forEach([&](const platform::Clip& clip) {
      if (clip.name() == name && clip.shown()) frame = clip.frame();
    });
    return frame;
  }

  std::string socket(std::size_t index) { return "s" + std::to_string(GetParam().sockets[index]); }
};

TEST_P(Level15Twin, ShowsTheSocketsFilledSoFar) {
  playtest::Finger finger = continueWith(2);
  ASSERT_EQ(playthrough.state("label"), GetParam().scene);
  EXPECT_EQ(frameOf(socket(0)), 10);
  EXPECT_EQ(frameOf(socket(1)), 10);
  EXPECT_EQ(frameOf(socket(2)), 1);
  EXPECT_EQ(frameOf(GetParam().panel), 1);
  if (!GetParam().pickup.empty()) {
    EXPECT_FALSE(finger.canTap(GetParam().pickup));
  }
}

TEST_P(Level15Twin, OpensOnceAllAreFilled) {
  playtest::Finger finger = continueWith(3);
  ASSERT_EQ(playthrough.state("label"), GetParam().scene);
  for (std::size_t index = 0; index < 3; ++index) EXPECT_EQ(frameOf(socket(index)), 10);
  EXPECT_EQ(frameOf(GetParam().panel), 2);
  if (!GetParam().pickup.empty()) {
    EXPECT_TRUE(finger.canTap(GetParam().pickup));
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, Level15Twin,
                         testing::Values(Twin{"main2", "fire", {41, 42, 43}, ""},
                                         Twin{"main3", "coindrawer", {47, 48, 49}, "object8"},
                                         Twin{"main4", "berrybox", {44, 45, 46}, "object12"},
                                         Twin{"main8", "pearlbox", {51, 52, 53}, "object20"}));

}  // namespace
