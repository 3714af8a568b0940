#include "tests/level/workshop.h"

namespace level {
namespace {

struct Attempt {
  std::string taps;  // a digit is that part; E and C are the keys
  bool solves;
};

class Puzzles : public Workshop {
 protected:
  void place(decltype(Puzzle::kind) kind, const std::string& parts) {
    views["zoom1"] += clip("lock", 5, parts);
    definition.clips = {
        {"zoom1", "lock", {Puzzle{.kind = std::move(kind), .needs = {clue(1)}, .sets = solved(1)}}}};
  }

  void enter(const std::string& parts) {
    for (const char part : parts) tap(std::isdigit(part) ? std::string{'N', part} : std::string{part});
  }

  // The first attempt is the plain answer, which must be refused until the clue has been seen.
  void attempt(const std::vector<Attempt>& attempts) {
    play();
    taps({"zoom1"});
    enter(attempts[0].taps);
    EXPECT_FALSE(isSet(solved(1)));
    enter("1");
    for (const auto& [parts, solves] : attempts) {
      play();
      taps({"main2", "main1", "zoom1"});
      enter(parts);
      EXPECT_EQ(isSet(solved(1)), solves) << parts;
      finger().settle();
      EXPECT_EQ(object("lock").frame(), solves ? 5 : 1) << parts;
    }
  }
};

TEST_F(Puzzles, AWrongPressIsNeverAFirstPress) {
  place(SequenceLock{4, {3, 2, 1}}, boxes("N", 1, 4));
  attempt({{"321", true}, {"3321", false}, {"33321", true}, {"3241", false}, {"4321", true}});
}

TEST_F(Puzzles, AButtonDimsForAMomentWhenPressed) {
  place(SequenceLock{2, {2, 1}}, boxes("N", 1, 2));
  play();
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
  attempt({{"305E", true},
           {"305", false},
           {"30E5E", true},
           {"1305E", false},
           {"1111305E", true},
           {"3055E", false},
           {"9C305E", true},
           {"98E", false}});
  EXPECT_EQ(object("txt").text(), "98");
}

TEST_F(Puzzles, DialsDoNotWrapAndAreDeadOnceSolved) {
  place(CycleLock{{2, 3}}, boxes("N", 1, 2, "data-length='3'"));
  attempt({{"122", true}, {"22221", true}, {"111122", false}, {"2121", true}});
  EXPECT_EQ(object("N1").frame(), 2);
}

// A knob steps on as well, if it has frames, but is not the answer: here the first stops short of it.
TEST_F(Puzzles, KnobsStepTheirDialsAndTheDialsAloneAreTheAnswer) {
  place(CycleLock{.targets = {3, 2}, .steps = "M"},
        box("N1", "data-length='2'") + box("N2") + clip("M1", 3) + clip("M2", 3));
  attempt({{"112", true}, {"12", false}, {"11112", true}, {"12211", false}});
}

TEST_F(Puzzles, LitLampsCountTheRightPressesInARow) {
  place(SequenceLock{.buttons = 3, .code = {3, 1, 2}, .lamps = PressLamps{"l"}},
        boxes("N", 1, 3) + clip("l1", 2) + clip("l2", 2) + clip("l3", 2));
  play();
  taps({"main2", "main1", "zoom1"});
  const auto lit = [this] {
    return std::vector{object("l1").frame(), object("l2").frame(), object("l3").frame()};
  };
  taps({"N3", "N1"});
  EXPECT_EQ(lit(), (std::vector{2, 2, 1}));
  taps({"N3"});
  EXPECT_EQ(lit(), (std::vector{1, 1, 1})) << "a wrong press puts them all out";
  taps({"N3", "backbtn", "zoom1"});
  EXPECT_EQ(lit(), (std::vector{1, 1, 1})) << "every showing starts them dark";
  taps({"N3", "N1"});
  tap("N2");
  EXPECT_EQ(lit(), (std::vector{2, 2, 2}));
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Puzzles, APlayedLampHoldsInputAndComesToRestDark) {
  place(SequenceLock{.buttons = 2, .code = {2, 1}, .lamps = PressLamps{"M", PressLamps::Played}},
        boxes("N", 1, 2) + clip("M1", 25) + clip("M2", 25));
  play();
  taps({"main2", "main1", "zoom1"});
  tap("N2");
  wait(100);
  EXPECT_TRUE(object("M2").playing());
  EXPECT_FALSE(canTap("N1"));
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
  tap("N1");
  EXPECT_EQ(device.played.back(), "but2");
  tap("N2");
  EXPECT_EQ(faces(), (std::vector{2, 2, 1, 1}));
  EXPECT_FALSE(canTap("N3")) << "both faces show, with input off";
  wait(500);
  EXPECT_EQ(faces(), (std::vector{1, 1, 1, 1}));
  taps({"N1", "N3"});
  const std::size_t sounds = device.played.size();
  taps({"N3"});
  EXPECT_EQ(device.played.size(), sounds) << "a found pair is dead";
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(faces(), (std::vector{1, 1, 1, 1})) << "only the answer is kept";
  taps({"N2", "N3", "N1", "N3"});
  EXPECT_FALSE(isSet(solved(1)));
  taps({"N4", "N2"});
  EXPECT_TRUE(isSet(solved(1)));
  finger().settle();
  EXPECT_EQ(object("lock").frame(), 5);
}

TEST_F(Puzzles, APieceSlidesOnlyIntoANeighbouringGap) {
  place(SwapPuzzle{.adj = {{2}, {1, 3}, {2}}, .final_array = {3, 1, 2}}, boxes("N", 1, 3, "data-length='3'"));
  attempt({{"21", true}, {"12", false}, {"13321", true}, {"23", false}});
}

TEST_F(Puzzles, LeavingDuringTheDelayKeepsTheAnswerAndPlaysNothing) {
  views["main1"] += box("object1") + clip("door", 5);
  views["zoom1"] += clip("lock", 5, box("N1")) + clip("door", 5);
  const Puzzle lock{.kind = SequenceLock{1, {1}},
                    .needs = {},
                    .sets = solved(1),
                    .removes = {1},
                    .starts = {level::play("door")},
                    .then = {set(clue(2))}};
  definition.clips = {{"zoom1", "lock", {lock}}};
  play();
  taps({"object1", "zoom1"});
  tap("N1");
  EXPECT_TRUE(slots().empty());
  taps({"backbtn"});
  EXPECT_FALSE(object("door").playing() || isSet(clue(2)));
  tap("zoom1");
  EXPECT_EQ(object("lock").frame(), 5);
  EXPECT_TRUE(isSet(clue(2)));
}

}  // namespace
}  // namespace level
