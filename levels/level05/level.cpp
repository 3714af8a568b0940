// Sunflower Mill: a farm on a sunny morning, left by its gate of three star padlocks.
//
//                                       main6 millstream - main7 miller's room
//                                         |
//                     main2 kitchen   main4 windmill   main5 shed   main8 kitchen garden
//                                 |   |                         |   |
//   main3 barn ------------------ main1 yard ------------ main10 drying green ------ main9 gate

#include "level/vocabulary.h"

namespace levels {

using namespace level;

// The gate wants three of item 7, and its pickups 7, 71 and 72 come from three separate chains.
// Pickup 7 is in the letter box, whose lock needs clue(5), set by using Key 14 on "self1". Pickup
// 71 belongs to the casket, where the Diamonds 5 and 12 go into "box" and the code 2, 1, 2, 1, 2
// sets solved(6). Pickup 72 is in the hen house, whose lock needs clue(7), set by the view "iner1"
// that the Paper opens. Losing any one chain leaves the count at 2, so hit(7) is never set and the
// LevelExit in main9 stays shut.
Definition level05() {
  // The Paper has to stay in hand until the hen house lock is solved, because "iner1" is its view
  // and the only source of clue(7); that is why the lock itself removes item 11. "iner1" names no
  // scene to go back to, unlike the zooms. Clips with several kinds step through their states in
  // order: "butt" in main1 follows hit(9), then hit(13) up to 3, then taken(2) up to 4.
  // "casketView" opens with a Reveal that watches both hit(5) and hit(12), while "redStone" and
  // "greenStone" each follow one of them. The long lock in zoom15 has twenty targets, each 1 or 2,
  // and solving it sets clue(3) for the lock in zoom6.
  return {
      .number = 5,
      .store = "escape5",
      .moreGamesLink = true,
      .playAgain = true,
      .flags = {{solved, 1, 7}, {taken, 1, 14}, {taken, 71, 72}, {hit, 1, 14}, {clue, 1, 7}, {opened, 1, 5}},
      .items = {{1, "Shovel"},
                {2, "Key"},
                {3, "Plier"},
                {4, "Key"},
                {5, "Diamond"},
                {6, "Key"},
                {.id = 7, .name = "Key", .stackable = true, .morePickups = {71, 72}},
                {8, "Hammer"},
                {9, "Barrel Opener"},
                {10, "Screw Driver"},
                {.id = 11, .name = "Paper", .view = "iner1"},
                {12, "Diamond"},
                {13, "Magnet"},
                {14, "Key"}},
      .views = mapOf({.scenes = 10,
                      .clues = {{5, {clue(1)}}, {6, {clue(6)}}, {7, {clue(2)}}},
                      .closeUps = {{"zoom1", "main1"},
                                   {"zoom2", "main1"},
                                   {"zoom3", "main1"},
                                   {"zoom4", "main2"},
                                   {"zoom5", "main3"},
                                   {"zoom6", "main3"},
                                   {"zoom7", "main3"},
                                   {"zoom8", "main4"},
                                   {"zoom9", "main4"},
                                   {"zoom10", "main6"},
                                   {"zoom11", "main7"},
                                   {"zoom12", "main7"},
                                   {"zoom13", "main9"},
                                   {"zoom14", "main5"},
                                   {"zoom15", "main6"},
                                   {.label = "iner1", .sets = {clue(7)}}}}),
      .rules = {{8, "main3", "self", hit(8)},
                {6, "main6", "door1", hit(6)},
                {1, "main8", "soil", hit(1)},
                {.item = 7, .at = "main9", .target = "gate", .sets = hit(7), .count = 3},
                {9, "zoom1", "parel", hit(9)},
                {13, "zoom1", "parel", hit(13)},
                {2, "zoom2", "door2", hit(2)},
                {4, "zoom3", "door3", hit(4)},
                {3, "zoom5", "fan", hit(3)},
                {10, "zoom9", "plate", hit(10)},
                {14, "zoom11", "self1", hit(14)},
                {5, "zoom12", "box", hit(5)},
                {12, "zoom12", "box", hit(12)}},
      .clips =
          {
              // The yard. "parel" is the water butt.
              {"main1", "cottageDoor", {Reveal{.watches = {hit(2)}}}},
              {"main1", "millDoor", {Reveal{.watches = {hit(4)}}}},
              {"main1",
               "butt",
               {Reveal{.watches = {hit(9)}}, Reveal{.watches = {hit(13)}, .last = 3},
                Reveal{.watches = {taken(2)}, .last = 4}}},
              {"zoom1",
               "parel",
               {ItemTarget{.flag = hit(9), .hint = Hint{.clip = "ttx"}},
                ItemTarget{.flag = hit(13), .last = 31}}},
              {"zoom2", "door2", {ItemTarget{.flag = hit(2), .hint = Hint{}}}},
              {"zoom3", "door3", {ItemTarget{.flag = hit(4), .hint = Hint{}}}},

              // The kitchen.
              {"main2", "dresser", holderAfar(solved(1), 3)},
              {"zoom4",
               "lock",
               {Puzzle{.kind = CycleLock{{4, 6, 2}}, .needs = {clue(1)}, .sets = solved(1)}}},

              // The barn. "self" is the clay pig.
              {"main3", "self", {ItemTarget{.flag = hit(8)}}},
              {"main3", "fanView", holderAfar(hit(3), 4)},
              {"main3", "cupboard", holderAfar(solved(3), 8)},
              {"main3", "henHouse", holderAfar(solved(7), 72)},
              {"zoom5", "fan", {ItemTarget{.flag = hit(3)}}},
              {"zoom6",
               "lock",
               {Puzzle{.kind = SequenceLock{10, {2, 3, 6, 7, 9}}, .needs = {clue(3)}, .sets = solved(3)}}},
              {"zoom7",
               "lock",
               {Puzzle{.kind = SequenceLock{5, {5, 1, 4, 2, 3}},
                       .needs = {clue(7)},
                       .sets = solved(7),
                       .removes = {11},
                       .last = 15}}},

              // The windmill.
              {"main4", "bin", holderAfar(solved(4), 6)},
              {"main4", "plateView", {Reveal{.watches = {hit(10)}}}},
              {"zoom8",
               "lock",
               {Puzzle{.kind = CycleLock{{3, 8, 5}}, .needs = {clue(4)}, .sets = solved(4)}}},
              {"zoom9", "plate", {ItemTarget{.flag = hit(10), .then = {set(clue(4))}}}},

              // The shed.
              {"main5", "bench", holderAfar(opened(1), 11)},
              {"zoom14", "drawer", {Drawer{.flag = opened(1)}}},

              // The millstream.
              {"main6", "door1", {ItemTarget{.flag = hit(6)}}},
              {"main6", "tackle", holderAfar(opened(2), 14)},
              {"main6", "hiveView", {Reveal{.watches = {solved(2)}}}},
              {"zoom10",
               "lock",
               {Puzzle{.kind = CycleLock{{7, 3, 5, 6}}, .needs = {clue(6)}, .sets = opened(2)}}},
              {"zoom15",
               "lock",
               {Puzzle{.kind = CycleLock{{1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2}},
                       .needs = {clue(2)},
                       .sets = solved(2),
                       .then = {set(clue(3))}}}},

              // The miller's room. "self1" is the letter cupboard.
              {"main7", "letters", {Reveal{.watches = {hit(14)}}}},
              {"main7",
               "casketView",
               {Reveal{.watches = {hit(5), hit(12)}}, Reveal{.watches = {solved(6)}, .last = 3},
                Reveal{.watches = {taken(71)}, .last = 4}}},
              {"main7", "redStone", {Reveal{.watches = {hit(5)}}}},
              {"main7", "greenStone", {Reveal{.watches = {hit(12)}}}},
              {"zoom11", "self1", {ItemTarget{.flag = hit(14), .then = {set(clue(5))}}}},
              {"zoom12",
               "box",
               {AssemblyTarget{.sockets = {{"d1", hit(5)}, {"d2", hit(12)}}},
                Puzzle{.kind = SequenceLock{2, {2, 1, 2, 1, 2}}, .needs = {clue(6)}, .sets = solved(6)}}},

              // The kitchen garden, the gate and the drying green.
              {"main8", "soil", {ItemTarget{.flag = hit(1), .hint = Hint{}}}},
              {"main9", "gate", {LevelExit{LevelExit::Form::Item, {hit(7)}, 80}}},
              {"main9", "letterBox", holderAfar(solved(5), 7)},
              {"zoom13",
               "lock",
               {Puzzle{.kind = CycleLock{{4, 10, 6, 3}}, .needs = {clue(5)}, .sets = solved(5)}}},
              {"main10", "cover", {Cover{opened(5), {"main5", "main8"}}}},
          },
  };
}

}  // namespace levels
