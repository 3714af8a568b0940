// The courtyard as a first-time player meets it: what a box or a hand offers takes a tap at its middle,
// where a player aims, and not only at some edge that its holder leaves uncovered; and a button dropped
// into the panel by the garden door shows in its socket at once.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

const char* const store = "level23/escape23.json";

using level_tests::frameOf;

playtest::Finger continueAt(playtest::Playthrough& playthrough, const std::string& label,
                            const std::string& keys) {
  level_tests::continueAt(playthrough, 23, store, label, keys);
  return playthrough.finger();
}

struct Offer {
  std::string name;
  std::string label;  // where the game is continued
  std::string keys;   // its saved keys besides "saved" and "currentlabel"
  std::vector<std::string> taps;
  std::string pickup;
  int item;
};

void PrintTo(const Offer& offer, std::ostream* out) {
  *out << offer.name;
}

class Level23Offer : public testing::TestWithParam<Offer> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level23Offer, TakesATapAtItsMiddle) {
  const Offer& offer = GetParam();
  playtest::Playthrough playthrough(art);
  playtest::Finger finger = continueAt(playthrough, offer.label, offer.keys);
  finger.taps(offer.taps);
  finger.click(finger.aim(offer.pickup));
  finger.settle();
  EXPECT_THAT(playthrough.state("slots"), testing::HasSubstr('[' + std::to_string(offer.item) + ",1]"));
}

INSTANTIATE_TEST_SUITE_P(
    Courtyard, Level23Offer,
    testing::Values(
        Offer{"cardInTheOpenChest", "main2", R"("obj_hit3": true)", {"zhit1"}, "object1", 1},
        Offer{"keyInTheGardenersHand",
              "main4",
              R"("obj_taken5": true, "open19": true, "puzzlesolved5": true)",
              {},
              "object6",
              6},
        Offer{"keyInTheEggDrawer", "main1", R"("obj_hit4": true, "open4": true)", {"zhit1"}, "object10", 10},
        // Shown in the whole courtyard, the key is taken there, and the cupboard's hot spot does not cover it
        Offer{"keyInTheEggDrawerFromAfar", "main1", R"("obj_hit4": true, "open4": true)", {}, "object10", 10},
        Offer{"buttonInThePottingBox", "main1", R"("puzzlesolved1": true)", {"zhit3"}, "object3", 3}),
    [](const testing::TestParamInfo<Offer>& info) { return info.param.name; });

TEST(Level23Panel, ShowsEachButtonInItsSocketAsItDropsIn) {
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough(art);
  playtest::Finger finger = continueAt(
      playthrough, "main3",
      R"("inv1": [true, 1, 11, 1], "obj_taken11": true, "inv2": [true, 1, 3, 1], "obj_taken3": true)");
  finger.taps({"zhit2"});
  finger.drag("pos1", "zm2.hit2");
  finger.settle();
  EXPECT_EQ(frameOf(playthrough, "cap11s2"), 8);
  finger.drag("pos1", "zm2.hit3");
  finger.settle();
  EXPECT_EQ(frameOf(playthrough, "cap3s3"), 8);
  EXPECT_EQ(frameOf(playthrough, "cap11s2"), 8) << "the first one stays";
  EXPECT_EQ(frameOf(playthrough, "cap3s2"), 1);
}

}  // namespace
