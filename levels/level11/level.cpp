// The Garden of the Four Pearls: a walled garden at dusk, where a boy waits on the fountain's rim for his
// four Pearls.
//
//              main6 pond (zoom9: zoom13, zoom14)
//                |
//   main2 kitchen garden - main1 fountain court - main3 potting shed - main4 sundial lawn - main5 pump house
//                                                                                             |
//                                                                                           main7 arbour

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock whose picture shows its door open once solved, and whose link leads to it while shut.
Puzzle dials(std::vector<int> targets, Flag clue, int solves, std::vector<int> removes, std::string scene) {
  // The parameter clue hides the helper function of that name inside this body, so the caller has
  // to build the flag, and the solved number comes in separately as solves. For zoom1 the call
  // with targets 9, 3, 8, 6 needs clue(1), sets solved(1), removes item 11 and leads to main1,
  // where the cupboard's Reveal watches solved(1). Item 11 can go at that point because its own
  // view, iner1, is what sets clue(1). Item 4 and its view iner2 stand in the same relation to
  // clue(3) and the lock of zoom7. The arguments are taken by value and moved, as nothing reads
  // them afterwards.
  return {.kind = CycleLock{std::move(targets)},
          .needs = {std::move(clue)},
          .sets = solved(solves),
          .removes = std::move(removes),
          .last = 2,
          .starts = {goTo(std::move(scene))}};
}

}  // namespace

// Rules and clips meet through names and flags, so both sides have to change together. The rule
// for item 7 names zoom8, screw and hit(7); the clip screw in zoom8 has a socket s7 on hit(7), and
// the clip w7 in main5 watches hit(7) to show the same wheel from afar. Puzzles reach their
// containers in the same way: the lock of zoom6 sets opened(2), which the chest in main4 watches,
// and it needs no clue because its needs are empty. The level is left through the boy in main1,
// whose LevelExit waits for the hit(1) that the Pearl rule sets.
Definition level11() {
  // Several numbers in this table depend on each other. The Pearl is item 1 with further pickups
  // 21 to 23, which makes four, the count that the boy's rule asks for, and the second taken range
  // declares those three extra flags. The Screw Driver works in two places, so its rules consume
  // nothing and its spentBy list names both hit(3) and hit(4). The second of these is hit(4)
  // although the tool is item 3; item 4, the Clock, has no rule that would claim that flag. Two
  // targets in one scene get different hitArea numbers, as soil and par do in main2.
  return {
      .number = 11,
      .store = "escape11",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 5}, {taken, 1, 13}, {taken, 21, 23}, {hit, 1, 13}, {clue, 1, 5}, {opened, 1, 10}},
      .items = {{.id = 1, .name = "Pearl", .stackable = true, .morePickups = {21, 23}},
                {2, "Magnet"},
                {.id = 3, .name = "Screw Driver", .spentBy = {hit(3), hit(4)}},
                {.id = 4, .name = "Clock", .view = "iner2"},
                {5, "Key"},
                {6, "Bulb"},
                {7, "Wheel"},
                {8, "Wheel"},
                {9, "Wheel"},
                {10, "Wheel"},
                {.id = 11, .name = "Scroll", .view = "iner1"},
                {12, "Tommatto"},
                {13, "Crowbar"}},
      .views = mapOf({.scenes = 7,
                      .closeUps = {{"zoom1", "main1"},
                                   {"zoom2", "main1"},
                                   {"zoom3", "main2"},
                                   {.label = "zoom4", .back = "main2", .sets = {clue(2)}},
                                   {"zoom5", "main3"},
                                   {"zoom6", "main4"},
                                   {"zoom7", "main4"},
                                   {"zoom8", "main5"},
                                   {"zoom9", "main6"},
                                   {"zoom10", "main4"},
                                   {"zoom11", "main4"},
                                   {"zoom12", "main5"},
                                   {"zoom13", "zoom9"},
                                   {"zoom14", "zoom9"},
                                   {"zoom15", "main5"},
                                   {.label = "iner1", .sets = {clue(1)}},
                                   {.label = "iner2", .sets = {clue(3)}}}}),
      .rules =
          {{.item = 1,
            .at = "main1",
            .target = "boy",
            .sets = hit(1),
            .count = 4,
            .consumes = Rule::Consumes::Stack},
           {.item = 2, .at = "main2", .target = "soil", .sets = hit(2), .hitArea = 1},
           {.item = 12, .at = "main2", .target = "par", .sets = hit(12), .hitArea = 2},
           {.item = 6, .at = "main3", .target = "dark", .sets = hit(6), .hitArea = 1},
           {.item = 5, .at = "main3", .target = "box", .sets = hit(5), .hitArea = 2},
           {13, "main4", "wood", hit(13)},
           {.item = 3, .at = "zoom3", .target = "bulb", .sets = hit(3), .consumes = Rule::Consumes::None},
           {.item = 3, .at = "zoom8", .target = "screw", .sets = hit(4), .consumes = Rule::Consumes::None},
           {7, "zoom8", "screw", hit(7)},
           {8, "zoom8", "screw", hit(8)},
           {9, "zoom8", "screw", hit(9)},
           {10, "zoom8", "screw", hit(10)}},
      .clips =
          {
              // The fountain court: the boy, the clock's cupboard, the bench's drawer and the ivy over the
              // arch.
              {"main1",
               "boy",
               {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(1)}, .last = 75, .hint = Hint{}}}},
              {"main1", "cupboard", {Reveal{.watches = {solved(1)}, .last = 5}}},
              {"main1", "bench", {drawer(1)}},
              {"main1", "ivy", {Cover{.flag = opened(10), .links = {"main2"}}}},
              {"zoom1", "lock", {dials({9, 3, 8, 6}, clue(1), 1, {11}, "main1")}},

              // The kitchen garden: the parrot on its post, the loose soil and the lamp.
              {"main2", "soil", {ItemTarget{.flag = hit(2), .last = 10, .hint = Hint{}}}},
              {"main2", "par", {ItemTarget{.flag = hit(12), .last = 60, .hint = Hint{}}}},
              {"main2", "lampBox", holderAfar(hit(3), 6)},
              {"zoom3", "bulb", {ItemTarget{.flag = hit(3), .last = 45, .hint = Hint{}}}},

              // The potting shed: its dark corner, the tool box and the tiled shrine.
              {"main3", "dark", {ItemTarget{.flag = hit(6), .last = 15, .hint = Hint{}}}},
              {"main3", "box", {ItemTarget{.flag = hit(5), .last = 15, .hint = Hint{}}}},
              {"main3", "shrine", {Reveal{.watches = {solved(2)}, .last = 5}}},
              {"zoom5",
               "lock",
               {Puzzle{.kind = CycleLock{{2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1}},
                       .needs = {clue(2)},
                       .sets = solved(2),
                       .last = 2,
                       .starts = {goTo("main3")}}}},

              // The sundial lawn: the woodpile, the painted chest and the sundial.
              {"main4", "wood", {ItemTarget{.flag = hit(13), .last = 20, .hint = Hint{}}}},
              {"main4", "chest", {Reveal{.watches = {opened(2)}, .last = 5}}},
              {"main4", "sundial", {Reveal{.watches = {solved(3)}, .last = 5}}},
              {"zoom7", "lock", {dials({1, 9, 3, 1}, clue(3), 3, {4}, "main4")}},
              {"main4", "benchDrawer", holderAfar(opened(3), 10)},
              {"zoom11", "drawer", {drawer(3)}},

              // The pump house and its four-wheel machine.
              {"main5",
               "pump",
               {Reveal{.watches = {hit(4)}},
                Reveal{.watches = {hit(7), hit(8), hit(9), hit(10)}, .last = 5}}},
              {"main5", "w7", {Reveal{.watches = {hit(7)}}}},
              {"main5", "w8", {Reveal{.watches = {hit(8)}}}},
              {"main5", "w9", {Reveal{.watches = {hit(9)}}}},
              {"main5", "w10", {Reveal{.watches = {hit(10)}}}},
              {"main5", "magnetAfar", {Reveal{.watches = {taken(2)}}}},
              {"zoom8",
               "screw",
               {ItemTarget{.flag = hit(4), .last = 35, .hint = Hint{}},
                AssemblyTarget{.sockets = {{"s7", hit(7)}, {"s8", hit(8)}, {"s9", hit(9)}, {"s10", hit(10)}},
                               .last = 70,
                               .played = {goTo("main5")}}}},
              {"zoom6",
               "lock",
               {Puzzle{.kind = AdjacentSwap{.adj = {{2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5}},
                                            .targets = {3, 5, 1, 6, 4, 2}},
                       .needs = {},
                       .sets = opened(2),
                       .last = 2,
                       .starts = {goTo("main4")}}}},
              {"zoom15", "holder", {PickupHolder{}}},
              {"main2", "nest", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},
              {"main3", "crate", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},
              {"main3", "niche", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},
              {"main4", "urn", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},
              {"end", "Q1", {PromoLink{"links.level11Sibling"}}},

              {"main6", "sign", {PromoLink{"links.makerSocial"}}},
          },
      .pages = {.end = "levels/level11/end.svg", .menuLink = "links.developerPage"},
  };
}

}  // namespace levels
