/*
 * Plays a small level whose dials and lever keep their positions in the room's shared values. A
 * tap on a dial or a pull of the lever changes a value, the picture in another view shows the
 * dials' values, and a box compares all three with its combination when it is tapped. The lever
 * takes time to move, so tests settle it before they judge where it rests.
 */
#include "tests/level/workshop.h"

namespace level {
namespace {

using Lock = SharedComboLock;

// Two dials of three faces in "zoom1", and in "main2" a lever and two boxes that read the dials and the
// lever's stop. The lever fits on frames 2 and 3, rests on 4, stops on 6 and 8 and returns on 9. The boxes'
// dials, 1 2 and 2 1, are each out of the other's reach, as dials only climb. "main1" pictures the bank.
class ComboLocks : public Workshop {
 protected:
  ComboLocks() {
    const std::vector<std::string> all = {"d1", "d2", "stop"};
    definition.shared = {Shared<int>{"d1", 1}, Shared<int>{"d2", 1}, Shared<int>{"stop", 0}};
    views["main1"] += box("object1") + clip("face", 1, boxes("mc", 1, 2, "data-length='3'"));
    views["zoom1"] += clip("bank", 1, boxes("mc", 1, 2, "data-length='3'"));
    // The rod has hit1 on frame 1 only and its handle on frames 4 to 9, so it cannot be pulled
    // before it is fitted.
    views["main2"] +=
        clip("rod", 9,
             "<g data-frames='1'>" + box("hit1") + "</g><g data-frames='4-9'>" + box("mc") + "</g>") +
        clip("left", 3, box("mc")) + clip("right", 3, box("mc"));
    definition.rules = {{1, "main2", "rod", hit(1)}};
    definition.clips = {
        {"main1", "face", {Lock{.part = Lock::Part::Face, .positions = {"d1", "d2"}}}},
        {"zoom1", "bank", {Lock{.part = Lock::Part::Dial, .positions = {"d1", "d2"}, .sounds = true}}},
        {"main2",
         "rod",
         {Lock{
             .part = Lock::Part::Lever, .positions = {"stop"}, .flag = hit(1), .last = 4, .stops = {6, 8}}}},
        {"main2",
         "left",
         {Lock{.part = Lock::Part::Box,
               .positions = all,
               .combination = {1, 2, 6},
               .flag = opened(1),
               .last = 3}}},
        {"main2",
         "right",
         {Lock{.part = Lock::Part::Box,
               .positions = all,
               .combination = {2, 1, 8},
               .flag = opened(2),
               .last = 3}}}};
  }

  int shared(const std::string& name) { return game().room().shared()[Shared<int>{name, 0}]; }
  // The picture and the bank both name their parts mc1 and mc2, so this reads whichever of them
  // the current view shows.
  std::vector<int> dials() { return {object("mc1").frame(), object("mc2").frame()}; }
  void pull() {
    tap("rod.mc");
    finger().settle();
  }
};

TEST_F(ComboLocks, TheFittedLeverGoesRoundItsStopsAndABoxReadsTheStopItLeft) {
  play();
  // One turn of mc2 sets the dials to 1 2, which is right for the left box; only the stop, still 0
  // instead of 6, keeps it shut.
  taps({"object1", "zoom1", "mc2", "backbtn", "main2", "left.mc"});
  EXPECT_EQ(object("left").frame(), 1) << "no box opens before the lever is fitted";
  select(1);
  tap("rod.hit1");
  for (const int frame : {2, 3}) {
    EXPECT_EQ(object("rod").frame(), frame);
    EXPECT_TRUE(game().clip().takesInput) << "the lever never holds input";
    wait(34);
  }
  finger().settle();
  EXPECT_EQ(object("rod").frame(), 4);
  EXPECT_EQ(shared("stop"), 0);

  tap("rod.mc");
  wait(40);
  ASSERT_TRUE(object("rod").playing());
  // The shared stop changes only when the lever comes to rest, so a box never reads a stop that is
  // still being approached.
  EXPECT_EQ(shared("stop"), 0);
  tap("rod.mc");
  tap("left.mc");
  finger().settle();
  EXPECT_EQ(object("rod").frame(), 6) << "a pull while it moves changes nothing";
  EXPECT_FALSE(isSet(opened(1))) << "the tap during the move was judged at rest";
  EXPECT_EQ(shared("stop"), 6);
  taps({"left.mc", "right.mc"});
  EXPECT_TRUE(isSet(opened(1)));
  EXPECT_FALSE(isSet(opened(2)));

  pull();
  EXPECT_EQ(shared("stop"), 8);
  taps({"main1", "main2"});
  EXPECT_EQ(object("rod").frame(), 8) << "shown again at its kept stop";
  pull();
  EXPECT_EQ(object("rod").frame(), 4) << "from the last stop back to rest";
  EXPECT_EQ(shared("stop"), 0);
  // This pull takes the lever off its rest again, so that starting over has something to undo.
  pull();
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(object("rod").frame(), 4) << "play starts over at rest";
  EXPECT_EQ(shared("stop"), 0);
}

// Shown again, the dials keep their positions while some still-closed box can be reached from them, and
// else start over at 1. With every box open, none is within reach.
TEST_F(ComboLocks, TheBankStartsOverOnlyWhenNoClosedBoxIsWithinReach) {
  struct Case {
    Flags open;
    std::vector<std::string> turns;
    std::vector<int> shown;
  };
  // Dials only climb, so a box is out of reach once either dial has passed its number. At 2 2 both
  // boxes are passed and the bank starts over; 1 2 is kept for the left box. With the left box
  // open, 1 2 has passed the right box's 2 1 on the second dial, while 2 1 still fits it.
  const Case cases[] = {
      {{}, {}, {1, 1}},
      {{}, {"mc1", "mc2"}, {1, 1}},
      {{}, {"mc2"}, {1, 2}},
      {{opened(1)}, {"mc2"}, {1, 1}},
      {{opened(1)}, {"mc1"}, {2, 1}},
      {{opened(1), opened(2)}, {"mc1"}, {1, 1}},
  };
  for (const Case& test : cases) {
    play();
    for (const Flag& flag : test.open) game().data().set(flag);
    taps({"zoom1"});
    taps(test.turns);
    // The choice to keep or start over shows on the return to the bank, not at the turns
    // themselves.
    taps({"backbtn", "zoom1"});
    EXPECT_EQ(dials(), test.shown) << testing::PrintToString(test.turns) << " with " << test.open.size()
                                   << " boxes open";
  }
}

TEST_F(ComboLocks, TheRoomsPictureShowsTheKeptPositionsAndCannotBeTurned) {
  play();
  taps({"zoom1", "mc2", "backbtn"});
  EXPECT_EQ(dials(), (std::vector<int>{1, 2}));
  taps({"face.mc1", "face.mc2"});
  EXPECT_EQ(dials(), (std::vector<int>{1, 2}));
  EXPECT_EQ(shared("d2"), 2) << "a tap on the picture turns nothing";
  taps({"zoom1", "mc1", "backbtn"});
  // No box can be reached from 2 2, yet the picture still shows it, as only the bank starts over.
  EXPECT_EQ(dials(), (std::vector<int>{2, 2})) << "shown again, it follows the close-up";
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(dials(), (std::vector<int>{1, 1})) << "play starts over at 1";
}

TEST_F(ComboLocks, EveryDialTapSoundsAndADialNeverWraps) {
  play();
  // The first dial goes from 1 to 2 to 3 and its third tap leaves it there; with the one tap on
  // the second dial that makes four sounds.
  taps({"zoom1", "mc1", "mc1", "mc1", "mc2"});
  EXPECT_EQ(dials(), (std::vector<int>{3, 2}));
  EXPECT_EQ(shared("d1"), 3);
  EXPECT_EQ(std::ranges::count(device.played, "but2"), 4) << "also the tap on the last face";
}

}  // namespace
}  // namespace level
