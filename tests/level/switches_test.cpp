#include "level/check.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

// Three switches of one order, powered by the clue that main2 shows: A twice, then B, then D, which opens.
class Switches : public Workshop {
 protected:
  Switches() {
    views["zoom1"] += clip("A", 3, box("mc")) + clip("B", 3, box("mc")) + clip("D", 3, box("mc"));
    definition.shared = {SharedSequenceLock::steps()};
    definition.clips = {
        {"zoom1", "A", {SharedSequenceLock{.power = {clue(1)}, .accepts = {1, 2}}}},
        {"zoom1", "B", {SharedSequenceLock{.power = {clue(1)}, .accepts = {3}, .latches = true}}},
        {"zoom1",
         "D",
         {SharedSequenceLock{.power = {clue(1)},
                             .accepts = {4},
                             .then = {set(opened(1)), goTo("main2")},
                             .done = {opened(1)}}}}};
  }
  int step() { return game().shared()[SharedSequenceLock::steps()]; }
};

TEST_F(Switches, OnlyPoweredSwitchesTakePressesAndOnlyInTheirTurn) {
  play();
  taps({"zoom1", "A.mc", "A.mc"});
  EXPECT_EQ(object("A").frame(), 1);
  EXPECT_EQ(step(), 1);
  taps({"backbtn", "main2", "main1", "zoom1"});
  EXPECT_EQ(object("A").frame(), 2);
  taps({"A.mc", "A.mc", "A.mc"});  // a third A breaks the order, and is no first step
  EXPECT_EQ(step(), 1);
  taps({"A.mc", "A.mc", "B.mc"});
  EXPECT_EQ(object("B").frame(), 3);
  taps({"A.mc"});
  EXPECT_EQ(step(), 1);
  EXPECT_EQ(object("B").frame(), 3);  // a wrong press changes no picture
  // The order survives leaving the view, but not a page.
  taps({"backbtn", "zoom1", "A.mc", "A.mc", "backbtn", "zoom1"});
  EXPECT_EQ(step(), 3);
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(step(), 1);
  taps({"A.mc", "A.mc", "B.mc", "D.mc"});
  EXPECT_TRUE(isSet(opened(1)));
  EXPECT_EQ(label(), "main2");
  // Once open, the view of the last switch passes straight on.
  taps({"main1", "zoom1"});
  EXPECT_EQ(label(), "main2");
}

// Only the latching switch draws a third frame.
TEST_F(Switches, ALatchHasAThirdFrameAndAPlainSwitchTwo) {
  writeArt();
  const std::vector<std::string> faults = check(art, definition);
  EXPECT_THAT(faults, testing::Contains("level 90, zoom1, A: must have 2 frames"));
  EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("zoom1, B:"))));
}

}  // namespace
}  // namespace level
