// The courtyard as a first-time player meets it: what a box or a hand offers takes a tap at its middle,
// where a player aims, and not only at some edge that its holder leaves uncovered.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

const char* const store = "level23/escape23.json";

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
  playthrough.memory.files[store] =
      R"({"saved": "saved", "currentlabel": ")" + offer.label + R"(", )" + offer.keys + "}";
  playthrough.start();
  playtest::enterLevel(playthrough, 23);
  playtest::Finger finger = playthrough.finger();
  finger.taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), offer.label);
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
        Offer{"buttonInThePottingBox", "main1", R"("puzzlesolved1": true)", {"zhit3"}, "object3", 3}),
    [](const testing::TestParamInfo<Offer>& info) { return info.param.name; });

}  // namespace
