// The lakeside shrine's own rules, beyond what every level must hold.
#include <gmock/gmock.h>

#include <sstream>

#include "app/game_files.h"
#include "tools/playtest/playthrough.h"
#include "tools/playtest/script.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* store = "level13/escape13.json";

// Level 13 continued from a prepared store, then played by a script.
struct Played {
  Played(const std::string& saved, const std::string& script) {
    playthrough.memory.files[store] = R"({"saved":"saved",)" + saved + "}";
    playthrough.start();
    std::istringstream lines("enter 13\ntaps continue_btn\n" + script);
    std::ostringstream out;
    playtest::runScript(playthrough, lines, out);
  }

  std::string saved() { return playthrough.memory.files[store]; }
  bool has(const std::string& flag) { return saved().find('"' + flag + "\":true") != std::string::npos; }

  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

constexpr const char* holdingFeather = R"("inv1":[true,1,34,1],"obj_taken34":true,)";

struct SkullCase {
  const char* name;
  const char* others;  // the skulls that already took the feather
  bool wakes;          // the clue of the mask box's lock is set, and the feather is spent
};

void PrintTo(const SkullCase& c, std::ostream* out) {
  *out << c.name;
}

// The last of the four skulls to take the feather sets the clue, and only then does the feather leave.
class Level13Skulls : public testing::TestWithParam<SkullCase> {};

TEST_P(Level13Skulls, WakeTogether) {
  const SkullCase& c = GetParam();
  Played played(std::string(R"("currentlabel":"zoom28",)") + holdingFeather + c.others + R"("open15":true)",
                "select 34\ntaps skull4.hit1\n");

  EXPECT_TRUE(played.has("obj_hit37"));
  EXPECT_EQ(played.has("Clue1_saw"), c.wakes);
  EXPECT_EQ(played.saved().find("[true,1,34,1]") == std::string::npos, c.wakes) << played.saved();
}

INSTANTIATE_TEST_SUITE_P(
    Level13, Level13Skulls,
    testing::Values(SkullCase{"lastOfFour", R"("obj_hit34":true,"obj_hit35":true,"obj_hit36":true,)", true},
                    SkullCase{"thirdOfFour", R"("obj_hit34":true,"obj_hit35":true,)", false},
                    SkullCase{"firstOfFour", "", false}),
    [](const testing::TestParamInfo<SkullCase>& info) { return std::string(info.param.name); });

// A woken skull shown again writes the clue again, but only once all four are awake.
TEST(Level13Skulls, ShownAgainWriteTheClueOnlyWhenAllAreAwake) {
  Played all(R"("currentlabel":"zoom2","obj_hit34":true,"obj_hit35":true,"obj_hit36":true,"obj_hit37":true)",
             "");
  EXPECT_TRUE(all.has("Clue1_saw"));

  Played three(R"("currentlabel":"zoom2","obj_hit34":true,"obj_hit35":true,"obj_hit36":true)", "");
  EXPECT_FALSE(three.has("Clue1_saw"));
}

struct FireCase {
  const char* name;
  const char* saved;  // what the fire has had, and the water held
  const char* sets;   // the flag that the water's touch sets, or none
};

void PrintTo(const FireCase& c, std::ostream* out) {
  *out << c.name;
}

// The water puts out only a fire that the paper lit, and there shows the close-up of the ashes.
class Level13Fire : public testing::TestWithParam<FireCase> {};

TEST_P(Level13Fire, TakesTheWaterOnlyWhenLit) {
  const FireCase& c = GetParam();
  Played played(
      std::string(R"("currentlabel":"main2","open15":true,"inv1":[true,1,29,1],"obj_taken29":true)") +
          c.saved,
      "select 29\ntaps fire.hit1\nwait 3000\n");

  const bool put = *c.sets != '\0';
  EXPECT_EQ(played.has("obj_hit29"), put);
  EXPECT_EQ(played.saved().find("[true,1,29,1]") == std::string::npos, put) << played.saved();
  EXPECT_EQ(played.playthrough.state("tappable").find("zoom5") != std::string::npos, put);
}

INSTANTIATE_TEST_SUITE_P(Level13, Level13Fire,
                         testing::Values(FireCase{"lit", R"(,"obj_hit32":true)", "obj_hit29"},
                                         FireCase{"cold", "", ""}),
                         [](const testing::TestParamInfo<FireCase>& info) {
                           return std::string(info.param.name);
                         });

// A game left while the old gate swung open ends as soon as the clearing is shown again.
TEST(Level13Gate, ContinuedOpenEndsTheLevel) {
  Played played(R"("currentlabel":"main2","open15":true,"obj_hit38":true)", "settle\n");
  EXPECT_THAT(played.playthrough.state("screen"), Not(HasSubstr("game")));
}

// One tap slides the match box's tray right out, and it stays out: a tap on the open tray, beside its match,
// does not push it shut again before the match can be taken.
TEST(Level13MatchBox, OneTapBringsTheMatchWithinReach) {
  Played played(R"("currentlabel":"main9","inv1":[true,1,10,1],"obj_taken10":true)",
                "select 10\ntaps tray.mc\nclick 430 300\nsettle\ntaps object33\n");
  EXPECT_TRUE(played.has("open12"));
  EXPECT_TRUE(played.has("obj_taken33")) << played.saved();
}

}  // namespace
