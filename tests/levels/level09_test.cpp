// The crime scene's own rules, beyond what every level must hold.
#include <gmock/gmock.h>

#include <sstream>

#include "app/game_files.h"
#include "tools/playtest/playthrough.h"
#include "tools/playtest/script.h"

namespace {

constexpr const char* store = "level09/escape9.json";

// Level 9 played by a script, from a store that may be prepared beforehand.
struct Played {
  Played(const std::string& script, const std::string& saved = "") {
    if (!saved.empty()) playthrough.memory.files[store] = saved;
    playthrough.start();
    std::istringstream lines("enter 9\n" + script);
    std::ostringstream out;
    playtest::runScript(playthrough, lines, out);
  }

  std::string saved() { return playthrough.memory.files[store]; }

  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

struct HandleCase {
  const char* name;
  const char* route;   // script lines that reach the handle's view
  const char* handle;  // stage coordinates of its handle
  const char* flag;
  const char* waiting;  // the part that the next stage arms
};

void PrintTo(const HandleCase& c, std::ostream* out) {
  *out << c.name;
}

// A handle tapped again while its clip plays must not flip its flag back: the later stages restore from it.
class Level09Handle : public testing::TestWithParam<HandleCase> {};

TEST_P(Level09Handle, AnswersOnlyOnItsRestingFrame) {
  const HandleCase& c = GetParam();
  Played played(std::string("taps play_btn\n") + c.route + "\nclick " + c.handle + "\nwait 40\nclick " +
                c.handle + "\nsettle\n");

  EXPECT_THAT(played.saved(), testing::HasSubstr('"' + std::string(c.flag) + "\":true"));
  EXPECT_THAT(played.playthrough.state("tappable"), testing::HasSubstr(c.waiting));
}

INSTANTIATE_TEST_SUITE_P(
    Level09, Level09Handle,
    testing::Values(
        HandleCase{"paper", "taps zoom3", "370 300", "open3", "hit1"},
        HandleCase{"mat", "taps studyDoor.mc main4 officeDoor.mc main5 main6", "330 430", "open9", "hit1"},
        HandleCase{
            "cell",
            "taps studyDoor.mc main4 officeDoor.mc main5 zoom14 backbtn main4 main1 zoom2\n"
            "taps lock.N1 lock.N1 lock.N1 lock.N2 lock.N3 lock.N3 lock.N3 lock.N3 lock.N3 lock.N3 lock.N3\n"
            "wait 500\ntaps object2\nselect 2",
            "356 262", "open12", "hit1"}),
    [](const testing::TestParamInfo<HandleCase>& info) { return std::string(info.param.name); });

struct PatternCase {
  const char* name;
  bool clueSeen;     // the photograph of the pattern was looked at
  const char* dots;  // the taps on the phone's screen
  bool solves;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
  *out << c.name;
}

// The phone's swipe lock, drawn from a game continued with the battery already in.
class Level09Pattern : public testing::TestWithParam<PatternCase> {};

TEST_P(Level09Pattern, SolvesOnlyOnTheWholePathAfterItsClue) {
  const PatternCase& c = GetParam();
  Played played(
      std::string("taps continue_btn\nselect 2\ntaps ") + c.dots + "\nwait 800\n",
      std::string(R"({"saved":"saved","currentlabel":"main1","inv1":[true,1,2,1],"obj_taken2":true,)") +
          R"("open12":true,"obj_hit6":true,"Clue8_saw":)" + (c.clueSeen ? "true" : "false") + "}");

  EXPECT_EQ(played.saved().find(R"("puzzlesolved8":true)") != std::string::npos, c.solves) << played.saved();
  EXPECT_EQ(played.playthrough.state("tappable").find("object20") != std::string::npos, c.solves);
}

constexpr const char* answer =
    "cell.N11 cell.N12 cell.N13 cell.N23 cell.N22 cell.N21 cell.N31 cell.N32 cell.N33 cell.N22";

INSTANTIATE_TEST_SUITE_P(
    Level09, Level09Pattern,
    testing::Values(
        PatternCase{"right", true, answer, true}, PatternCase{"rightBeforeItsClue", false, answer, false},
        PatternCase{
            "oneWrongDot", true,
            "cell.N11 cell.N12 cell.N13 cell.N23 cell.N22 cell.N21 cell.N31 cell.N32 cell.N33 cell.N23",
            false},
        // N13 is no neighbour of N11: the start is forgotten, and the whole path still solves.
        PatternCase{"afterAClear", true,
                    "cell.N11 cell.N13 cell.N11 cell.N12 cell.N13 cell.N23 cell.N22 cell.N21 cell.N31 "
                    "cell.N32 cell.N33 cell.N22",
                    true},
        // A second tap on the end dot is counted, so the path no longer matches.
        PatternCase{"endDotTwice", true,
                    "cell.N11 cell.N11 cell.N12 cell.N13 cell.N23 cell.N22 cell.N21 cell.N31 cell.N32 "
                    "cell.N33 cell.N22",
                    false}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

}  // namespace
