/*
 * Checks what a level gets from ClipTemplate88 when almost nothing else is defined. The fixture
 * clears its flags and views and lets the template fill them, then the tests play the level. They
 * cover the size of each flag family, where close-ups lead back to, and the puzzle values that
 * live in the game's shared store.
 */
#include "level/drag_form.h"

#include "tests/level/workshop.h"

namespace level {
namespace {

const Shared<std::vector<int>> tiles = PuzzleState::list(1);

class DragForm : public Workshop {
 protected:
  DragForm() {
    views = {{"main1", box("main2") + box("zoom1") + box("object1")},
             {"main2", box("main1") + box("zoom2")},
             {"zoom1", box("backbtn")},
             {"zoom2", box("backbtn")},
             {"iner1", box("closeBtn1")}};
    // The template receives this definition as its argument, so both lists are emptied first and
    // what the tests find in them comes from the template.
    definition.flags = {};
    definition.views = {};
    definition = ClipTemplate88{.backs = {1, 2},
                                .inspectViews = 1,
                                .sets = {{"zoom2", {opened(12)}}},
                                .scenes = 2,
                                .puzzles = {.numbered = {{2, 5, 1}}}}
                     .definition(definition);
  }

  std::vector<int>& shared() { return game().shared()[tiles]; }
};

TEST_F(DragForm, EveryFamilyHasItsFixedSizeWhateverTheLevelUses) {
  const auto count = [](const DataTemplate& data) {
    std::size_t flags = 0;
    for (const FlagRange& range : data.flags()) flags += range.flags.size();
    return flags;
  };
  // The families add up as 60 hit, 65 taken, 25 clue, 25 solved and 15 opened. Asking for 20 opens
  // adds 5, and 65 hits another 5.
  EXPECT_EQ(count({}), 190u);
  EXPECT_EQ(count({.opens = 20}), 195u);
  EXPECT_EQ(count({.hits = 65, .opens = 20}), 200u);

  play();
  for (const Flag& flag : {opened(15), taken(65), hit(60), clue(25), solved(25)}) {
    game().data().set(flag);
    EXPECT_TRUE(isSet(flag)) << flag.name;
  }
  game().data().set(opened(16));
  EXPECT_FALSE(isSet(opened(16))) << "beyond the family";
  taps({"object1"});
  resume();
  EXPECT_TRUE(isSet(opened(15)) && isSet(taken(65)));
  EXPECT_EQ(definition.itemUse, ItemUse::Drag);
}

TEST_F(DragForm, EachCloseUpReturnsToItsSceneAndAViewSetsWhatItShows) {
  play();
  taps({"zoom1", "backbtn"});
  EXPECT_EQ(label(), "main1");
  taps({"main2", "zoom2"});
  EXPECT_TRUE(isSet(opened(12)));
  taps({"backbtn"});
  EXPECT_EQ(label(), "main2");
  EXPECT_EQ(definition.view("iner1")->back, "");
}

// Kept while the player moves about, started afresh whenever "game" is entered.
TEST_F(DragForm, PuzzlesShareValuesUntilTheGameIsEnteredAgain) {
  play();
  EXPECT_EQ(shared(), (std::vector<int>{2, 5, 1}));
  EXPECT_EQ(game().shared()[PuzzleState::counter()], 0);
  EXPECT_FALSE(game().shared()[PuzzleState::flag()]);
  EXPECT_TRUE(game().shared()[PuzzleState::list(0)].empty());
  // This writes through a reference into the game's own store, so the later reads see what the
  // puzzles would see.
  shared()[0] = 9;
  taps({"zoom1", "backbtn", "main2"});
  EXPECT_EQ(shared()[0], 9);
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(shared()[0], 2);
}

}  // namespace
}  // namespace level
