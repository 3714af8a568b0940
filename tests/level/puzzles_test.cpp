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
