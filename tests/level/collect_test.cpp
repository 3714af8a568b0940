#include "level/play_screen.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

// Three finds and their counter, which lies over every view: two in the nest of "main1", and the third
// in the box of "zoom1" and in the crate of "main2" alike.
class Finds : public Workshop {
 protected:
  Finds() {
    views["counter"] =
        clip("bug", 2, clip("b", 4) + clip("n", 4) + "<g data-frames='2'>" + box("object13") + "</g>");
    views["main1"] += clip("nest", 1, boxes("pt", 1, 2));
    views["zoom1"] += clip("box", 1, box("pt1"));
    views["main2"] += clip("crate", 1, box("pt1"));
    definition.pages.panels = {{"eggs", "levels/level90/counter.svg"}};
    definition.clips = {
        {"eggs", "bug", {CollectCounter{.finds = {taken(31), taken(32), taken(33)}}}},
        {"main1", "nest", {Collectible{.finds = {taken(31), taken(32)}, .picture = 12}}},
        {"zoom1", "box", {Collectible{.finds = {taken(33)}, .picture = 12}}},
        {"main2", "crate", {Collectible{.finds = {taken(33)}, .picture = 12}}},
    };
  }

  int counted() {
    EXPECT_EQ(object("b").frame(), object("n").frame());
    return object("n").frame() - 1;
  }
};

TEST_F(Finds, AFindIsSavedAtTheTapAndCountedOnceAsItLands) {
  play();
  EXPECT_EQ(counted(), 0);
  tap("nest.pt1");
  EXPECT_TRUE(isSet(taken(31)));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("saved":"saved")")) << "a game of one find goes on";
  EXPECT_EQ(device.played.back(), "itemcollect");
  EXPECT_FALSE(canTap("nest.pt1"));
  EXPECT_FALSE(canTap("nest.pt2")) << "input is off for the flight";
  EXPECT_EQ(counted(), 0);
  finger().settle();
  EXPECT_EQ(counted(), 1);
  EXPECT_TRUE(canTap("nest.pt2"));

  // A turn to another view in flight, as a lock's delay may make, keeps the one counter, which counts
  // from the flags as the find lands: it does not step twice.
  tap("nest.pt2");
  wait(100);
  game().clip().gotoAndStop("zoom1");
  finger().settle();
  EXPECT_EQ(counted(), 2);
  EXPECT_TRUE(game().clip().takesInput);

  // A restart in flight: the find was saved, and the new counter counts it.
  tap("box.pt1");
  wait(100);
  resume();
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(object("bug").frame(), 2) << "all found";
  EXPECT_EQ(counted(), 3);
  EXPECT_FALSE(canTap("box.pt1"));
  taps({"object13"});
  EXPECT_EQ(slots(), (Slots{{13, 1}}));
  resume();
  EXPECT_EQ(object("bug").frame(), 2);
  EXPECT_FALSE(canTap("object13"));
}

TEST_F(Finds, OneTakenInOneHolderIsGoneFromEveryHolderAndTheLastTurnsTheCounter) {
  play();
  EXPECT_TRUE(canTap("nest.pt1"));
  taps({"main2"});
  EXPECT_TRUE(canTap("crate.pt1"));
  taps({"main1", "zoom1", "box.pt1", "backbtn", "nest.pt1", "main2"});
  EXPECT_TRUE(isSet(taken(33)) && isSet(taken(31)));
  EXPECT_FALSE(canTap("crate.pt1")) << "the third, taken in the box, is gone from the crate";
  EXPECT_EQ(counted(), 2);
  taps({"main1"});
  EXPECT_FALSE(canTap("nest.pt1"));
  EXPECT_EQ(object("bug").frame(), 1);
  taps({"nest.pt2"});
  EXPECT_EQ(object("bug").frame(), 2);
  EXPECT_TRUE(canTap("object13"));
}

}  // namespace
}  // namespace level
