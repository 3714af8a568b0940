// The garden's scenes show each thing as its close-up left it, to a game that is continued.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

// A thing in a scene that changes in its close-up: the pictures of its hollows, filled one by one, and the
// holder that opens once all of them are and is emptied once its pickup is taken.
struct Afar {
  std::string scene;
  std::vector<std::string> hollows;  // the scene's pictures of them, in the order they fill
  std::vector<std::string> fills;    // the flags that fill them, or that open a holder without hollows
  std::string holder;
  std::string taken;  // the flag of the holder's pickup
};

void PrintTo(const Afar& afar, std::ostream* out) {
  *out << afar.holder;
}

class Level16 : public testing::Test {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};

  // The flags are saved as set.
  void continueAt(const std::string& label, const std::vector<std::string>& flags) {
    std::string keys;
    for (const std::string& flag : flags) keys += (keys.empty() ? R"(")" : R"(, ")") + flag + R"(": true)";
    level_tests::continueAt(playthrough, 16, "level16/escape16.json", label, keys);
  }
  int frameOf(const std::string& name) { return level_tests::frameOf(playthrough, name); }
};

class Level16Afar : public Level16, public testing::WithParamInterface<Afar> {};

TEST_P(Level16Afar, ShowsTheHollowsFilledSoFar) {
  const Afar& afar = GetParam();
  std::vector<std::string> some(afar.fills.begin(), afar.fills.end() - 1);
  continueAt(afar.scene, some);
  for (std::size_t index = 0; index < afar.hollows.size(); ++index)
    EXPECT_EQ(frameOf(afar.hollows[index]), index < some.size() ? 2 : 1) << afar.hollows[index];
  EXPECT_EQ(frameOf(afar.holder), 1);
}

TEST_P(Level16Afar, OpensOnceAllAreFilledAndEmptiesOnceTaken) {
  const Afar& afar = GetParam();
  continueAt(afar.scene, afar.fills);
  for (const std::string& hollow : afar.hollows) EXPECT_EQ(frameOf(hollow), 2) << hollow;
  EXPECT_EQ(frameOf(afar.holder), 2);

  std::vector<std::string> emptied = afar.fills;
  emptied.push_back(afar.taken);
  continueAt(afar.scene, emptied);
  EXPECT_EQ(frameOf(afar.holder), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Level16Afar,
    testing::Values(Afar{"main1", {}, {"obj_hit13"}, "bough", "obj_taken7"},
                    Afar{"main2", {}, {"open2"}, "leaves", "obj_taken10"},
                    Afar{"main4",
                         {"bug1", "bug2", "bug3", "bug4"},
                         {"obj_hit25", "obj_hit26", "obj_hit27", "obj_hit28"},
                         "gear1",
                         "obj_taken29"},
                    Afar{"main4",
                         {"cry1", "cry2", "cry3", "cry4"},
                         {"obj_hit21", "obj_hit22", "obj_hit23", "obj_hit24"},
                         "bath",
                         "obj_taken11"},
                    Afar{"main4", {"fl1", "fl2"}, {"obj_hit37", "obj_hit38"}, "trough", "obj_taken27"},
                    Afar{"main4", {}, {"obj_hit12"}, "letterbox", "obj_taken24"}));

// The trough's drawer opens under the roses set in its rim, and they stay there.
TEST_F(Level16, TroughKeepsItsRosesOnceOpen) {
  continueAt("zoom16", {"obj_hit37", "obj_hit38"});
  EXPECT_EQ(frameOf("flow"), 10);
  EXPECT_EQ(frameOf("s37"), 2);
  EXPECT_EQ(frameOf("s38"), 2);
}

}  // namespace
