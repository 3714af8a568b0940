// The Stormwood: a clearing in a wood under a stormy sky, fenced in, whose gate runs on the power of an
// old fuse hut. Dry leaves and a burning brand light the campfire, which frees a crowbar; a nut turns the
// rope reel; a roped bucket fishes a carved bird from the well, whose nest box holds the first code; a
// stick, a hook and a thread make a rod that lands a clock; eight fuses fill the hut's panel, and six
// switches, pressed in their order, open the gate. The escape is timed, and the gate shows its score.
//
//   main1 camp by the pond - main2 well and campfire - (the carved gate) main3 old oak - main4 ruin
//                                                                                         |
//                                              main6 fuse hut - (the hedge) - main5 storm gate

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

constexpr int Leaf = 19;
constexpr int Fuse = 20;

// The eight sockets of the fuse panel, which power the switches once all are filled.
Flags fuses() {
  Flags all;
  for (int use = 17; use <= 24; ++use) all.push_back(hit(use));
  return all;
}

std::vector<Rule> rules() {
  std::vector<Rule> all = {
      {.item = 5, .at = "main1", .target = "zm1", .sets = hit(1)},
      {.item = 15, .at = "main1", .target = "zm2", .sets = hit(2)},
      {.item = Leaf,
       .at = "main2",
       .target = "zm3",
       .sets = hit(3),
       .count = 10,
       .consumes = Rule::Consumes::Stack},
      {.item = 3, .at = "main2", .target = "zm3", .sets = hit(4)},
      {.item = 4, .at = "main2", .target = "zm5", .sets = hit(5)},
      {.item = 17, .at = "main2", .target = "zm6", .sets = hit(6)},
      {.item = 8, .at = "main3", .target = "zm7", .sets = hit(7)},
      {.item = 10, .at = "main3", .target = "zm8", .sets = hit(8)},
      {.item = 18, .at = "main5", .target = "zm9", .sets = hit(9), .then = {play("zm10")}},
      {.item = 14,
       .at = "main5",
       .target = "zm10",
       .sets = hit(10),
       .then = {play("zm100")},
       .needs = {hit(9)}},
      {.item = 7, .at = "main1", .target = "zm11", .sets = hit(11)},
      {.item = 1, .at = "iner1", .target = "zm12", .sets = hit(12)},
      {.item = 16, .at = "iner1", .target = "zm12", .sets = hit(13)},
      {.item = 6, .at = "iner2", .target = "zm14", .sets = hit(14)},
      {.item = 13, .at = "iner3", .target = "zm15", .sets = hit(15)},
      {.item = 12, .at = "iner3", .target = "zm15", .sets = hit(16)},
  };
  addSocketRules(all, Fuse, "main6", "zm17", 17, 24);
  return all;
}

// A switch of the hut's box, powered by the full panel. Each press that the box takes throws the lever
// drawn over it, `lever`, down and back up.
SharedSequenceLock powered(std::vector<int> accepts, std::string lever = {}, bool latches = false) {
  Actions then;
  if (!lever.empty()) then.push_back(play(std::move(lever)));
  return {.power = fuses(), .accepts = std::move(accepts), .latches = latches, .then = std::move(then)};
}

// The lever over a switch: it stands up, lit, once the panel is full, and is played by a taken press.
PlacedClip lever(const char* name) {
  return {"zoom10", name, {Reveal{.watches = fuses(), .last = 8}}};
}

std::vector<PlacedClip> clips() {
  return {
      // The clock over every view, and the score over the storm gate once it has opened.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{.ranks = ScorePanel::Ranks::ByTime, .offer = false}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // The camp by the pond: the nailed crate, the pond, the nest box on the birch, the stump, the woodpile.
      {"main1", "zm1", {ItemTarget{.flag = hit(1), .last = 16, .hint = Hint{}}}},
      {"main1", "zm2", {ItemTarget{.flag = hit(2), .last = 20, .hint = Hint{}}}},
      {"main1", "zm11", {ItemTarget{.flag = hit(11), .last = 11, .hint = Hint{}}}},
      {"main1", "zoom4", {HotSpotHide{{taken(1), taken(2), taken(3), taken(36)}}}},
      {"main1", "zoom5", {HotSpotHide{{taken(11), taken(31)}}}},
      {"main1", "stumpAfar", {Reveal{.watches = {taken(1), taken(2), taken(3)}, .last = 2}}},
      {"main1", "chestAfar", holderAfar(opened(2), 11)},
      {"zoom4", "holder", {PickupHolder{}}},
      {"zoom4", "tin", {drawer(1)}},
      {"zoom5", "chest", {Drawer{.flag = opened(2), .last = 11}}},

      // The well and the campfire: the leaves, the fire, the rope reel, the well, the carved gate, the cairn.
      {"main2",
       "zm3",
       {ItemTarget{.flag = hit(3), .last = 8, .hint = Hint{}},
        ItemTarget{.flag = hit(4), .last = 30, .hint = Hint{.clip = "tx2"}}}},
      {"main2", "zm5", {ItemTarget{.flag = hit(5), .last = 24, .hint = Hint{}}}},
      {"main2", "zm6", {ItemTarget{.flag = hit(6), .last = 26, .hint = Hint{}}}},
      {"main2", "gateAfar", {Reveal{.watches = {solved(1)}, .last = 2}}},
      {"main2", "cairnAfar", holderAfar(opened(3), 34)},
      {"zoom6", "shutter", {Drawer{.flag = opened(6), .form = Drawer::Form::Flip, .last = 6}}},
      {"zoom6",
       "gate",
       {Puzzle{.kind = SequenceLock{.buttons = 8, .code = {1, 2, 3, 4, 5, 6, 4}, .lamps = PressLamps{"L"}},
               .needs = {opened(6)},
               .sets = solved(1),
               .delay = 200,
               .last = 15}}},
      {"zoom7",
       "cairn",
       {Drawer{.flag = opened(3), .last = 2}, Switch{.flag = opened(8), .needs = {taken(34)}, .last = 3}}},

      // The old oak: the clock post, the strongbox in its roots, the hollow.
      {"main3", "zm7", {ItemTarget{.flag = hit(7), .last = 11, .hint = Hint{}}}},
      {"main3",
       "zm8",
       {ItemTarget{.flag = hit(8), .last = 13, .hint = Hint{}}, Reveal{.watches = {solved(4)}, .last = 24}}},
      {"main3", "zoom8", {HotSpotHide{{taken(35), opened(9)}}}},
      {"main3", "hollowAfar", holderAfar(opened(4), 35)},
      {"zoom3",
       "dials",
       {Puzzle{.kind = DistinctDialLock{{3, 5, 2, 4}},
               .needs = {},
               .sets = solved(4),
               .last = 2,
               .starts = {goTo("main3")}}}},
      {"zoom8",
       "hollow",
       {Drawer{.flag = opened(4), .last = 2}, Switch{.flag = opened(9), .needs = {taken(35)}, .last = 3}}},

      // The ruin: the bird box with its four dials, the tile board and the lamp panel beside it.
      {"main4", "lockbox", {Reveal{.watches = {solved(2)}, .last = 2}}},
      {"main4", "slabAfar", {Reveal{.watches = {solved(3)}, .last = 2}}},
      {"zoom2",
       "lock",
       {Puzzle{.kind = CycleLock{{5, 8, 3, 9}},
               .needs = {clue(1)},
               .sets = solved(2),
               .last = 2,
               .starts = {goTo("main4")}}}},
      {"zoom9",
       "board",
       {Puzzle{.kind = FreeSwap{.start = {2, 1, 2, 1, 2, 1}, .targets = {1, 1, 1, 2, 2, 2}},
               .needs = {},
               .sets = solved(3),
               .delay = 800,
               .last = 2,
               .savesLate = true}}},
      {"zoom9", "codePanel", {Reveal{.watches = {solved(3)}, .last = 2}}},

      // The storm gate: the hive, the shell shrine with its bees, the hedge, the gate itself.
      {"main5", "zm9", {ItemTarget{.flag = hit(9), .last = 8, .hint = Hint{}}}},
      {"main5",
       "zm10",
       {Reveal{.watches = {hit(9)}, .last = 2}, ItemTarget{.flag = hit(10), .last = 33, .hint = Hint{}}}},
      {"main5", "zm100", {Reveal{.watches = {hit(10)}, .last = 45}}},
      {"main5",
       "gate",
       {LevelExit{.form = LevelExit::Form::Shown, .flags = {opened(10)}, .last = 40, .then = {complete()}}}},

      // The fuse hut: the panel of eight sockets, the switch box, the promotion boards on the hut.
      {"main6",
       "zm17",
       {AssemblyTarget{.sockets = socketRun(17, 24), .delay = 200, .last = 2, .hint = Hint{}}}},
      {"main6", "boxAfar", {Reveal{.watches = fuses(), .last = 2}}},
      {"main6", "hutWindow", {Reveal{.watches = fuses(), .last = 2}}},
      {"main6", "sign1", {PromoLink{"links.level21Sibling1"}}},
      {"main6", "sign2", {PromoLink{"links.level21Sibling2"}}},
      {"main6", "sign3", {PromoLink{"links.level21Sibling3"}}},
      {"zoom10", "A", {powered({1, 2}, "throwA")}},
      {"zoom10", "B1", {powered({3, 4, 5}, {}, true)}},
      {"zoom10", "B2", {powered({3, 4, 5}, "throwB2")}},
      {"zoom10", "B3", {powered({3, 4, 5}, "throwB3")}},
      {"zoom10", "C", {powered({6}, "throwC")}},
      lever("throwA"),
      lever("throwB2"),
      lever("throwB3"),
      lever("throwC"),
      lever("throwD"),
      {"zoom10",
       "D",
       {SharedSequenceLock{.power = fuses(),
                           .accepts = {7},
                           .then = {set(opened(10)), goTo("main5")},
                           .done = {opened(10)}}}},

      // The stick that becomes a rod, the bucket that takes a rope, the box of two buttons.
      {"iner1",
       "zm12",
       {ItemTarget{.flag = hit(12), .last = 2, .hint = Hint{}},
        ItemTarget{.flag = hit(13), .last = 11, .hint = Hint{.clip = "tx2"}}}},
      {"iner2", "zm14", {ItemTarget{.flag = hit(14), .last = 8, .hint = Hint{}}}},
      {"iner3",
       "zm15",
       {AssemblyTarget{.sockets = {{"s1", hit(15)}, {"s2", hit(16)}}, .delay = 200, .last = 2},
        lockInPlace(SequenceLock{.buttons = 2, .code = {1, 2, 1, 1, 2, 1}}, {}, 6, 6)}},
  };
}

}  // namespace

Definition level21() {
  const ClipTemplate88 form{
      .backs = {1, 4, 3, 1, 1, 2, 2, 3, 4, 6},
      .inspectViews = 3,
      .sets = {{"zoom1", {clue(1)}}},
      .scenes = 6,
      .data = DataTemplate::timed(),
      .puzzles = PuzzleState::timed(),
  };
  return form.definition({
      .number = 21,
      .store = "escape21",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{1, "Hook"},
                {.id = 2, .name = "Bucket", .view = "iner2", .spentBy = {taken(17)}},
                {3, "Woodfire"},
                {4, "Nut"},
                {5, "Crowbar"},
                {6, "Rope"},
                {7, "Bird"},
                {8, "Clock"},
                {.id = 9, .name = "Box", .view = "iner3", .spentBy = {taken(18)}},
                {10, "Key"},
                {.id = 11, .name = "Wood", .view = "iner1", .spentBy = {taken(15)}},
                {12, "Button"},
                {13, "Button"},
                {14, "Seashell"},
                {15, "Wood"},
                {16, "Thread"},
                {17, "Bucket"},
                {18, "Cloth"},
                {.id = Leaf, .name = "Leaf", .morePickups = {21, 29}},
                {.id = Fuse, .name = "Fuse", .morePickups = {30, 36}}},
      .views = {},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; lids, drawers and the switches clack as they move.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .shared = {SharedSequenceLock::steps()},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
