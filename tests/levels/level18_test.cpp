// The farmyard's pieces that only a wrong order of play would show: the sheaf box wants both scrolls'
// halves, and the egg basket shows just the eggs that were gathered.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

using testing::HasSubstr;

const char* const store = "level18/escape18.json";

// A game continued at `label` from these saved keys, beside those that every saved game has.
void continueAt(playtest::Playthrough& playthrough, const std::string& label, const std::string& keys) {
  playthrough.memory.files[store] = R"({"saved": "saved", "currentlabel": ")" + label + R"(", )" + keys + "}";
  playthrough.start();
  playtest::enterLevel(playthrough, 18);
  playthrough.finger().taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), label);
}

struct Halves {
  bool seen;    // the green scroll's panel, "Clue7_saw"
  bool opened;  // the red scroll's paper, "open6"
};

void PrintTo(const Halves& halves, std::ostream* out) {
  *out << (halves.seen ? "seen" : "unseen") << '/' << (halves.opened ? "opened" : "shut");
}

class Level18SheafBox : public testing::TestWithParam<Halves> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level18SheafBox, OpensOnlyWithBothHalvesOfItsClue) {
  const Halves& halves = GetParam();
  playtest::Playthrough playthrough(art);
  continueAt(playthrough, "zoom23",
             std::string(R"("inv1": [true, 1, 14, 1], "inv2": [true, 2, 16, 1], "Clue7_saw": )") +
                 (halves.seen ? "true" : "false") + R"(, "open6": )" + (halves.opened ? "true" : "false"));
  playtest::Finger finger = playthrough.finger();
  // Four, three, eight and five ears.
  std::vector<std::string> turns;
  const int answer[] = {4, 3, 8, 5};
  for (int dial = 1; dial <= 4; ++dial)
    turns.insert(turns.end(), answer[dial - 1] - 1, "lock.N" + std::to_string(dial));
  finger.taps(turns);

  const bool opens = halves.seen && halves.opened;
  EXPECT_EQ(finger.canTap("lock.object17"), opens);
  const std::string& saved = playthrough.memory.files[store];
  EXPECT_EQ(saved.find("\"puzzlesolved7\":true") != std::string::npos, opens);
  // The scrolls go with the opening, and only then.
  EXPECT_EQ(saved.find("\"inv1\":[true,1,14,1]") != std::string::npos, !opens);
}

INSTANTIATE_TEST_SUITE_P(Scrolls, Level18SheafBox,
                         testing::Values(Halves{true, true}, Halves{true, false}, Halves{false, true}));

TEST(Level18EggBasket, ShowsTheGatheredEggsAndHatchesEachIntoTheChickStack) {
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough(art);
  // The first egg and the fish chest's egg: the basket's first and third hollows.
  continueAt(playthrough, "main1", R"("inv1": [true, 1, 3, 2], "obj_taken3": true, "obj_taken28": true)");
  playtest::Finger finger = playthrough.finger();
  finger.touchSlot(1);
  finger.settle();
  ASSERT_EQ(playthrough.state("label"), "iner4");
  for (int egg = 1; egg <= 4; ++egg)
    EXPECT_EQ(finger.canTap("egg" + std::to_string(egg) + ".mc"), egg == 1 || egg == 3) << "egg " << egg;

  finger.taps({"egg3.mc", "egg3.object22", "egg1.mc", "egg1.object1", "closeBtn1"});
  const std::string& saved = playthrough.memory.files[store];
  EXPECT_THAT(saved, HasSubstr("\"obj_taken1\":true"));
  EXPECT_THAT(saved, HasSubstr("\"obj_taken22\":true"));
  // Two chicks in one stack, and the eggs kept for the two that have not hatched.
  EXPECT_THAT(saved, HasSubstr("[true,2,1,2]"));
  EXPECT_THAT(saved, HasSubstr("[true,1,3,2]"));
}

}  // namespace
