// Stray Arrow Canyon, on an evening of changing skies. An old archer gives the key of the cave's lift cage
// for his 25 lost arrows.
//
//   main12 mine                 main8 shop     main5 spring, main4 cave   main9 cliff houses - main7 room
//        |                          |                    |                     |
//   main11 pump - main2 camp - main1 trading post - main3 fork ---------- main6 arch - main10 brink

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// The frame of each of the star board's tiles: a pebble shows on frame 2.
std::vector<int> pebblePattern() {
  // Four rows of six with one pebble in each: counted row by row from 1, tiles 6, 9, 17 and 20
  // show frame 2 and the other twenty show frame 1. The lock on zoom11 takes this list as its
  // answer, so its length and order have to match the board's tiles.
  return {1, 1, 1, 1, 1, 2,  //
          1, 1, 2, 1, 1, 1,  //
          1, 1, 1, 1, 2, 1,  //
          1, 2, 1, 1, 1, 1};
}

}  // namespace

// The size of a stack is spread over several places that must agree. The arrow is pickup 3 plus 31
// to 54, so 1 + 24 = 25, the count that its rule asks for; the star is 6 plus 61 to 63, so 1 + 3 =
// 4. The `taken` ranges cover the same numbers. With an arrow removed and the count left alone,
// the rule for man1 could no longer be met. The jar, creel and pack that the scenes show watch
// pickups 41, 48 and 45, which are arrows too.
Definition level02() {
  // Used for the tray of iner1, which is written out in full because drawer() has no parameter for
  // the last frame, and this tray runs to 40. The view belongs to item 8, the match box, and the
  // box counts as spent by taken(11), the pickup of the fire stick.
  constexpr auto flip = Drawer::Form::Flip;
  // Shared by the two rules that have a count, 25 arrows for man1 and 4 stars for the star board;
  // one flag, hit(3) or hit(6), records the whole use. Among all the rules, `hitArea` is given
  // only where a view has two targets: on main1 it is 1 for paral and 2 for door1, and on main3 it
  // is 1 for the stone and 2 for the cave.
  constexpr auto wholeStack = Rule::Consumes::Stack;
  // The bomb and the fire stick both aim at the cave, and the order of its kinds decides between
  // them: it waits for hit(10) first, then from frame 11 for hit(11), whose animation ends on 45.
  // The star board works alike: the stars bring it to frame 2, and only there do its tiles take
  // taps. Some uses lead on to others across views: the plier sets hit(9) on zoom1, the hub on
  // main1 then shows pickup 1, and that item sets hit(1) on paral.
  return {
      .number = 2,
      .store = "escape2",
      .flags = {{solved, 1, 4},
                {taken, 1, 11},
                {taken, 31, 54},
                {taken, 61, 63},
                {hit, 1, 11},
                {clue, 1, 4},
                cluePiece(1, 1),
                cluePiece(2, 1),
                cluePiece(2, 2),
                cluePiece(2, 3),
                {opened, 1, 10}},
      .items =
          {
              {1, "Hitch Pin"},
              {2, "Barrel"},
              {.id = 3, .name = "Arrow", .stackable = true, .morePickups = {31, 54}},
              {4, "Key"},
              {5, "Key"},
              {.id = 6, .name = "Star", .stackable = true, .morePickups = {61, 63}},
              {7, "Crowbar"},
              {.id = 8, .name = "Match Box", .view = "iner1", .spentBy = {taken(11)}},
              {9, "Plier"},
              {10, "Bomb"},
              {11, "Fire Stick"},
          },
      .views = mapOf({.scenes = 12,
                      .clues = {{7, {clue(1)}}, {8, {cluePiece(1, 1)}}},
                      .closeUps =
                          {
                              {"zoom1", "main1"},
                              {"zoom2", "main2", {clue(2)}},
                              {"zoom3", "main5", {cluePiece(2, 1)}},
                              {"zoom4", "main6", {cluePiece(2, 2)}},
                              {"zoom5", "main6", {clue(4)}},
                              {"zoom6", "main7", {clue(3)}},
                              {"zoom7", "main7"},
                              {"zoom8", "main8", {cluePiece(2, 3)}},
                              {"zoom9", "main8"},
                              {"zoom10", "main8"},
                              {"zoom11", "main8"},
                              {"zoom12", "main4"},
                              {"zoom13", "main5"},
                              {"zoom14", "main5"},
                              {"zoom15", "main6"},
                              {"iner1"},
                          }}),
      .rules =
          {
              {.item = 1, .at = "main1", .target = "paral", .sets = hit(1), .hitArea = 1},
              {.item = 5, .at = "main1", .target = "door1", .sets = hit(5), .hitArea = 2},
              {.item = 3,
               .at = "main2",
               .target = "man1",
               .sets = hit(3),
               .count = 25,
               .consumes = wholeStack},
              {.item = 2, .at = "main3", .target = "stone", .sets = hit(2), .hitArea = 1},
              {.item = 10, .at = "main3", .target = "cave", .sets = hit(10), .hitArea = 2},
              {.item = 11, .at = "main3", .target = "cave", .sets = hit(11), .hitArea = 2},
              {.item = 4, .at = "main4", .target = "cage", .sets = hit(4)},
              {.item = 7, .at = "main5", .target = "box", .sets = hit(7)},
              {.item = 9, .at = "zoom1", .target = "wheel", .sets = hit(9)},
              {.item = 6,
               .at = "zoom11",
               .target = "star",
               .sets = hit(6),
               .count = 4,
               .consumes = wholeStack},
          },
      .clips =
          {
              {titlePage, "more_btn", {PromoLink{"links.makerSite"}}},

              // "paral" is the hoist that holds the barrel.
              {"main1", "paral", {ItemTarget{.flag = hit(1), .last = 35, .hint = Hint{}}}},
              {"main1", "door1", {ItemTarget{.flag = hit(5), .hint = Hint{}}}},
              {"zoom1", "wheel", {ItemTarget{.flag = hit(9), .last = 15}}},
              {"main2", "man1", {ItemTarget{.flag = hit(3), .last = 20, .hint = Hint{}}}},
              {"main3", "stone", {ItemTarget{.flag = hit(2), .hint = Hint{}}}},
              {"main3",
               "cave",
               {ItemTarget{.flag = hit(10), .last = 11, .hint = Hint{.from = 26, .last = 50}},
                ItemTarget{.flag = hit(11), .last = 45}}},
              {"main4", "cage", {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(4)}, .last = 60}}},
              {"main5", "box", {ItemTarget{.flag = hit(7), .last = 20}}},

              // Six hiding places with an arrow each, the match box, and the door of the cliff house.
              {"main11", "mailbox", {drawer(1)}},
              {"main12", "cart", {drawer(2)}},
              {"zoom13", "jar", {drawer(3)}},
              {"zoom15", "pack", {drawer(4)}},
              {"main10", "chest", {drawer(5)}},
              {"zoom14", "creel", {drawer(6)}},
              {"iner1", "tray", {Drawer{.flag = opened(7), .form = flip, .last = 40}}},
              {"main9", "door", {drawer(8)}},

              // The four locks.
              {"zoom7",
               "lock",
               {Puzzle{.kind = CycleLock{{3, 2, 4}},
                       .needs = {clue(1), cluePiece(1, 1)},
                       .sets = solved(1),
                       .then = {goTo("main7")}}}},
              {"zoom9",
               "lock",
               {Puzzle{.kind = SequenceLock{.buttons = 6, .code = {6, 1, 3, 4}},
                       .needs = {clue(2), cluePiece(2, 1), cluePiece(2, 2), cluePiece(2, 3)},
                       .sets = solved(2),
                       .then = {goTo("main8")}}}},
              {"zoom10",
               "lock",
               {Puzzle{.kind = CycleLock{{5, 4, 3, 2}},
                       .needs = {clue(4)},
                       .sets = solved(4),
                       .then = {goTo("main8")}}}},
              {"zoom11",
               "star",
               {ItemTarget{.flag = hit(6), .last = 2}, Puzzle{.kind = CycleLock{pebblePattern()},
                                                              .needs = {clue(3)},
                                                              .sets = solved(3),
                                                              .then = {goTo("main8")}}}},

              // What the scenes show of their close-ups.
              {"main1", "hub", untilTaken(hit(9), 1)},
              {"main1", "nail", {Reveal{.watches = {taken(5)}}}},
              {"main5", "jar", untilTaken(opened(3), 41)},
              {"main5", "creel", untilTaken(opened(6), 48)},
              {"main6", "pack", untilTaken(opened(4), 45)},
              {"main7", "niche", {Reveal{.watches = {solved(1)}, .last = 5}}},
              {"main8", "cupboard", {Reveal{.watches = {solved(2)}, .last = 5}}},
              {"main8", "safe", {Reveal{.watches = {solved(4)}, .last = 5}}},
              {"main8", "board", {Reveal{.watches = {hit(6)}}, Reveal{.watches = {solved(3)}, .last = 5}}},
          },
  };
}

}  // namespace levels
