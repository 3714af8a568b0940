// Amberwood: a forest clearing at golden hour, left through the last of four gates.
//
//   main1 glade -gate- main2 fern hollow -door- main3 orchard well -gate- main4 birch path -door-
//   main5 standing stones -dials- main6 old oak -gate- main7 woodcutter's hut - main8 camp
//   - main9 fire and the last gate - main10 lake shore

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

Rule use(int item, std::string at, std::string target, std::optional<int> hitArea = {}) {
  return {
      .item = item, .at = std::move(at), .target = std::move(target), .sets = hit(item), .hitArea = hitArea};
}

std::vector<Rule> rules() {
  std::vector<Rule> rules;
  for (int mushroom = 1; mushroom <= 4; ++mushroom) rules.push_back(use(mushroom, "main1", "mash", 1));
  Rule apple = use(5, "main1", "app", 2);
  apple.then = {play("pat")};
  rules.push_back(apple);
  rules.push_back(use(6, "main1", "gate1", 3));
  rules.push_back({.item = 7,
                   .at = "main3",
                   .target = "tree",
                   .sets = hit(7),
                   .hitArea = 1,
                   .count = 5,
                   .consumes = Rule::Consumes::Stack});
  rules.push_back(use(8, "main3", "leaf", 4));
  rules.push_back(use(10, "main3", "well", 2));
  rules.push_back(use(9, "main3", "well", 2));
  rules.push_back(use(11, "main3", "gate2", 3));
  rules.push_back(use(14, "main6", "soil", 1));
  rules.push_back(use(15, "main6", "gate3", 2));
  rules.push_back(use(23, "main8", "self"));
  rules.push_back(use(24, "main9", "fire", 1));
  rules.push_back(use(26, "main9", "gate4", 2));
  rules.push_back(use(20, "main10", "jug", 1));
  rules.push_back(use(27, "main10", "lake", 2));
  for (int ball = 16; ball <= 19; ++ball) rules.push_back(use(ball, "zoom8", "box"));
  rules.push_back(use(13, "iner1", "stick"));
  rules.push_back(use(25, "iner3", "pipe"));
  return rules;
}

// A bubble stays up about four seconds, and gives the input back after the first.
Hint bubble(std::string clip = "tx") {
  return {.clip = std::move(clip), .last = 75, .inputOn = 25};
}

// The standing stones' six dials, in the scene and in its close-up.
CycleLock stoneDials() {
  return {{4, 2, 5, 6, 3, 8}};
}

std::vector<PlacedClip> clips() {
  return {
      {titlePage, "more_btn", {PromoLink{"links.makerSite"}}},
      {"end", "tiles", {PromoEndPanel{}}},

      // The glade: the mushroom ring that turns into a lock, the hedgehog on its leaves, the hedge gate.
      {"main1",
       "mash",
       {AssemblyTarget{.sockets = {{"m1", hit(1)}, {"m2", hit(2)}, {"m3", hit(3)}, {"m4", hit(4)}},
                       .last = 2},
        Puzzle{
            .kind = SequenceLock{4, {4, 1, 2, 1, 2, 3, 4, 3}}, .needs = {}, .sets = opened(1), .last = 20}}},
      {"main1", "app", {ItemTarget{.flag = hit(5), .hint = bubble()}}},
      {"main1", "pat", {Reveal{.watches = {hit(5)}, .last = 13}}},
      {"main1", "gate1", {ItemTarget{.flag = hit(6), .last = 15, .hint = bubble()}}},

      // The fern hollow: the door of eight signs in the rock, a lamp lit for each right press in a row. The
      // other order locks are longer than their buttons are many, and lamps that count only to the buttons
      // would all be lit before the code is in, so those show a press only by the button's dip.
      {"main2",
       "door",
       {Puzzle{.kind =
                   SequenceLock{
                       .buttons = 8, .code = {4, 5, 3, 6, 1, 8, 2, 7}, .lamps = PressLamps{.prefix = "l"}},
               .needs = {},
               .sets = opened(2),
               .last = 20}}},

      // The orchard: the apple tree, the burdock, the well and the stone arch.
      {"main3", "tree", {ItemTarget{.flag = hit(7), .last = 18, .hint = bubble()}}},
      {"main3", "leaf", {ItemTarget{.flag = hit(8), .hint = bubble()}}},
      {"main3",
       "well",
       {ItemTarget{.flag = hit(10), .last = 2, .hint = bubble()},
        ItemTarget{.flag = hit(9), .last = 10, .hint = bubble("tx2")}}},
      {"main3", "gate2", {ItemTarget{.flag = hit(11), .last = 15, .hint = bubble()}}},
      {"main3", "chest", untilTaken(solved(1), 8)},
      {"main3", "zoom2", {HotSpotHide{{solved(1)}}}},
      {"zoom1", "lock", {Puzzle{.kind = CycleLock{{6, 4, 7, 2}}, .needs = {clue(1)}, .sets = solved(1)}}},

      // The birch path: the door of feather and cone.
      {"main4",
       "door",
       {Puzzle{.kind = SequenceLock{2, {1, 1, 2, 1, 2, 2}}, .needs = {}, .sets = opened(3), .last = 15}}},

      // The standing stones: the dial gate, its close-up, and the stump whose pegs wake the caterpillar.
      {"main5", "stones", {Puzzle{.kind = stoneDials(), .needs = {clue(2)}, .sets = solved(2), .last = 15}}},
      {"zoom3",
       "lock",
       {Puzzle{.kind = stoneDials(), .needs = {clue(2)}, .sets = solved(2), .then = {goTo("main5")}}}},
      {"zoom14",
       "lock",
       {Puzzle{.kind = SequenceLock{6, {2, 6, 3, 4, 1, 3, 6, 5}},
               .needs = {},
               .sets = opened(4),
               .starts = {play("worm"), play("b1"), play("b2")},
               .then = {set(clue(2))}}}},
      {"main5", "caterpillar", {Reveal{.watches = {opened(4)}}}},
      {"zoom14", "worm", {Reveal{.watches = {opened(4)}, .last = 10}}},
      {"zoom14", "b1", {Reveal{.watches = {opened(4)}, .last = 10}}},
      {"zoom14", "b2", {Reveal{.watches = {opened(4)}, .last = 3}}},

      // The old oak: the dug soil, the iron gate, the stone box of tiles.
      {"main6", "stoneBox", holderAfar(opened(9), 13)},
      {"main6", "soil", {ItemTarget{.flag = hit(14), .hint = bubble()}}},
      {"main6", "gate3", {ItemTarget{.flag = hit(15), .last = 15, .hint = bubble()}}},
      {"zoom4", "lock", {Puzzle{.kind = CycleLock{{3, 2, 3, 2, 3, 2}}, .needs = {}, .sets = opened(9)}}},
      {"iner1", "stick", {ItemTarget{.flag = hit(13), .hint = bubble()}}},

      // The woodcutter's hut: a dresser of two drawers and a fish box.
      {"main7", "leftDrawer", holderAfar(opened(6), 18)},
      {"main7", "rightDrawer", holderAfar(opened(7), 19)},
      {"main7", "fishBox", untilTaken(solved(4), 21)},
      {"zoom5", "drawer", {Drawer{.flag = opened(6), .last = 10}}},
      {"zoom11", "drawer", {Drawer{.flag = opened(7), .last = 10}}},
      {"zoom12", "lock", {Puzzle{.kind = CycleLock{{7, 6, 4, 2}}, .needs = {clue(4)}, .sets = solved(4)}}},

      // The camp: the trunk, the map case and the cairn box. "self" is the trunk.
      {"main8", "mapCase", {Reveal{.watches = {opened(8)}}}},
      {"main8", "cairnBox", untilTaken(solved(5), 17)},
      {"main8", "self", {ItemTarget{.flag = hit(23), .hint = bubble()}}},
      {"zoom6", "drawer", {Drawer{.flag = opened(8), .then = {set(clue(3))}}}},
      {"zoom7", "lock", {Puzzle{.kind = CycleLock{{5, 7, 2, 4}}, .needs = {clue(5)}, .sets = solved(5)}}},
      {"iner2",
       "lock",
       {Puzzle{.kind = CycleLock{{5, 6, 7, 2, 3, 4}}, .needs = {clue(3)}, .sets = solved(3)}}},

      // The fire and the last gate.
      {"main9", "fire", {ItemTarget{.flag = hit(24), .hint = bubble()}}},
      {"main9", "gate4", {LevelExit{LevelExit::Form::Item, {hit(26)}, 80}}},

      // The lake shore: the spring, the lake and the ball box on the jetty.
      {"main10", "jug", {ItemTarget{.flag = hit(20), .last = 10, .hint = bubble()}}},
      {"main10", "lake", {ItemTarget{.flag = hit(27), .last = 20, .hint = bubble()}}},
      {"main10", "ballAfar1", {Reveal{.watches = {hit(16)}}}},
      {"main10", "ballAfar2", {Reveal{.watches = {hit(17)}}}},
      {"main10", "ballAfar3", {Reveal{.watches = {hit(18)}}}},
      {"main10", "ballAfar4", {Reveal{.watches = {hit(19)}}}},
      {"zoom8",
       "box",
       {AssemblyTarget{.sockets = {{"b1", hit(16)}, {"b2", hit(17)}, {"b3", hit(18)}, {"b4", hit(19)}},
                       .last = 5}}},
      {"iner3", "pipe", {ItemTarget{.flag = hit(25), .hint = bubble()}}},
  };
}

}  // namespace

Definition level07() {
  return {
      .number = 7,
      .store = "escape7",
      .moreGamesLink = true,
      .playAgain = true,
      .flags = {{solved, 1, 5}, {taken, 1, 27}, {taken, 71, 74}, {hit, 1, 27}, {clue, 1, 5}, {opened, 1, 10}},
      .items = {{1, "Mashroom"},
                {2, "Mashroom"},
                {3, "Mashroom"},
                {4, "Mashroom"},
                {5, "Apple"},
                {6, "Key"},
                {.id = 7, .name = "Apple", .stackable = true, .morePickups = {71, 74}},
                {8, "Knife"},
                {9, "Magnet"},
                {10, "Leaf"},
                {11, "Key"},
                {.id = 12, .name = "Stick", .view = "iner1", .spentBy = {taken(14)}},
                {13, "Shovel Head"},
                {14, "Shovel"},
                {15, "Key"},
                {16, "Ball"},
                {17, "Ball"},
                {18, "Ball"},
                {19, "Ball"},
                {20, "Flask"},
                {.id = 21, .name = "Diving Cylinder", .view = "iner3", .spentBy = {taken(27)}},
                // It leaves once its Ball is taken, not at the solve, so that the Ball cannot be lost.
                {.id = 22, .name = "Wallet", .view = "iner2", .spentBy = {taken(16)}},
                {23, "Key"},
                {24, "Flask with Water"},
                {25, "Goggle"},
                {26, "Key"},
                {27, "Oxygen Masks"}},
      .views = mapOf({.scenes = 10,
                      .clues = {{9, {clue(4), clue(5)}}},
                      .closeUps = {{"zoom1", "main3"},
                                   {"zoom2", "main3", {clue(1)}},
                                   {"zoom3", "main5"},
                                   {"zoom4", "main6"},
                                   {"zoom5", "main7"},
                                   {"zoom6", "main8"},
                                   {"zoom7", "main8"},
                                   {"zoom8", "main10"},
                                   {"zoom9", "main4"},
                                   {"zoom10", "main6"},
                                   {"zoom11", "main7"},
                                   {"zoom12", "main7"},
                                   {"zoom13", "main9"},
                                   {"zoom14", "main5"},
                                   {"zoom15", "main6"},
                                   {"iner1"},
                                   {"iner2"},
                                   {"iner3"}}}),
      .rules = rules(),
      .clips = clips(),
      .pages = {.end = PromoEndPanel::art},
  };
}

}  // namespace levels
