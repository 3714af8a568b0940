// Bluebell Hollow: a woodland garden late on a spring morning, left by a door in the old wall that takes
// three diamonds.
//
//                      main8 old oak - main7 brook
//                                        |
//                 main4 boulder        main2 hut glade
//                     |                  |      \ (through the hut)
//   main10 lookout - main9 ruin - main3 deer clearing
//                                        |
//              main5 glasshouse - main1 garden - main6 beehives

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A flower that the knife cuts in its close-up.
ItemTarget flower(int cut) {
  // The number passed in must be one of the hit flags 21 to 24, and the same one that the Knife's
  // rule sets for that clip. For example, flower(21) sits on "flow1" in zoom4, where the rule for
  // item 13 sets hit(21). A mismatch would leave the flower uncut after the knife was used, or tie
  // it to another bed. The end point of 20 is fixed here, so "flow3", which ends at 15, is written
  // out in full in the clip table instead of calling this.
  return {.flag = hit(cut), .last = 20, .hint = Hint{}};
}

// A bed of flowers seen from afar, one of them cut once the knife has been at it.
std::vector<Kind> cutAfar(int cut) {
  // This only watches the flag and never sets it; the cut itself is made in the close-up. So the
  // number must match the one given to that bed's close-up: "tulipsAfar" in main1 uses 21, as does
  // "flow1" in zoom4, whose way back is main1. The other pairs are 22 for main2 and zoom7, 23 for
  // main3 and zoom11, and 24 for main4 and zoom12. The result is already a list of kinds, so it
  // stands alone in a clip entry, whereas flower() gives a single kind and needs braces around it.
  return {Reveal{.watches = {hit(cut)}}};
}

}  // namespace

// The same number means different things in different flag families: taken(21) and taken(22) are
// extra Diamonds, while hit(21) to hit(24) are cut flowers. The door in main3 needs three
// Diamonds, which are pickups 17, 21 and 22, and its rule sets hit(17) for the LevelExit. The Rope
// and the Magnet are joined in the view "iner1", where item 11 on "mag" sets hit(11). The joined
// piece is item 18, and taken(18) is what spends the Magnet. Item 18 then works on the well, so
// the well cannot be served by the Rope or the Magnet alone.
Definition level06() {
  // Five rules use this, all for the Knife: "leaf" in main2 and the flowers in zoom4, zoom7,
  // zoom11 and zoom12. One Knife has to serve all five places in whatever order the player reaches
  // them, so no single cut may use it up. Its spentBy list names the same five flags, hit(13) and
  // hit(21) to hit(24), and decides when it is finished with. A further thing to cut needs both a
  // rule with this value and its flag in that list, or the Knife could go while there was still
  // work for it.
  constexpr auto keep = Rule::Consumes::None;
  // The flower order is kept by the needs of the pot's rules, not by the pot clip. Flower 7 needs
  // opened(2), set by the view zoom9; 8 needs hit(7), 6 needs hit(8) and 9 needs hit(6). Trying 8
  // first fails, as hit(7) is not yet set. All five pot rules share hit area 4, so the item in
  // hand picks the rule. The sockets f4, f3, f2, f1 are listed in that same order. In main2,
  // "house" runs to 2 for the Flute and on to 60 once zoom5 sets solved(1), which is why that lock
  // sends the player back there.
  return {
      .number = 6,
      .store = "escape6",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .flags = {{solved, 1, 4},
                {taken, 1, 18},
                {taken, 21, 22},
                {hit, 1, 18},
                {hit, 21, 24},
                {clue, 1, 4},
                {opened, 1, 5}},
      .items = {{1, "Shovel"},
                {2, "Worm"},
                {3, "Crystal"},
                {4, "Pot with Liquid"},
                {5, "Key"},
                {6, "Flower"},
                {7, "Flower"},
                {8, "Flower"},
                {9, "Flower"},
                {10, "Flute"},
                {11, "Rope"},
                {12, "Water Bottle"},
                {.id = 13, .name = "Knife", .spentBy = {hit(13), hit(21), hit(22), hit(23), hit(24)}},
                {.id = 14, .name = "Magnet", .view = "iner1", .spentBy = {taken(18)}},
                {15, "Crowbar"},
                {16, "Bottle"},
                {.id = 17, .name = "Diamond", .stackable = true, .morePickups = {21, 22}},
                {18, "Rope with Magnet"}},
      .views = mapOf({.scenes = 10,
                      .closeUps = {{.label = "zoom1", .back = "main1", .sets = {clue(3)}},
                                   {.label = "zoom2", .back = "main1", .sets = {clue(2)}},
                                   {"zoom3", "main1"},
                                   {"zoom4", "main1"},
                                   {"zoom5", "main2"},
                                   {.label = "zoom6", .back = "main2", .sets = {clue(1)}},
                                   {"zoom7", "main2"},
                                   {"zoom8", "main3"},
                                   {.label = "zoom9", .back = "main3", .sets = {opened(2)}},
                                   {.label = "zoom10", .back = "main3", .sets = {clue(4)}},
                                   {"zoom11", "main3"},
                                   {"zoom12", "main4"},
                                   {"zoom13", "main9"},
                                   {"zoom14", "main5"},
                                   {"zoom15", "main6"},
                                   {"iner1"}}}),
      .rules =
          {{.item = 1, .at = "main1", .target = "soil", .sets = hit(1), .hitArea = 1},
           {.item = 2, .at = "main1", .target = "bird", .sets = hit(2), .hitArea = 2},
           {.item = 18, .at = "main1", .target = "well", .sets = hit(18), .hitArea = 3},
           {.item = 12, .at = "main1", .target = "pot", .sets = hit(12), .hitArea = 4},
           // The flowers go in as the stone by the deer shows: 7, 8, 6, then 9.
           {.item = 7, .at = "main1", .target = "pot", .sets = hit(7), .hitArea = 4, .needs = {opened(2)}},
           {.item = 8, .at = "main1", .target = "pot", .sets = hit(8), .hitArea = 4, .needs = {hit(7)}},
           {.item = 6, .at = "main1", .target = "pot", .sets = hit(6), .hitArea = 4, .needs = {hit(8)}},
           {.item = 9, .at = "main1", .target = "pot", .sets = hit(9), .hitArea = 4, .needs = {hit(6)}},
           {.item = 13, .at = "main2", .target = "leaf", .sets = hit(13), .hitArea = 1, .consumes = keep},
           {.item = 16, .at = "main2", .target = "water", .sets = hit(16), .hitArea = 2},
           {.item = 15, .at = "main2", .target = "parel", .sets = hit(15), .hitArea = 3},
           {.item = 10, .at = "main2", .target = "house", .sets = hit(10), .hitArea = 4},
           {.item = 3, .at = "main3", .target = "deer", .sets = hit(3), .hitArea = 1},
           {.item = 17, .at = "main3", .target = "door", .sets = hit(17), .hitArea = 2, .count = 3},
           {4, "main4", "stone", hit(4)},
           {5, "zoom3", "box", hit(5)},
           {.item = 13, .at = "zoom4", .target = "flow1", .sets = hit(21), .consumes = keep},
           {.item = 13, .at = "zoom7", .target = "flow2", .sets = hit(22), .consumes = keep},
           {.item = 13, .at = "zoom11", .target = "flow3", .sets = hit(23), .consumes = keep},
           {.item = 13, .at = "zoom12", .target = "flow4", .sets = hit(24), .consumes = keep},
           {11, "iner1", "mag", hit(11)}},
      .clips =
          {
              {"end", "tiles", {PromoEndPanel{}}},

              // The garden.
              {"main1", "soil", {ItemTarget{.flag = hit(1), .last = 17, .hint = Hint{}}}},
              {"main1", "bird", {ItemTarget{.flag = hit(2), .last = 92, .hint = Hint{}}}},
              {"main1", "well", {ItemTarget{.flag = hit(18), .last = 35, .hint = Hint{}}}},
              {"main1",
               "pot",
               {ItemTarget{.flag = hit(12), .last = 65, .hint = Hint{}},
                AssemblyTarget{.sockets = {{"f4", hit(7)}, {"f3", hit(8)}, {"f2", hit(6)}, {"f1", hit(9)}},
                               .delay = 500,
                               .last = 85}}},
              {"main1", "boxAfar", mirrors(hit(5), taken(3))},
              {"main1", "tulipsAfar", cutAfar(21)},
              {"zoom3", "box", {ItemTarget{.flag = hit(5), .hint = Hint{}}}},
              {"zoom4", "flow1", {flower(21)}},

              // The hut glade. "parel" is the rain barrel.
              {"main2", "leaf", {ItemTarget{.flag = hit(13), .last = 25, .hint = Hint{}}}},
              {"main2", "water", {ItemTarget{.flag = hit(16), .last = 20, .hint = Hint{}}}},
              {"main2", "parel", {ItemTarget{.flag = hit(15), .last = 30, .hint = Hint{}}}},
              {"main2",
               "house",
               {ItemTarget{.flag = hit(10), .last = 2, .hint = Hint{}},
                Reveal{.watches = {solved(1)}, .keeps = opened(1), .last = 60}}},
              {"zoom5",
               "lock",
               {Puzzle{.kind = SequenceLock{.buttons = 5,
                                            .code = {4, 3, 2, 1, 5},
                                            .lamps = PressLamps{"M", PressLamps::Played}},
                       .needs = {clue(1)},
                       .sets = solved(1),
                       .delay = 500,
                       .then = {goTo("main2")}}}},
              {"main2", "bluebellsAfar", cutAfar(22)},
              {"zoom7", "flow2", {flower(22)}},

              // The deer's clearing and the door out.
              {"main3", "deer", {ItemTarget{.flag = hit(3), .last = 140, .hint = Hint{}}}},
              {"main3", "door", {LevelExit{LevelExit::Form::Item, {hit(17)}, 115}}},
              {"main3", "chest", {Reveal{.watches = {solved(3)}, .last = 5}}},
              {"zoom8",
               "lock",
               {Puzzle{.kind = CycleLock{{2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 1, 2,
                                          1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2}},
                       .needs = {clue(3)},
                       .sets = solved(3),
                       .then = {goTo("main3")}}}},
              {"main3", "daffodilsAfar", cutAfar(23)},
              {"zoom11", "flow3", {ItemTarget{.flag = hit(23), .last = 15, .hint = Hint{}}}},

              // The boulder.
              {"main4", "stone", {ItemTarget{.flag = hit(4), .last = 30, .hint = Hint{}}}},
              {"main4", "foxglovesAfar", cutAfar(24)},
              {"zoom12", "flow4", {flower(24)}},

              // The glasshouse: the seed chest that holds the flute.
              {"main5", "chestAfar", mirrors(solved(2), taken(10))},
              {"zoom14",
               "lock",
               {Puzzle{.kind = SequenceLock{6, {6, 5, 1, 2, 4, 3}},
                       .needs = {clue(2)},
                       .sets = solved(2),
                       .starts = {play("vol")}}}},
              {"zoom14", "vol", {Reveal{.watches = {solved(2)}, .last = 15}}},

              // The beehives: the hive with four flower dials.
              {"main6", "hiveAfar", mirrors(solved(4), taken(22))},
              {"zoom15",
               "lock",
               {Puzzle{.kind = CycleLock{.targets = {3, 5, 2, 4}, .steps = "M"},
                       .needs = {clue(4)},
                       .sets = solved(4),
                       .last = 15}}},

              // The old oak: a drift of leaves over the hedgehogs' nest.
              {"main8", "cover", {Cover{opened(5), {}}}},

              // The Magnet, turned over in the hand.
              {"iner1", "mag", {ItemTarget{.flag = hit(11), .hint = Hint{}}}},
          },
      .pages = {.end = PromoEndPanel::art},
  };
}

}  // namespace levels
