// The Moon Garden: a walled garden at twilight where the flowers glow and the hedges have thorns. Nine
// glow-stones carried through the thorn hedge light the moon plate, which opens the fountain's niche; the
// star tablets open the box of the spell book, whose page shows where the four flowers grow; the flowers
// raise the well's wheel, the wheel brings up the key, and so on down to the wand, the three eggs and the
// apple that the hedge keeper takes to let the player out. The escape is timed, and the keeper shows its
// score.
//
//   main3 orchard - main4 thorn hedge - main2 fountain court - main1 garden gate - (main3)
//                                                                  |
//                                                             main5 flower bed

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// The four flowers, each with its own place in the bed: the hit area over that place and its use.
struct Bloom {
  int item;
  int place;
};
constexpr Bloom blooms[] = {{3, 1}, {4, 2}, {6, 3}, {8, 4}};

// The three eggs, and how the nest remembers each once it is laid: a spare hit flag of the record, and the
// picture of that egg in the nest.
struct Laid {
  int item;
  int mark;
  const char* clip;
};
constexpr Laid eggs[] = {{2, 15, "eggblue"}, {5, 16, "eggrose"}, {13, 17, "egggold"}};

std::vector<Rule> rules() {
  std::vector<Rule> rules = {
      {.item = 11, .at = "zoom3", .target = "zm1", .sets = hit(1)},
      {.item = 1, .at = "zoom4", .target = "zm2", .sets = hit(2)},
      {.item = 12, .at = "main1", .target = "zm3", .sets = hit(3)},
      {.item = 10, .at = "main3", .target = "zm4", .sets = hit(4)},
      {.item = 7, .at = "main4", .target = "zm8", .sets = hit(8)},
      {.item = 14, .at = "main5", .target = "zm9", .sets = hit(9)},
  };
  // Any egg fills the first empty hollow of the nest, and then shows as itself in its own place there.
  for (const Laid& laid : eggs)
    for (int socket = 5; socket <= 7; ++socket)
      rules.push_back({.item = laid.item,
                       .at = "main3",
                       .target = "zm4",
                       .sets = hit(socket),
                       .then = {set(hit(laid.mark)), play(laid.clip)}});
  // The bed takes flowers only while its board is off.
  for (const Bloom& bloom : blooms)
    rules.push_back({.item = bloom.item,
                     .at = "main5",
                     .target = "zm10",
                     .sets = hit(10 + bloom.place),
                     .hitArea = bloom.place,
                     .needs = {opened(1)}});
  return rules;
}

std::vector<PlacedClip> clips() {
  return {
      // The clock over every view, and the score over the hedge once the keeper has stepped aside.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{.ranks = ScorePanel::Ranks::ByTime, .offer = false}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // The garden gate: the wicket to the fountain, the brambles over the two back paths, the well
      // that wants its wheel, the signpost.
      {"main1", "gate", {Drawer{.flag = opened(6), .last = 8}}},
      {"main1", "brambles", {Cover{opened(20), {"main3", "main5"}}}},
      // A breeze parts the loose runners a little as the gate comes into view: they give way to a hand.
      {"main1", "swayl", {Decor{.loops = 2}}},
      {"main1", "swayr", {Decor{.loops = 2}}},
      {"main1",
       "zm3",
       {ItemTarget{.flag = hit(3), .last = 2, .hint = Hint{}}, Drawer{.flag = opened(8), .last = 36}}},
      {"main1", "sign", {PromoLink{"links.level22Sibling"}}},

      // The fountain court: the moon plate and the niche it opens, the shed, the birdhouse, the urn.
      {"main2", "niche", {Reveal{.watches = {solved(2)}, .keeps = clue(5), .last = 16}}},
      {"main2", "shed", {Reveal{.watches = {hit(1)}}}},
      {"main2", "casket", {Reveal{.watches = {hit(2)}}}},
      {"main2", "birdhouse", {Drawer{.flag = opened(3), .last = 8}}},
      {"main2", "urn", {Drawer{.flag = opened(4), .last = 16}}},
      {"zoom1",
       "lock",
       {Puzzle{.kind = CycleLock{.targets = {9, 12}},
               .needs = {solved(1)},
               .sets = solved(2),
               .delay = 200,
               .last = 8,
               .starts = {goTo("main2")}}}},
      {"zoom3", "zm1", {ItemTarget{.flag = hit(1), .last = 46, .hint = Hint{}}}},
      {"zoom3", "casket", {Reveal{.watches = {hit(2)}}}},
      {"zoom4", "zm2", {ItemTarget{.flag = hit(2), .last = 46, .hint = Hint{}}}},

      // The orchard: the old stump that the wand wakes, the tool box, the star box on the tree.
      {"main3",
       "zm4",
       {ItemTarget{.flag = hit(4), .last = 31, .hint = Hint{}},
        AssemblyTarget{.sockets = socketRun(5, 7), .delay = 1000, .last = 53}}},
      {"main3", "toolbox", {Drawer{.flag = opened(2), .last = 8}}},
      {"main3", "eggblue", {Reveal{.watches = {hit(15)}, .last = 6}}},
      {"main3", "eggrose", {Reveal{.watches = {hit(16)}, .last = 6}}},
      {"main3", "egggold", {Reveal{.watches = {hit(17)}, .last = 6}}},
      {"main3", "starbox", {Reveal{.watches = {solved(5)}}}},
      {"zoom15",
       "box",
       {Drawer{.flag = opened(7), .last = 2}, Puzzle{.kind = CycleLock{.targets = {4, 2, 9, 8, 1}},
                                                     .needs = {clue(1), clue(2)},
                                                     .sets = solved(5),
                                                     .delay = 200,
                                                     .last = 16}}},

      // The thorn hedge: the glow-stones to carry through it, and its keeper in the arch.
      {"main4", "maze", {DragMaze{.sets = solved(1)}}},
      {"main4",
       "zm8",
       {LevelExit{.form = LevelExit::Form::Item,
                  .flags = {hit(8)},
                  .last = 70,
                  .hint = Hint{},
                  .then = {complete()}}}},

      // The flower bed under its board, the chest behind it, the misty hollow, the crate, the pumpkin.
      {"main5", "board", {Drawer{.flag = opened(1), .last = 10}}},
      {"main5",
       "zm10",
       {AssemblyTarget{.sockets = socketRun(11, 14), .delay = 300, .last = 12, .played = {play("chest")}}}},
      {"main5", "chest", {Reveal{.watches = {hit(11), hit(12), hit(13), hit(14)}, .last = 16}}},
      {"main5", "zm9", {ItemTarget{.flag = hit(9), .last = 20, .hint = Hint{}}}},
      {"main5", "crate", {Drawer{.flag = opened(5), .last = 8}}},
      {"main5", "pumpkin", {Drawer{.flag = opened(10), .last = 16}}},
  };
}

}  // namespace

Definition level22() {
  const ClipTemplate88 form{
      .backs = {2, 2, 2, 2},
      .inspectViews = 1,
      .sets = {{"zoom2", {clue(1)}}},
      .scenes = 5,
      .data = DataTemplate::timed(),
      .puzzles = PuzzleState::timed(),
  };
  return form.definition({
      .number = 22,
      .store = "escape22",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{1, "Key"},
                {2, "Egg"},
                {3, "Flower"},
                {4, "Flower"},
                {5, "Egg"},
                {6, "Flower"},
                {7, "Apple"},
                {8, "Flower"},
                {.id = 9, .name = "Book", .view = "iner1", .spentBy = {hit(11), hit(12), hit(13), hit(14)}},
                {10, "MagicStick"},
                {11, "Piler"},
                {12, "Wheel"},
                {13, "Egg"},
                {14, "Palmleaf"}},
      // The second star tablet stands by the hedge, the star box on the orchard's tree.
      .views = {{.label = "zoom7", .back = "main4", .sets = {clue(2)}}, {.label = "zoom15", .back = "main3"}},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; lids, doors and the well's wheel creak as they move.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
