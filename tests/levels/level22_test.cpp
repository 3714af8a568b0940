// The moon garden's gates, which its solution and a restless player would both pass without noticing
// one gone: the moon plate waits for the glow-stones, the star box for both star tablets, and the bed for
// its lid to be off and each flower in its own place; and the nest knows each egg that it holds.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

const char* const store = "level22/escape22.json";

struct Gate {
  std::string name;
  std::string label;  // where the game is continued
  std::string keys;   // its saved keys besides "saved" and "currentlabel"
  std::vector<std::string> taps;
  std::string drag = {};  // a drop from the first slot, after the taps
  std::string opened;     // the flag that the answer sets
  bool opens;
};

void PrintTo(const Gate& gate, std::ostream* out) {
  *out << gate.name;
}

std::vector<std::string> turns(const std::vector<int>& answer) {
  std::vector<std::string> taps;
  for (std::size_t dial = 0; dial < answer.size(); ++dial)
    taps.insert(taps.end(), answer[dial] - 1, "N" + std::to_string(dial + 1));
  return taps;
}

std::vector<std::string> starBox() {
  std::vector<std::string> taps = {"box.mc"};
  for (const std::string& tap : turns({4, 2, 9, 8, 1})) taps.push_back(tap);
  return taps;
}

const char* const tulip = R"("inv1": [true, 1, 3, 1], )";
const char* const goldEggAtTheWokenStump = R"("inv1": [true, 1, 13, 1], "obj_hit4": true)";

class Level22Gate : public testing::TestWithParam<Gate> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level22Gate, OpensOnlyWhenAllItWaitsForHolds) {
  const Gate& gate = GetParam();
  playtest::Playthrough playthrough(art);
  ASSERT_NO_FATAL_FAILURE(level_tests::continueAt(playthrough, 22, store, gate.label, gate.keys));
  playtest::Finger finger = playthrough.finger();
  finger.taps(gate.taps);
  if (!gate.drag.empty()) finger.drag("pos1", gate.drag);
  finger.settle();
  const std::string& saved = playthrough.memory.files[store];
  EXPECT_EQ(saved.find('"' + gate.opened + "\":true") != std::string::npos, gate.opens) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Gates, Level22Gate,
    testing::Values(
        Gate{"plateAfterTheStones", "zoom1", R"("puzzlesolved1": true)", turns({9, 12}), "", "puzzlesolved2",
             true},
        Gate{"plateBeforeTheStones", "zoom1", R"("puzzlesolved1": false)", turns({9, 12}), "",
             "puzzlesolved2", false},
        Gate{"boxWithBothTablets", "zoom15", R"("Clue1_saw": true, "Clue2_saw": true)", starBox(), "",
             "puzzlesolved5", true},
        Gate{"boxWithoutTheHedgeTablet", "zoom15", R"("Clue1_saw": true, "Clue2_saw": false)", starBox(), "",
             "puzzlesolved5", false},
        Gate{"boxWithoutTheNicheTablet", "zoom15", R"("Clue1_saw": false, "Clue2_saw": true)", starBox(), "",
             "puzzlesolved5", false},
        Gate{"tulipInItsPlace",
             "main5",
             std::string(tulip) + R"("open1": true)",
             {},
             "zm10.hit1",
             "obj_hit11",
             true},
        Gate{"tulipUnderTheLid",
             "main5",
             std::string(tulip) + R"("open1": false)",
             {},
             "zm10.hit1",
             "obj_hit11",
             false},
        Gate{"tulipInTheBellsPlace",
             "main5",
             std::string(tulip) + R"("open1": true)",
             {},
             "zm10.hit2",
             "obj_hit11",
             false},
        // The nest remembers which egg it was, not only that a hollow is full.
        Gate{"goldEggFirstIsKnownAsGold", "main3", goldEggAtTheWokenStump, {}, "zm4.hit1", "obj_hit17", true},
        Gate{
            "goldEggFirstIsNotTheBlue", "main3", goldEggAtTheWokenStump, {}, "zm4.hit1", "obj_hit15", false}),
    [](const testing::TestParamInfo<Gate>& info) { return info.param.name; });

}  // namespace
