// The Inventor's House: four locked doors by moonlight, each with the badge of its key.
//
//                 workshop 3     observatory 5   roof 10
//                     | cog            | star      |
//                 gallery 2            |        attic 9
//                     | curtain        |       /
//   kitchen 7 ---- hall 1 --------- library 4 ---- conservatory 6
//       |             | moon                            | leaf
//   cellar 8       way out                          the safe

#include "level/vocabulary.h"

namespace levels {

using namespace level;

// Four items share the name "Key", so only their numbers tell them apart: 3 fits "door1", 2 fits
// "door2", 5 fits "door3" and 4 fits "door4", each setting the hit flag of its own number.
// Progress runs through clues as well as keys. Batteries in "wait" set hit(1) and then clue(1),
// which the strongbox code 6, 5, 10 needs. That lock sets solved(1), and the strongbox is tied to
// pickup 5, the key for "door3". The level ends at "door1" in the hall, whose LevelExit waits for
// hit(3), so key 3 from the conservatory safe is the one that lets the player out.
Definition level04() {
  // Short rules are positional, in the order item, view, target, flag; a rule that needs more
  // names all its fields, since standard C++ does not allow the two styles in one brace list. A
  // clip is found by view and name together, so "strongbox" in main3 and in zoom2 are separate
  // entries that meet in solved(1). The engine's keypad needs clue(5), tied to scene 5, and
  // cluePiece(5, 1), tied to scene 2. Its clue(4) is set both by the puzzle and by the engine's
  // Reveal in main5, and the cabinet code 1, 0, 0, 3, 3 depends on it. "wait" takes Battery
  // pickups 1 and 11 together, hence the count of 2.
  return {
      .number = 4,
      .store = "escape",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .flags = {{solved, 1, 5},
                {taken, 1, 7},
                taken(11),
                {hit, 1, 7},
                {clue, 1, 5},
                cluePiece(5, 1),
                {opened, 1, 8}},
      .items =
          {
              {.id = 1, .name = "Battery", .stackable = true, .morePickups = {11, 11}},
              {2, "Key"},
              {3, "Key"},
              {4, "Key"},
              {5, "Key"},
              {6, "Liquid Bottle"},
              {7, "Lens"},
          },
      .views = mapOf({.scenes = 10,
                      .clues = {{2, {cluePiece(5, 1)}}, {5, {clue(5)}}},
                      .closeUps =
                          {
                              {"zoom1", "main2"},
                              {"zoom2", "main3"},
                              {"zoom3", "main3"},
                              {"zoom4", "main4"},
                              {"zoom5", "main5"},
                              {"zoom6", "main5", {clue(2)}},
                              {"zoom7", "main6"},
                              {"zoom8", "main5"},
                              {"zoom9", "main5"},
                              {"zoom10", "main3"},
                              {"zoom11", "main4"},
                              {"zoom12", "main4"},
                              {"zoom13", "main5"},
                              {"zoom14", "main5"},
                              {"zoom15", "main6"},
                          }}),
      .rules =
          {
              {3, "main1", "door1", hit(3)},
              {2, "main2", "door2", hit(2)},
              {.item = 1,
               .at = "main3",
               .target = "wait",
               .sets = hit(1),
               .count = 2,
               .consumes = Rule::Consumes::Stack},
              {5, "main4", "door3", hit(5)},
              {.item = 6, .at = "main5", .target = "tube", .sets = hit(6), .hitArea = 2},
              {.item = 7, .at = "main5", .target = "lens", .sets = hit(7), .hitArea = 1},
              {4, "main6", "door4", hit(4)},
          },
      .clips =
          {
              {helpPage, "helpbtn", {PromoLink{"links.walkthroughPortal"}}},

              // The hall and the gallery
              {"main1", "door1", {LevelExit{LevelExit::Form::Item, {hit(3)}, 65}}},
              {"main1", "curtain", {Cover{opened(8), {"main2"}}}},
              {"main2", "door2", {ItemTarget{.flag = hit(2)}}},
              {"main2", "commode", holderAfar(opened(3), 2)},
              {"zoom1", "drawer", {Drawer{.flag = opened(3), .last = 15}}},

              // The workshop, where "wait" is the automaton
              {"main3",
               "wait",
               {ItemTarget{.flag = hit(1), .last = 15, .hint = Hint{}, .then = {set(clue(1))}}}},
              {"main3", "strongbox", holderAfar(solved(1), 5)},
              {"zoom10", "automaton", {Reveal{.watches = {hit(1)}, .last = 15}}},
              {"zoom2", "slate", {Reveal{.watches = {hit(1)}}}},
              {"zoom2",
               "strongbox",
               {Puzzle{.kind = CycleLock{{6, 5, 10}}, .needs = {clue(1)}, .sets = solved(1)}}},

              // The library
              {"main4", "door3", {ItemTarget{.flag = hit(5)}}},
              {"zoom4", "door", {Reveal{.watches = {hit(5)}, .last = 5}}},
              {"zoom12", "door", {Reveal{.watches = {hit(5)}, .last = 5}}},
              {"main4", "cabinet", holderAfar(solved(4), 6)},
              {"zoom4",
               "cabinet",
               {Puzzle{.kind = KeypadLock{.code = {1, 0, 0, 3, 3}, .silentEnter = true},
                       .needs = {clue(4)},
                       .sets = solved(4)}}},

              // The observatory
              {"main5", "tube", {ItemTarget{.flag = hit(6), .then = {set(clue(3))}}}},
              {"main5", "lens", {ItemTarget{.flag = hit(7)}}},
              {"zoom8", "eyepiece", {Reveal{.watches = {hit(7)}}}},
              {"main5",
               "engine",
               {Reveal{.watches = {opened(4)}},
                // The ticket can be read from here too.
                Reveal{.watches = {solved(5)}, .last = 5, .then = {set(clue(4))}}}},
              {"zoom5",
               "engine",
               {Drawer{.flag = opened(4), .last = 2},
                Puzzle{.kind = KeypadLock{.code = {4, 0, 2, 1, 3, 1}, .clearKey = true},
                       .needs = {clue(5), cluePiece(5, 1)},
                       .sets = solved(5),
                       .then = {set(clue(4))}}}},

              // The conservatory
              {"main6", "door4", {ItemTarget{.flag = hit(4)}}},
              {"main6", "lily", {Reveal{.watches = {solved(3)}, .last = 5}}},
              {"main6", "safe", holderAfar(solved(2), 3)},
              {"zoom7",
               "lily",
               {Puzzle{.kind = CycleLock{{3, 4, 5, 2}},
                       .needs = {clue(3)},
                       .sets = solved(3),
                       .then = {goTo("main6")}}}},
              {"zoom15",
               "safe",
               {Puzzle{.kind = CycleLock{{3, 5, 6, 2}}, .needs = {clue(2)}, .sets = solved(2)}}},

              // The kitchen, the cellar, the attic and the roof
              {"main7", "drawer", {Drawer{.flag = opened(1), .last = 15}}},
              {"main8", "cupboard", {Drawer{.flag = opened(5)}}},
              {"main9", "drawer", {Drawer{.flag = opened(2), .last = 15}}},
              {"main10", "dovecote", {Drawer{.flag = opened(6)}}},
          },
  };
}

}  // namespace levels
