// The ruin's gate: once its key has turned, the close-up of the gate is hidden from its scene, and the way
// through must stay in the scene itself, whichever way the player comes back to it.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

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

}  // namespace
