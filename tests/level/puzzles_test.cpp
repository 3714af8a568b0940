/*
 * The tests put one or more puzzles into a clip of the view "zoom1", tap its named parts and read
 * back frames, flags, sounds and the current view. Views and definition have to be complete before
 * play() starts a game on them. Most locks also need clue(1), which the detour through "main2"
 * supplies, so a test that goes straight to "zoom1" sees a lock that reacts but cannot be solved.
 * tap() leaves the moment after a press open to inspection, while taps() is used where a step may
 * run its course before the next. Tables of attempts cover the rules of an answer, and
 * hand-written sequences cover timing, leaving and returning.
 */
#include "level/kinds/puzzle/carriers.h"
#include "tests/level/workshop.h"
#include "tools/playtest/answers.h"

#include <algorithm>

namespace level {
namespace {

// One row of a table: the taps are entered into a game of their own, and the flag solved(1) has to
// match afterwards.
struct Attempt {
  std::string taps;  // a digit is that part; E and C are the keys
  bool solves;
};

// Fixture for a lock with a single puzzle. Tests that need other clips, items or several stages
// fill in views and definition themselves and use just the helpers.
class Puzzles : public Workshop {
 protected:
  // Makes the puzzle the sole entry of the definition, solvable only after clue(1) and recorded in
  // solved(1). The clip is appended to the view but the definition is replaced, so this is meant
  // to be called once per test, before play().
  void place(decltype(Puzzle::kind) kind, const std::string& parts) {
    // Five frames: a closed lock rests on 1 and an opened one on 5, which is what attempt()
    // checks.
    views["zoom1"] += clip("lock", 5, parts);
    definition.clips = {
        {"zoom1", "lock", {Puzzle{.kind = std::move(kind), .needs = {clue(1)}, .sets = solved(1)}}}};
  }

  // Turns each character into one tap, so "12E" presses N1, N2 and E. Parts with a number above 9
  // cannot be written this way.
  void enter(const std::string& parts) {
    // The braces build the two-character name "N3" from a list of characters. With parentheses the
    // first argument would be a count, and the name would be a long run of the digit.
    for (const char part : parts) tap(std::isdigit(part) ? std::string{'N', part} : std::string{part});
  }
  // Frames of N1 up to the given number, so index 0 of the result belongs to N1.
  std::vector<int> framesOf(int parts) {
    std::vector<int> shown;
    for (int part = 1; part <= parts; ++part) shown.push_back(object("N" + std::to_string(part)).frame());
    return shown;
  }

  // The first attempt is the plain answer, which must be refused until the clue has been seen.
  void attempt(const std::vector<Attempt>& attempts) {
    // No visit to "main2" in this first game, so the clue is missing and even the right answer has
    // to leave the flag unset.
    play();
    taps({"zoom1"});
    enter(attempts[0].taps);
    EXPECT_FALSE(isSet(solved(1)));
    // One more press after the refused answer. The next game begins straight after it, and nothing
    // of this press may show up in the first attempt.
    enter("1");
    for (const auto& [parts, solves] : attempts) {
      // A new game for each row: a flag or a half-entered answer left by the row before would
      // falsify this one.
      play();
      taps({"main2", "main1", "zoom1"});
      enter(parts);
      // Checked before the opening has run, so the flag has to be set by the last tap itself and
      // not by the end of the animation.
      EXPECT_EQ(isSet(solved(1)), solves) << parts;
      // The opening needs time to reach frame 5. A refused attempt has nothing to play and stays
      // on frame 1.
      finger().settle();
      EXPECT_EQ(object("lock").frame(), solves ? 5 : 1) << parts;
    }
  }
};

TEST_F(Puzzles, AWrongPressIsNeverAFirstPress) {
  place(SequenceLock{4, {3, 2, 1}}, boxes("N", 1, 4));
  // In "3321" the second 3 is wrong and is used up by the reset, so 2 and 1 then fail as first
  // presses. "33321" has one more 3 after the reset and solves.
  attempt({{"321", true}, {"3321", false}, {"33321", true}, {"3241", false}, {"4321", true}});
}

// A wrong fifth press starts the order over: what follows it is not the rest of the order.
TEST_F(Puzzles, AWrongPressLateInALongOrderStartsItOver) {
  place(SequenceLock{2, {2, 1, 2, 2, 1, 1, 2}}, boxes("N", 1, 2));
  // The second row is 2122 followed by the whole code. Its fifth press, a 2 where 1 is due, resets
  // the order without counting as a new start, so the rest fails. The third row has an extra 2 to
  // absorb the reset, and the full code after it solves.
  attempt({{"2122112", true}, {"21222122112", false}, {"212222122112", true}});
}

TEST_F(Puzzles, AButtonDimsForAMomentWhenPressed) {
  place(SequenceLock{2, {2, 1}}, boxes("N", 1, 2));
  play();
  // The clue has not been seen here, so the dimming is shown to be independent of whether the lock
  // can be solved yet.
  taps({"zoom1"});
  tap("N2");
  EXPECT_LT(object("N2").alpha, 1);
  EXPECT_EQ(object("N1").alpha, 1);
  wait(200);
  EXPECT_EQ(object("N2").alpha, 1);
}

TEST_F(Puzzles, AKeypadWantsExactlyItsCodeOnTheDisplay) {
  place(KeypadLock{.code = {3, 0, 5}, .clearKey = true},
        boxes("N", 0, 9) + box("E") + box("C") + "<text data-name='txt'/>");
  // "30E5E" solves because a failed E leaves 30 on the display and the 5 completes it. "1305E"
  // fails as the display reads 1305. In "1111305E" the display is full after four digits, so the 3
  // starts a new number and 305 is what E tries.
  attempt({{"305E", true},
           {"305", false},
           {"30E5E", true},
           {"1305E", false},
           {"1111305E", true},
           {"3055E", false},
           {"9C305E", true},
           {"98E", false}});
  // The game of the last row is still running: its E was refused, and the digits stay on the
  // display.
  EXPECT_EQ(object("txt").text(), "98");
}

TEST_F(Puzzles, DialsDoNotWrapAndAreDeadOnceSolved) {
  place(CycleLock{{2, 3}}, boxes("N", 1, 2, "data-length='3'"));
  // Each dial has three frames. In "22221" N2 stops at 3 after two taps and stays there through
  // two more; if it wrapped it would stand on 2. In "111122" N1 has run past its 2 to 3 and cannot
  // come back.
  attempt({{"122", true}, {"22221", true}, {"111122", false}, {"2121", true}});
  // The last row, "2121", is solved by its third useful tap, N2 reaching 3. The N1 tap that
  // follows must not move that dial off 2.
  EXPECT_EQ(object("N1").frame(), 2);
}

// A knob steps on as well, if it has frames, but is not the answer: here the first stops short of it.
TEST_F(Puzzles, KnobsStepTheirDialsAndTheDialsAloneAreTheAnswer) {
  place(CycleLock{.targets = {3, 2}, .steps = "M"},
        box("N1", "data-length='2'") + box("N2") + clip("M1", 3) + clip("M2", 3));
  // "112" takes M1 to 3 and M2 to 2. The knob N1 has just two frames and stops at 2, yet its
  // second tap still moves M1. In "11112" M1 waits at its last frame, 3, while in "12211" M2
  // overshoots to 3 and cannot return.
  attempt({{"112", true}, {"12", false}, {"11112", true}, {"12211", false}});
}

// Level 10's buttons: each steps the display of its number, and the displays take no taps.
TEST_F(Puzzles, ButtonsStepTheDisplaysOfTheirNumber) {
  place(CycleLock{.targets = {2, 3}, .taps = "M"}, boxes("N", 1, 2, "data-length='3'") + boxes("M", 1, 2));
  play();
  // Taps on the displays themselves come first and must change nothing. Both then still show frame
  // 1, so their sum is 2.
  taps({"main2", "main1", "zoom1", "N1", "N2", "N2"});
  EXPECT_EQ(object("N1").frame() + object("N2").frame(), 2) << "a display took a tap";
  // One step takes N1 to 2 and two steps take N2 to 3, which is the answer.
  taps({"M1", "M2", "M2"});
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, ALockThatTurnsOnlyWhileItsItemIsSelectedKeepsItUntilSolved) {
  views["main1"] += box("object1") + box("object2");
  views["zoom1"] += clip("lock", 5, box("N1", "data-length='3'"));
  definition.clips = {{"zoom1",
                       "lock",
                       {Puzzle{.kind = CycleLock{.targets = {3}, .whileHeld = 2},
                               .needs = {},
                               .sets = solved(1),
                               .removes = {2}}}}};
  play();
  taps({"object1", "object2", "zoom1"});
  // Counted after the items are picked up, so the comparison below covers a tap with nothing
  // selected and a tap with the wrong item selected.
  const std::size_t sounds = device.played.size();
  tap("N1");
  select(1);
  tap("N1");
  EXPECT_EQ(object("N1").frame(), 1);
  EXPECT_EQ(device.played.size(), sounds) << "a dead dial made a sound";
  select(2);
  tap("N1");
  EXPECT_EQ(object("N1").frame(), 2);
  EXPECT_EQ(game().room().selected(), 2) << "the tap put the item down";
  // Selecting the selected item again puts it down, so the next tap on the dial must do nothing.
  select(2);
  tap("N1");
  EXPECT_EQ(object("N1").frame(), 2) << "it turned after the item was put down";
  // Held once more, the item lets the dial go from 2 to its target 3. Solving then removes item 2,
  // and item 1 is the one left in the slots.
  select(2);
  tap("N1");
  EXPECT_TRUE(isSet(solved(1)));
  EXPECT_EQ(slots().size(), 1u);
  EXPECT_EQ(slots().front().objectId, 1);
}

TEST_F(Puzzles, LitLampsCountTheRightPressesInARow) {
  place(SequenceLock{.buttons = 3, .code = {3, 1, 2}, .lamps = PressLamps{"l"}},
        boxes("N", 1, 3) + clip("l1", 2) + clip("l2", 2) + clip("l3", 2));
  play();
  taps({"main2", "main1", "zoom1"});
  // Reads the lamps afresh at each call, because the clips are looked up by name in whatever
  // showing is current.
  const auto lit = [this] {
    return std::vector{object("l1").frame(), object("l2").frame(), object("l3").frame()};
  };
  taps({"N3", "N1"});
  EXPECT_EQ(lit(), (std::vector{2, 2, 1}));
  // The code wants 2 here, so this 3 is wrong. It puts the lamps out and lights none itself,
  // although 3 is the first of the code.
  taps({"N3"});
  EXPECT_EQ(lit(), (std::vector{1, 1, 1})) << "a wrong press puts them all out";
  taps({"N3", "backbtn", "zoom1"});
  EXPECT_EQ(lit(), (std::vector{1, 1, 1})) << "every showing starts them dark";
  // The press made before leaving does not count any more: if it did, this 3 would be the wrong
  // second press and the three taps would not solve.
  taps({"N3", "N1"});
  tap("N2");
  EXPECT_EQ(lit(), (std::vector{2, 2, 2}));
  EXPECT_TRUE(isSet(solved(1)));
}

// A code longer than its buttons has a lamp for each step.
TEST_F(Puzzles, LitLampsGoAsFarAsTheCodeNotTheButtons) {
  place(SequenceLock{.buttons = 2, .code = {2, 1, 2}, .lamps = PressLamps{"l"}},
        boxes("N", 1, 2) + clip("l1", 2) + clip("l2", 2) + clip("l3", 2));
  play();
  taps({"main2", "main1", "zoom1", "N2", "N1"});
  // Two presses of the code 2, 1, 2 are in. The third lamp belongs to the third step, though there
  // are only two buttons.
  EXPECT_EQ(object("l3").frame(), 1);
  tap("N2");
  EXPECT_EQ(object("l3").frame(), 2);
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, APlayedLampHoldsInputAndComesToRestDark) {
  place(SequenceLock{.buttons = 2, .code = {2, 1}, .lamps = PressLamps{"M", PressLamps::Played}},
        boxes("N", 1, 2) + clip("M1", 25) + clip("M2", 25));
  play();
  taps({"main2", "main1", "zoom1"});
  // tap() rather than taps(), so that the lamp can be looked at while it plays and input is held.
  tap("N2");
  wait(100);
  EXPECT_TRUE(object("M2").playing());
  EXPECT_FALSE(canTap("N1"));
  // From frame 1 to frame 20 there are 19 steps at 30 frames a second, about 633 ms, less the 100
  // already waited. The lamp has 25 frames, so input returns before it has finished.
  wait(19 * 1000 / 30 - 100);
  EXPECT_TRUE(canTap("N1")) << "input is back at the lamp's frame 20";
  finger().settle();
  EXPECT_EQ(object("M2").frame(), 1);
  EXPECT_FALSE(object("M2").playing() || object("M1").playing());
  tap("N1");
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, CardsPairAcrossTheHalvesAndAMismatchTurnsBack) {
  place(PairsBoard{.cards = 4, .turnBack = 500}, boxes("N", 1, 4, "data-length='2'"));
  play();
  taps({"main2", "main1", "zoom1"});
  const auto faces = [this] {
    return std::vector{object("N1").frame(), object("N2").frame(), object("N3").frame(),
                       object("N4").frame()};
  };
  tap("N1");
  // A second tap on the open card neither turns it back nor pairs it with itself: N1 is still face
  // up when N2 is opened.
  tap("N1");
  EXPECT_EQ(device.played.back(), "but2");
  tap("N2");
  EXPECT_EQ(faces(), (std::vector{2, 2, 1, 1}));
  EXPECT_FALSE(canTap("N3")) << "both faces show, with input off";
  wait(500);
  EXPECT_EQ(faces(), (std::vector{1, 1, 1, 1}));
  // With four cards, N1 pairs with N3 and N2 with N4, each card with the one at the same position
  // in the other half.
  taps({"N1", "N3"});
  const std::size_t sounds = device.played.size();
  taps({"N3"});
  EXPECT_EQ(device.played.size(), sounds) << "a found pair is dead";
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(faces(), (std::vector{1, 1, 1, 1})) << "only the answer is kept";
  // The mismatch of N2 and N3 has to turn back before N1 and N3 can be opened as a pair. One pair
  // is not the answer yet.
  taps({"N2", "N3", "N1", "N3"});
  EXPECT_FALSE(isSet(solved(1)));
  // The second pair is opened from the other half first, so the order within a pair does not
  // matter.
  taps({"N4", "N2"});
  EXPECT_TRUE(isSet(solved(1)));
  finger().settle();
  EXPECT_EQ(object("lock").frame(), 5);
}

TEST_F(Puzzles, TilesPairAcrossTheRowsAndAnyOtherTapDropsThePick) {
  place(PairMatch{.pairs = 3}, boxes("N", 1, 3, "data-length='2'") + boxes("M", 1, 3));
  play();
  taps({"main2", "main1", "zoom1"});
  const auto matched = [this] {
    return std::vector{object("N1").frame(), object("N2").frame(), object("N3").frame()};
  };
  // A tile N pairs with the tile M of the same number, and either row may be tapped first.
  taps({"M3", "N3"});
  EXPECT_EQ(matched(), (std::vector{1, 1, 2}));
  std::size_t sounds = device.played.size();
  taps({"M3", "N3"});
  EXPECT_EQ(device.played.size(), sounds) << "a pair made is dead";
  // M2 is wrong for N1, so both are let go. M1 then starts a new pick instead of completing the
  // dropped one.
  taps({"N1", "M2", "M1"});
  EXPECT_EQ(matched(), (std::vector{1, 1, 2})) << "the pick was kept past a wrong tile";
  sounds = device.played.size();
  // M1 is still held, so this single tap makes the pair and gives a single sound.
  taps({"N1"});
  EXPECT_EQ(matched(), (std::vector{2, 1, 2})) << "the tile after a dropped pick was not held";
  EXPECT_EQ(device.played.size(), sounds + 1);
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(matched(), (std::vector{1, 1, 1})) << "only the answer is kept";
  // The second N1 drops the pick, so M1 is not matched with it but becomes the held tile itself.
  taps({"N1", "N1", "M1"});
  EXPECT_EQ(matched(), (std::vector{1, 1, 1})) << "the held tile tapped again stayed held";
  // The first tap completes the pair with M1, held since the taps before. The other four make
  // pairs 2 and 3.
  taps({"N1", "N2", "M2", "M3", "N3"});
  EXPECT_EQ(matched(), (std::vector{2, 2, 2}));
  EXPECT_TRUE(isSet(solved(1)));
  finger().settle();
  EXPECT_EQ(object("lock").frame(), 5);
}

// Fixture for the dot pattern. It keeps the helpers of its base but sets up its lock in SetUp(),
// which the test framework runs before each test body, so these tests do not call place().
class Swipes : public Puzzles {
 protected:
  // Dots a hundred apart, centred on their origins, in a clip that is itself moved.
  void SetUp() override {
    std::string dots;
    for (const std::string& dot : SwipePattern::dots()) {
      // A dot's name gives its row and then its column: "N12" lands at x 200, y 100.
      dots += "<g data-name='" + dot + "' data-length='2' data-hit='-20 -20 40 40' transform='translate(" +
              std::to_string(dot[2] - '0') + "00 " + std::to_string(dot[1] - '0') + "00)'/>";
    }
    // The outer group shifts the lock by 50. The strokes are still expected at the dots' own
    // coordinates, so a line drawn in the view's coordinates would be noticed.
    views["zoom1"] += "<g transform='translate(50 0)'>" + clip("lock", 5, dots) + "</g>";
    definition.clips = {{"zoom1",
                         "lock",
                         {Puzzle{.kind = SwipePattern{.answer = {"N11", "N12", "N22", "N12"}},
                                 .needs = {clue(1)},
                                 .sets = solved(1)}}}};
  }

  // Takes two-digit dots separated by one character, hence the step of 3: "11 12" taps N11 and
  // N12.
  void swipe(const std::string& dots) {
    for (std::size_t at = 0; at + 1 < dots.size(); at += 3) tap("N" + dots.substr(at, 2));
  }
  std::vector<int> lit() {
    std::vector<int> frames;
    for (const std::string& dot : SwipePattern::dots()) frames.push_back(object(dot).frame());
    return frames;
  }
  // The strokes of the line layer, the lock's topmost child.
  std::vector<std::string> strokes() {
    std::vector<std::string> paths;
    // The lock always has its dots as children, so there is a last child to read. A stroke that
    // has children of its own is reported as "?" instead of its markup.
    for (const auto& stroke : object("lock").children().back()->children())
      paths.push_back(stroke->children().empty() ? stroke->drawing().picture->markup() : "?");
    return paths;
  }
};

TEST_F(Swipes, ANeighbourDrawsAFarDotClearsAndTheEndDotCountsAgain) {
  play();
  taps({"zoom1"});
  swipe("11 12 22 12");
  EXPECT_FALSE(isSet(solved(1))) << "solved before the clue";
  taps({"backbtn", "main2", "main1", "zoom1"});
  EXPECT_TRUE(strokes().empty()) << "every showing starts clean";
  swipe("11");
  EXPECT_EQ(lit(), (std::vector{2, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(strokes().empty()) << "a first dot draws nothing";
  swipe("12");
  ASSERT_EQ(strokes().size(), 1u);
  EXPECT_THAT(strokes()[0], testing::HasSubstr("M100 100L200 100"));
  EXPECT_THAT(strokes()[0], testing::HasSubstr("stroke=\"#00ff00\" stroke-width=\"10\""));
  // Tapping 12 again draws nothing but lengthens the path to 11 12 12 22 12. That gives three
  // strokes, for 11-12, 12-22 and 22-12, and a path that is not the answer.
  swipe("12 22 12");
  EXPECT_EQ(strokes().size(), 3u);
  EXPECT_FALSE(isSet(solved(1))) << "the end dot tapped again is in the path";
  // Dots two rows or two columns apart are far. The step from 22 to 31 is diagonal and counts as a
  // neighbour: if it cleared the path, 33 would be a first dot and stay lit.
  for (const std::string far : {"12 13 11", "12 13 33", "12 22 31 33", "11 33"}) {
    swipe(far);
    EXPECT_TRUE(strokes().empty()) << far;
    EXPECT_EQ(lit(), std::vector(9, 1)) << "a far dot clears all, itself too: " << far;
  }
  swipe("11 12 22 12");
  EXPECT_TRUE(isSet(solved(1)));
  const std::size_t sounds = device.played.size();
  // Input after the solve must be ignored even though the line is still on show and the lock has
  // not opened.
  swipe("22");
  EXPECT_EQ(device.played.size(), sounds) << "the dots answer after the solve";
  EXPECT_EQ(strokes().size(), 3u) << "the line goes only as the lock opens";
  wait(300);
  EXPECT_TRUE(strokes().empty());
  finger().settle();
  EXPECT_EQ(object("lock").frame(), 5);
}

TEST_F(Swipes, APathLongerThanTheAnswerWaitsForAClear) {
  play();
  taps({"main2", "main1", "zoom1"});
  // All these dots are neighbours or repeats, so nothing clears. The path ends in the answer but
  // has eight dots, and only a path equal to the whole answer solves.
  swipe("22 22 22 22 11 12 22 12");
  EXPECT_FALSE(isSet(solved(1)));
  // The last dot was 12, two rows from 32, so the first tap clears the path and is not part of the
  // new one.
  swipe("32 11 12 22 12");
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, APieceSlidesOnlyIntoANeighbouringGap) {
  place(SwapPuzzle{.adj = {{2}, {1, 3}, {2}}, .final_array = {3, 1, 2}}, boxes("N", 1, 3, "data-length='3'"));
  // The tiles start as 1, 2, 3 with 3 as the gap. Tapping 2 gives 1, 3, 2 and tapping 1 gives 3,
  // 1, 2, the answer. In "12" the first tap has no gap beside it, and in "23" the second piece
  // slides straight back.
  attempt({{"21", true}, {"12", false}, {"13321", true}, {"23", false}});
}

// A row of four: a pick and its neighbour exchange pictures, any other tile drops the pick.
TEST_F(Puzzles, TilesExchangeOnlyWithANeighbourOfThePickAndSilently) {
  place(AdjacentSwap{.adj = {{2}, {1, 3}, {2, 4}, {3}}, .targets = {2, 1, 4, 3}},
        boxes("N", 1, 4, "data-length='4'"));
  // In "131234" tile 3 is no neighbour of 1, so the pick is dropped and the two exchanges follow.
  // In "33412" the repeated 3 leaves tile 3 picked, so 4 still exchanges with it.
  attempt({{"1234", true}, {"131234", true}, {"33412", true}, {"1324", false}, {"2134", true}});
  EXPECT_THAT(device.played, testing::Not(testing::Contains("but2")));
}

// Counts only grow, so an overshoot or a button that wants none leaves the answer out of reach.
TEST_F(Puzzles, CountersWantTheirCountsInAnyOrderAndNoneOfAButtonThatWantsNone) {
  place(PressCounter{{0, 2, 1}}, boxes("N", 1, 3));
  // "2213" fails by a single press of the button that wants none, "2223" by a third press where
  // two are wanted.
  attempt({{"223", true}, {"2213", false}, {"322", true}, {"2223", false}, {"232", true}});
}

TEST_F(Puzzles, ACountersFiguresShowThePressesOfTheirButtonsInOneShowing) {
  place(PressCounter{{1, 2}}, boxes("N", 1, 2) + clip("c2", 4));
  play();
  taps({"main2", "main1", "zoom1", "N2"});
  EXPECT_EQ(object("c2").frame(), 2);
  taps({"N1", "backbtn", "zoom1"});
  EXPECT_EQ(object("c2").frame(), 1) << "a showing starts the counts over";
  // The figure shows presses plus one, and it goes on counting past the two presses that the
  // answer wants.
  taps({"N2", "N2", "N2"});
  EXPECT_EQ(object("c2").frame(), 4);
}

// The counter's solved picture is the frame where it waits after its sockets: it plays nothing, sends the
// player back, and shows its answer with every button dead from then on.
TEST_F(Puzzles, APuzzleThatRestsOnItsSolvedFrameStaysThereWithItsPartsDead) {
  views["main1"] += box("object1");
  views["zoom1"] += clip("flow", 2,
                         "<g data-frames='1'>" + box("hit1") + clip("s1", 2) + "</g><g data-frames='2'>" +
                             boxes("N", 1, 2) + "</g>");
  definition.rules = {{1, "zoom1", "flow", hit(1)}};
  definition.clips = {{"zoom1",
                       "flow",
                       {AssemblyTarget{.sockets = {{"s1", hit(1)}}, .delay = 100, .last = 2},
                        Puzzle{.kind = PressCounter{{1, 2}},
                               .needs = {},
                               .sets = solved(1),
                               .last = 2,
                               .starts = {goTo("main1")}}}}};
  play();
  taps({"object1", "zoom1", "pos1", "hit1"});
  // Longer than the assembly's delay of 100, so the clip has moved on to frame 2, where the
  // buttons are.
  wait(150);
  taps({"N2", "N1"});
  tap("N2");
  EXPECT_TRUE(isSet(solved(1)));
  // The count is taken after the solving tap, so any later increase would come from a button that
  // should be dead.
  const auto presses = std::ranges::count(device.played, "but2");
  tap("N1");
  EXPECT_EQ(std::ranges::count(device.played, "but2"), presses);
  wait(200);
  EXPECT_EQ(object("flow").frame(), 2);
  wait(200);
  EXPECT_EQ(label(), "main1");
  // The solved state has to come back from what the game kept: frame 2 at once, nothing playing,
  // and N1 silent.
  resume();
  taps({"zoom1", "N1"});
  EXPECT_EQ(object("flow").frame(), 2);
  EXPECT_FALSE(object("flow").playing());
  EXPECT_EQ(std::ranges::count(device.played, "but2"), presses);
}

// Values 2 to 4 from the palette M1 to M3, each on one tile at most.
TEST_F(Puzzles, TilesTakeEachValueOnceAndTheAnswerIsLookedAtOnlyAsOneIsGiven) {
  place(PickAssign{.targets = {4, 2}, .values = 3}, boxes("N", 1, 2, "data-length='4'") + boxes("M", 1, 3));
  play();
  // M1 to M3 give frames 2 to 4. The first M1 finds no tile selected and does nothing. N1 then
  // takes 4 and after it 2, staying selected throughout.
  taps({"zoom1", "M1", "N1", "M3", "M1"});
  EXPECT_EQ(object("N1").frame(), 2);
  EXPECT_TRUE(object("N1").glow) << "still selected";
  tap("M1");
  EXPECT_FALSE(object("N1").glow) << "a value shown already drops the selection";
  taps({"M2"});
  EXPECT_EQ(object("N1").frame(), 2);

  // N2 is selected, the tap on the filled N1 empties it, and M1 goes to N2, which is still the
  // selected tile.
  taps({"N2", "N1", "M1"});
  EXPECT_EQ(object("N1").frame(), 1) << "a filled tile is emptied";
  EXPECT_EQ(object("N2").frame(), 2) << "and the selection stays where it was, unmarked";
  EXPECT_FALSE(object("N1").glow || object("N2").glow);
  // The tiles now show the targets 4 and 2, so the missing clue is all that keeps the flag unset.
  taps({"N1", "M3"});
  EXPECT_EQ(object("N1").frame(), 4);
  EXPECT_FALSE(isSet(solved(1))) << "before its clue";
  // Setting the clue does not solve the lock by itself. The answer is compared when a value is
  // given, so N2 has to be emptied and filled again.
  game().data().set(clue(1));
  tap("N2");
  EXPECT_FALSE(isSet(solved(1))) << "an emptied tile is no answer";
  taps({"N2", "M1"});
  EXPECT_TRUE(isSet(solved(1)));
  // One sound for each of the fourteen taps on tiles and palette, including those that changed
  // nothing.
  EXPECT_EQ(std::ranges::count(device.played, "but2"), 14);
}

// A second set of buttons on the frame where the first stage ends, and the second's flag is its own.
TEST_F(Puzzles, TwoSequencesInOneClipEachRestWhereTheOneBeforeEnds) {
  views["zoom1"] +=
      clip("lock", 3,
           "<g data-frames='1'>" + boxes("N", 1, 2) + "</g><g data-frames='2'>" + boxes("M", 1, 2) + "</g>");
  definition.clips = {{"zoom1",
                       "lock",
                       {Puzzle{.kind = SequenceLock{2, {2, 1}}, .needs = {}, .sets = opened(1), .last = 2},
                        Puzzle{.kind = SequenceLock{.buttons = 2, .code = {1, 1}, .prefix = "M"},
                               .needs = {},
                               .sets = opened(2),
                               .last = 3,
                               .then = {set(clue(2))}}}}};
  play();
  taps({"zoom1", "N2", "N1"});
  EXPECT_EQ(object("lock").frame(), 2);
  // The second stage is entered by a new showing, which must rest on frame 2 because the first
  // flag is set. M2 is wrong, so the M1 after it is the first of the two presses wanted.
  taps({"backbtn", "zoom1", "M1", "M2", "M1"});
  EXPECT_FALSE(isSet(opened(2)));
  taps({"M1"});
  EXPECT_TRUE(isSet(opened(2)) && isSet(clue(2)));
  EXPECT_EQ(object("lock").frame(), 3);
}

TEST_F(Puzzles, LeavingDuringTheDelayKeepsTheAnswerAndPlaysNothing) {
  // Both views have a "door", so an opening that started after the player left could be seen in
  // "main1" too.
  views["main1"] += box("object1") + clip("door", 5);
  views["zoom1"] += clip("lock", 5, box("N1")) + clip("door", 5);
  // play is written with its namespace because the fixture has a member of the same name, which
  // would be found first.
  const Puzzle lock{.kind = SequenceLock{1, {1}},
                    .needs = {},
                    .sets = solved(1),
                    .removes = {1},
                    .starts = {level::play("door")},
                    .then = {set(clue(2))}};
  definition.clips = {{"zoom1", "lock", {lock}}};
  play();
  taps({"object1", "zoom1"});
  // tap() leaves the delay running, so the next steps happen between the solve and the opening.
  // The item is already gone by then.
  tap("N1");
  EXPECT_TRUE(slots().empty());
  taps({"backbtn"});
  EXPECT_FALSE(object("door").playing() || isSet(clue(2)));
  // The next showing finds the lock open, and the effects meant to follow the opening have been
  // made up for.
  tap("zoom1");
  EXPECT_EQ(object("lock").frame(), 5);
  EXPECT_TRUE(isSet(clue(2)));
}

// A lock that saves late keeps its flag back until its opening starts, or until its view goes first.
TEST_F(Puzzles, ALateSaveWaitsForTheDelayOrTheEndOfTheView) {
  views["zoom1"] += clip("lock", 5, boxes("N", 1, 1, "data-length='3'"));
  definition.clips = {{"zoom1",
                       "lock",
                       {Puzzle{.kind = CycleLock{.targets = {2}},
                               .needs = {},
                               .sets = solved(1),
                               .delay = 800,
                               .savesLate = true}}}};
  for (const bool leaves : {false, true}) {
    play();
    taps({"zoom1"});
    tap("N1");
    EXPECT_FALSE(isSet(solved(1))) << leaves;
    if (leaves) tap("backbtn");
    // Without leaving, 900 outlasts the delay of 800. After leaving, no time passes, so the flag
    // must have been saved by the end of the view itself.
    wait(leaves ? 0 : 900);
    EXPECT_TRUE(isSet(solved(1))) << leaves;
    finger().settle();
    EXPECT_EQ(label(), leaves ? "main1" : "zoom1");
  }
}

// Only "E" tries the dials. Once the lock opens, "E" is as dead as the dials: a tap on it while the
// opening waits or after it neither plays the opening again nor sounds.
TEST_F(Puzzles, AnEnterKeyAloneTriesTheDialsAndDiesWithThem) {
  place(CycleLock{.targets = {2, 3}, .enter = true}, boxes("N", 1, 2, "data-length='3'") + box("E"));
  // A refused E keeps the dials where they are, so "1E22E" still solves. "E122" ends on the right
  // dials with no E after them, and "11222E" has taken N1 past its target.
  attempt({{"122E", true}, {"122", false}, {"1E22E", true}, {"E122", false}, {"11222E", false}});
  play();
  taps({"main2", "main1", "zoom1", "N1", "N2", "N2"});
  // Cleared before the solving tap, so the check at the end also requires that this E makes no
  // sound.
  device.played.clear();
  tap("E");
  EXPECT_TRUE(isSet(solved(1)));
  // The second E falls into the wait before the opening and the third comes after it. The last
  // wait gives a wrongly repeated opening time to show.
  wait(100);
  tap("E");
  finger().settle();
  tap("E");
  wait(100);
  EXPECT_EQ(object("lock").frame(), 5);
  EXPECT_FALSE(object("lock").playing());
  EXPECT_TRUE(device.played.empty());
}

// Four tiles and two cycles. The tiles keep their pieces in a shared list while the player moves about,
// and start again from the list's start when "game" is entered.
TEST_F(Puzzles, ACycleMovesEachPieceOnAndTheTilesAreKeptUntilTheGameIsEnteredAgain) {
  // The list has to be known to the definition as well as to the puzzle that keeps its tiles in
  // it.
  const Shared<std::vector<int>> kept{"parr1", {4, 1, 2, 3}};
  definition.shared = {kept};
  views["zoom1"] += clip("puz", 2, boxes("N", 1, 4, "data-length='4'") + boxes("M", 1, 2) + boxes("s", 1, 2));
  definition.clips = {{"zoom1",
                       "puz",
                       {Puzzle{.kind = CycleShift{.cycles = {{1, 2, 3}, {3, 4}},
                                                  .targets = {1, 2, 3, 4},
                                                  .lights = {{1, 2}, {3, 4}},
                                                  .keeps = kept},
                               .needs = {},
                               .sets = opened(1),
                               .last = 2,
                               .starts = {goTo("main2")}}}}};
  const auto tiles = [&] {
    std::vector<int> frames;
    for (int tile = 1; tile <= 4; ++tile) frames.push_back(object("N" + std::to_string(tile)).frame());
    return frames;
  };
  const auto lights = [&] { return std::pair{object("s1").visible, object("s2").visible}; };
  using Tiles = std::vector<int>;
  play();
  taps({"zoom1"});
  EXPECT_EQ(tiles(), (Tiles{4, 1, 2, 3}));
  EXPECT_EQ(lights(), std::pair(false, false));
  taps({"M2"});
  EXPECT_EQ(tiles(), (Tiles{4, 1, 3, 2})) << "the piece on the last tile goes to the first";
  EXPECT_EQ(device.played.back(), "but2");
  // The second M2 undoes the first and gives 4, 1, 2, 3. M1 then moves the pieces of tiles 1, 2
  // and 3 on by one tile, the third coming round to the first: 2, 4, 1, 3.
  taps({"M2", "M1"});
  EXPECT_EQ(tiles(), (Tiles{2, 4, 1, 3}));
  EXPECT_EQ(game().shared()[kept], (Tiles{2, 4, 1, 3}));
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(tiles(), (Tiles{2, 4, 1, 3}));
  // Going to the settings page and back enters "game" anew, which resets the list although the
  // player returns to the same view.
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(tiles(), (Tiles{4, 1, 2, 3}));

  // Two turns of the first cycle take 4, 1, 2, 3 through 2, 4, 1, 3 to 1, 2, 4, 3. Tiles 1 and 2
  // are then right, and one M2 exchanges the other two.
  taps({"M1", "M1"});
  EXPECT_EQ(tiles(), (Tiles{1, 2, 4, 3}));
  EXPECT_EQ(lights(), std::pair(true, false)) << "a light shows only its own pair";
  EXPECT_FALSE(isSet(opened(1)));
  taps({"M2"});
  EXPECT_EQ(label(), "main2");
  EXPECT_TRUE(isSet(opened(1)));
  taps({"main1", "zoom1"});
  EXPECT_EQ(object("puz").frame(), 2);
}

// A line of four places: piece 1 on the first, piece 2 on the last, frame 3 empty.
TEST_F(Puzzles, APieceMovesOnlyAlongALineIntoAnEmptyPlace) {
  place(
      StarSwap{.adj = {{2}, {1, 3}, {2, 4}, {3}}, .start = {1, 3, 3, 2}, .targets = {3, 1, 2, 3}, .empty = 3},
      boxes("N", 1, 4, "data-length='3'"));
  attempt(
      {{"1243", true}, {"4312", true}, {"31243", true}, {"1343", false}, {"2143", false}, {"1234", false}});
  // Pieces never exchange: piece 1 beside piece 2 stays put when either is moved onto the other.
  play();
  // Without the clue the right arrangement does not solve the puzzle, so the tiles stay live for
  // the moves below.
  taps({"zoom1"});
  // 1243 brings the pieces to 3, 1, 2, 3, side by side in the middle. The final 23 then tries to
  // move piece 1 onto piece 2.
  enter("124323");
  EXPECT_EQ(framesOf(4), (std::vector<int>{3, 1, 2, 3}));
  tap("N2");
  EXPECT_TRUE(object("N2").glow.has_value());
  tap("N3");
  EXPECT_EQ(framesOf(4), (std::vector<int>{3, 1, 2, 3}));
  EXPECT_FALSE(object("N2").glow || object("N3").glow);
}

TEST_F(Puzzles, TheStarMovesItsPiecesWithCarriersAndIsSolvedFromItsStartByTheSolver) {
  std::string star = boxes("N", 1, 10, "data-length='6'") + box("hide_mc1") + clip("t1", 6) + clip("t2", 6);
  place(StarSwap{}, star);
  play();
  taps({"main2", "main1", "zoom1"});
  EXPECT_EQ(framesOf(10), (std::vector<int>{6, 6, 6, 6, 6, 1, 2, 3, 4, 5}));
  // Piece 1 from its corner out to a tip: the carrier shows it on its way, the places wait hidden.
  tap("N6");
  // tap() does not wait for the move to finish, so the carrier can be seen under way.
  tap("N4");
  EXPECT_TRUE(object("t2").visible);
  EXPECT_EQ(object("t2").frame(), 1);
  EXPECT_FALSE(object("N4").visible);
  tap("N9");  // on the cover while it moves
  wait(Carriers::duration);
  EXPECT_FALSE(object("t2").visible || object("hide_mc1").visible);
  EXPECT_TRUE(object("N4").visible && object("N6").visible);
  EXPECT_EQ(object("N4").frame(), 1);
  EXPECT_FALSE(object("N9").glow);
  const auto& puzzle = std::get<Puzzle>(definition.clips[0].kinds[0]);
  // The solver is handed the lock as it stands, with piece 1 already on N4, and its taps must
  // finish the puzzle from there.
  for (const std::string& part : playtest::answerTo(puzzle, object("lock"))) {
    tap(part);
    // The cover takes taps while a piece moves, so each move has to end before the next tap.
    finger().settle();
  }
  EXPECT_TRUE(isSet(solved(1)));
}

// Level 21's board of six tiles of two pictures, solved by two exchanges anywhere on it.
TEST_F(Puzzles, AnyTwoTilesExchangeAndATileTouchedTwiceChangesNothing) {
  place(FreeSwap{.start = {1, 1, 1, 2, 2, 2}, .targets = {2, 1, 2, 1, 2, 1}},
        boxes("N", 1, 6, "data-length='2'"));
  // Exchanging 1 with 4 gives 2, 1, 1, 1, 2, 2 and exchanging 3 with 6 gives the targets. In
  // "111436" the second 1 drops the pick and the third takes it again.
  attempt({{"1436", true}, {"4163", true}, {"111436", true}, {"14", false}, {"1234", false}});
  EXPECT_THAT(device.played, testing::Not(testing::Contains("but2")));
  play();
  taps({"zoom1"});
  enter("1");
  EXPECT_TRUE(object("N1").glow.has_value());
  enter("1");
  EXPECT_EQ(framesOf(6), (std::vector<int>{1, 1, 1, 2, 2, 2}));
  EXPECT_FALSE(object("N1").glow);
}

TEST_F(Puzzles, ATappedDialPassesOverTheValuesOfTheOthersUpToItsLast) {
  place(DistinctDialLock{{3, 5, 2, 4}}, boxes("N", 1, 4, "data-length='6'"));
  // In "3142" N3 goes to 2, N1 passes over that to 3, N4 passes over both to 4, and N2 passes over
  // 2, 3 and 4 to 5.
  attempt({{"3142", true}, {"1234", false}, {"4321", false}});
  play();
  taps({"main2", "main1", "zoom1"});
  enter("3");
  EXPECT_EQ(framesOf(4), (std::vector<int>{1, 1, 2, 1}));  // untouched dials may agree
  enter("1");
  EXPECT_EQ(framesOf(4), (std::vector<int>{3, 1, 2, 1}));
  // On its last frame a dial stays, and the one tapped below it may join it there.
  enter("1111");
  // N1 is on its last frame, 6. N4 passes over the 2 of N3 and goes 3, 4, 5, and its fourth tap
  // takes it to 6 beside N1.
  enter("4444");
  EXPECT_EQ(framesOf(4), (std::vector<int>{6, 1, 2, 6}));
  EXPECT_THAT(device.played, testing::Contains("but2"));
}

// Kept dials stand where they were left for as long as the game goes on, and start over once one has
// gone past its answer, which a dial that never wraps could not reach again.
TEST_F(Puzzles, KeptDialsStartOverOnlyWhenTheirAnswerIsOutOfReach) {
  const Shared<std::vector<int>> kept{"parr1", {1, 1, 1, 1}};
  definition.shared = {kept};
  place(CycleLock{.targets = {2, 3}, .keeps = kept}, boxes("N", 1, 2, "data-length='4'"));
  play();
  taps({"main2", "main1", "zoom1", "N2", "backbtn", "zoom1"});
  EXPECT_EQ(framesOf(2), (std::vector<int>{1, 2}));
  // N1 goes to 3, past its target 2. The next showing resets both dials, including N2, which was
  // still within reach of its answer.
  taps({"N1", "N1", "backbtn", "zoom1"});
  EXPECT_EQ(framesOf(2), (std::vector<int>{1, 1}));
  EXPECT_EQ(game().shared()[kept], (std::vector<int>{1, 1, 1, 1}));
  taps({"N1", "N2", "setbtn", "bck_btn"});  // a new entry to the game forgets them
  EXPECT_EQ(framesOf(2), (std::vector<int>{1, 1}));
  // N1 is left on its target 2 and must still be there on return, or the two steps of N2 to 3
  // would not solve.
  taps({"N1", "backbtn", "zoom1", "N2", "N2"});
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, APuzzleThatReplaysStartsAfreshOnceSolvedAndIsSolvedAgain) {
  place(FreeSwap{.start = {1, 2}, .targets = {2, 1}}, boxes("N", 1, 2, "data-length='2'"));
  // place() has already stored the puzzle, so it is changed where it lies, and that has to happen
  // before play().
  auto& puzzle = std::get<Puzzle>(definition.clips[0].kinds[0]);
  puzzle.replays = true;
  puzzle.starts = {set(opened(1))};
  play();
  taps({"main2", "main1", "zoom1", "N1", "N2"});
  EXPECT_TRUE(isSet(solved(1)) && isSet(opened(1)));
  // opened(1) marks that the opening ran. It is cleared here so that a second solve can be seen to
  // set it again, while solved(1) stays set.
  game().data().set(opened(1), false);
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(object("lock").frame(), 1);
  EXPECT_EQ(framesOf(2), (std::vector<int>{1, 2}));
  taps({"N1", "N2"});
  EXPECT_TRUE(isSet(opened(1)));
}

// Covers taken stay away while the player moves about, and only entering "game" brings them back.
TEST_F(Puzzles, CoversStayTakenUntilTheGameStartsOverAndTheLastOpensTheLid) {
  const Shared<std::vector<int>> taken{"parr", {}};
  definition.shared = {taken};
  views["zoom1"] += clip("box", 5, boxes("o", 1, 3) + boxes("n", 1, 3, "data-length='2'") + box("mc"));
  definition.clips = {
      {"zoom1",
       "box",
       {Puzzle{.kind = UncoverPanel{.covers = 3, .keeps = taken}, .needs = {}, .sets = clue(2), .last = 3},
        CluePanel{.flag = opened(1), .form = CluePanel::Form::MarksTapped, .last = 5}}}};
  // One character per place: "o" while its cover is there, otherwise the frame of the face
  // beneath. "o22" means that covers 2 and 3 are gone.
  const auto shown = [&] {
    std::string faces;
    for (int number = 1; number <= 3; ++number) {
      const std::string at = std::to_string(number);
      faces += object("o" + at).visible ? 'o' : char('0' + object("n" + at).frame());
    }
    return faces;
  };
  play();
  taps({"zoom1"});
  taps({"o2", "o3"});
  EXPECT_EQ(shown(), "o22");
  EXPECT_EQ(device.played.back(), "but2");
  EXPECT_FALSE(object("o1").handCursor);
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(shown(), "o22");
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(shown(), "ooo");
  EXPECT_TRUE(game().shared()[taken].empty());

  taps({"o3", "o1"});
  // tap() shows the moment of the last cover: the clue is already set while the lid has not moved
  // off frame 1.
  tap("o2");
  EXPECT_TRUE(isSet(clue(2))) << "the last cover marks the clue at once";
  EXPECT_EQ(object("box").frame(), 1);
  finger().settle();
  EXPECT_EQ(object("box").frame(), 3);
  EXPECT_FALSE(isSet(opened(1)));
  // The second entry of the clip takes over on frame 3, where the first one ends, and carries the
  // box on to frame 5.
  taps({"mc"});
  finger().settle();
  EXPECT_TRUE(isSet(opened(1)));
  EXPECT_EQ(object("box").frame(), 5);
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(object("box").frame(), 5) << "an open box never closes again";
}

// The ring turns its pieces and its empty places together; a piece moves only straight across into an
// empty place.
TEST_F(Puzzles, AWheelMovesPiecesOnlyIntoTheEmptyPlaceFacingThem) {
  views["zoom1"] +=
      clip("wheel", 2, boxes("M", 1, 3, "data-length='4'") + boxes("N", 1, 3, "data-length='4'") + box("B"));
  definition.clips = {{"zoom1",
                       "wheel",
                       {Puzzle{.kind = WheelSortPuzzle{.targets = {2, 3, 1}, .empty = 4},
                               .needs = {},
                               .sets = opened(1),
                               .last = 2,
                               .starts = {goTo("main2")}}}}};
  const auto frames = [&](char prefix) {
    std::vector<int> all;
    for (int number = 1; number <= 3; ++number)
      all.push_back(object(prefix + std::to_string(number)).frame());
    return all;
  };
  using Frames = std::vector<int>;
  play();
  taps({"zoom1"});
  EXPECT_EQ(frames('M'), (Frames{1, 2, 3}));
  EXPECT_EQ(frames('N'), (Frames{4, 4, 4}));
  // N1 is empty, so tapping it first does nothing. M1 then gives piece 1 to the slot and keeps
  // frame 4, the empty one.
  taps({"N1", "M1"});
  EXPECT_EQ(frames('M'), (Frames{4, 2, 3}));
  EXPECT_EQ(frames('N'), (Frames{1, 4, 4})) << "a tap on an empty slot moves nothing";
  EXPECT_FALSE(object("M1").handCursor);
  taps({"B"});
  EXPECT_EQ(frames('M'), (Frames{3, 4, 2})) << "the last place's piece comes round to the first";
  taps({"N1", "M1"});
  EXPECT_EQ(frames('M'), (Frames{3, 4, 2})) << "nothing moves into a full place or slot";
  EXPECT_EQ(frames('N'), (Frames{1, 4, 4}));
  // Two more turns complete the round and bring the empty place back to the first position, so the
  // piece in N1 can return to the ring.
  taps({"B", "B", "N1"});
  EXPECT_EQ(frames('M'), (Frames{1, 2, 3}));
  EXPECT_EQ(frames('N'), (Frames{4, 4, 4}));

  taps({"M2", "backbtn", "zoom1"});
  EXPECT_EQ(frames('N'), (Frames{4, 4, 4})) << "an arrangement is not kept";

  // Piece 2 waits in its slot for a full round of three turns and goes back to the ring. Two more
  // turns make the ring 2, 3, 1, which is the order the slots want.
  taps({"M2", "B", "B", "B", "N2", "B", "B"});
  EXPECT_EQ(frames('M'), (Frames{2, 3, 1}));
  taps({"M1", "M2"});
  EXPECT_FALSE(isSet(opened(1)));
  tap("M3");
  EXPECT_TRUE(isSet(opened(1)));
  finger().settle();
  EXPECT_EQ(label(), "main2");
  taps({"main1", "zoom1"});
  EXPECT_EQ(object("wheel").frame(), 2);
}

}  // namespace
}  // namespace level
