// The candle room's split clues: a lock takes its right answer only once every piece of its clue was seen,
// so a piece that the declaration forgot to ask for, or asks for twice, shows here.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

struct SplitClue {
  std::string lock;                 // its close-up, where a continued game resumes
  std::vector<std::string> pieces;  // the flags of the clue's pieces
  std::vector<std::string> answer;  // the taps that set it right, from a fresh showing
  std::string missing;              // the piece left unseen, or none
};

void PrintTo(const SplitClue& clue, std::ostream* out) {
  *out << clue.lock << (clue.missing.empty() ? " with every piece" : " without " + clue.missing);
}

class Level17SplitClue : public testing::TestWithParam<SplitClue> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level17SplitClue, OpensOnlyOnceEveryPieceWasSeen) {
  const SplitClue& clue = GetParam();
  std::string store = R"({"saved": "saved", "currentlabel": ")" + clue.lock + '"';
  for (const std::string& piece : clue.pieces)
    if (piece != clue.missing) store += R"(, ")" + piece + R"(": true)";
  playtest::Playthrough playthrough(art);
  playthrough.memory.files["level17/escape17.json"] = store + '}';
  playthrough.start();
  playtest::enterLevel(playthrough, 17);
  playtest::Finger finger = playthrough.finger();
  finger.taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), clue.lock);

  for (const std::string& part : clue.answer) finger.taps({"lock." + part});
  finger.settle();
  // Solved, the lock stands open without its dials.
  EXPECT_EQ(finger.canTap("lock.N1"), !clue.missing.empty());
  EXPECT_EQ(playthrough.state("label"), clue.lock);
}

const std::vector<std::string> mothTiles = {"Clue4_saw", "open11", "open12", "open13"};
const std::vector<std::string> mothAnswer = {"N1", "N2", "N2", "N3", "N3", "N3"};
const std::vector<std::string> flamePieces = {"Clue3_saw", "open14"};
// The reliquary tests its dials only at its enter stud.
const std::vector<std::string> flameAnswer = {"N1", "N1", "N1", "N2", "N2", "N2", "N2", "N2",
                                              "N2", "N3", "N4", "N4", "N4", "N4", "E"};

INSTANTIATE_TEST_SUITE_P(Locks, Level17SplitClue,
                         testing::Values(SplitClue{"zoom23", mothTiles, mothAnswer, ""},
                                         SplitClue{"zoom23", mothTiles, mothAnswer, "Clue4_saw"},
                                         SplitClue{"zoom23", mothTiles, mothAnswer, "open11"},
                                         SplitClue{"zoom23", mothTiles, mothAnswer, "open12"},
                                         SplitClue{"zoom23", mothTiles, mothAnswer, "open13"},
                                         SplitClue{"zoom6", flamePieces, flameAnswer, ""},
                                         SplitClue{"zoom6", flamePieces, flameAnswer, "Clue3_saw"},
                                         SplitClue{"zoom6", flamePieces, flameAnswer, "open14"}));

// The three boxes in one visit, without a page between them: the bank starts its dials over each time
// that no closed box can be reached from where they stand.
TEST(Level17, OpensTheThreeBoxesInOneVisit) {
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough(art);
  playthrough.memory.files["level17/escape17.json"] =
      R"({"saved": "saved", "currentlabel": "main6", "obj_hit6": true})";
  playthrough.start();
  playtest::enterLevel(playthrough, 17);
  playtest::Finger finger = playthrough.finger();
  finger.taps({"continue_btn"});
  const auto isOpen = [&](int box) { return playthrough.game().level()->data()[level::opened(box)]; };
  const auto dials = [&] {
    std::vector<int> frames;
    for (const char* dial : {"mc1", "mc2", "mc3", "mc4"})
      frames.push_back(playthrough.game().level()->clip().find(dial)->frame());
    return frames;
  };
  const std::vector<int> atRest = {1, 1, 1, 1};

  finger.taps({"zoom22", "mc1", "mc2", "mc2", "mc4", "mc4", "mc4", "backbtn", "zoom20", "rod.mc", "backbtn",
               "zoom21", "box.mc"});
  EXPECT_TRUE(isOpen(4)) << "the crescent box, at 2 3 1 4 and the first stop";
  finger.taps({"backbtn", "zoom22"});
  EXPECT_EQ(dials(), atRest);
  finger.taps({"mc2", "mc2", "mc2", "mc3", "mc4", "mc4", "backbtn", "zoom20", "rod.mc", "rod.mc", "backbtn",
               "main9", "main4", "zoom14", "box.mc"});
  EXPECT_TRUE(isOpen(3)) << "the round box, at 1 4 2 3 and the third stop";
  finger.taps({"backbtn", "main9", "main6", "zoom22"});
  EXPECT_EQ(dials(), atRest);
  finger.taps({"mc1", "mc1", "mc3", "mc3", "mc3", "mc4", "backbtn", "zoom20", "rod.mc", "rod.mc", "rod.mc",
               "backbtn", "main9", "main4", "zoom15", "box.mc"});
  EXPECT_TRUE(isOpen(2)) << "the star box, at 3 1 4 2 and, past the rest, the second stop";
}

}  // namespace
