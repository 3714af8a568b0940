// The Dark House: a house at midnight, lit by the moon and a few candles, left once the heart Grisomel lies
// in the parlour's wooden box.
//
//                 main4 study
//                   |
//   main3 cellar - main1 hall - main2 parlour
//                   |
//                 main5 landing - main6, main7, main8 - main9 - main10

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that shows its solved picture and sends the player back to its scene.
Puzzle lock(Board kind, int number, std::string scene, std::vector<int> removes = {}, int last = 2) {
  // One number serves as both the clue that the lock needs and the solved flag that it sets, so a
  // lock whose two numbers differ cannot be built here. The eight calls below use 1 to 8 once
  // each. Most leave removes empty and last at 2; the lock of zoom16 passes both. It is number 8,
  // so it needs clue(8), sets solved(8), removes item 18 and ends at 6. Item 18 is the Scroll
  // whose view iner2 sets clue(8), so it has served its purpose by then, and the stand in main4
  // watches solved(8).
  return {.kind = std::move(kind),
          .needs = {clue(number)},
          .sets = solved(number),
          .removes = std::move(removes),
          .last = last,
          .starts = {goTo(std::move(scene))}};
}

}  // namespace

// Each of the eight locks waits for a clue that is set somewhere else, and removing its source
// would leave the lock waiting. Clues 2, 4, 6 and 7 come from opening zoom8, zoom3, zoom2 and
// zoom10, clue 8 from the Scroll's view and clue 3 from the clues entry for 3. The other two have
// to be earned: clue 1 is set by the PressAll on the clock in zoom9, and clue 5 follows when the
// Pencil is used on the book in zoom6. The level ends in zoom5, where the Grisomel's rule sets the
// hit(19) that the LevelExit waits for.
Definition level12() {
  // The stack sizes follow from the pickup ranges, whose two ends both count. Diamond is item 1
  // plus 31 to 36, so seven; Button is item 2 plus 37 to 39, so four; Flower is item 3 plus 40, so
  // two. The rules for these items ask for exactly 7, 4 and 2, and the taken range 31 to 40 holds
  // the ten extra flags. Items 4 to 7 are also called Flower but stay outside the stack, because
  // each fills its own socket, s4 to s7, in zoom11. Item 15 is likewise a Diamond with a separate
  // use, on the target self in main3.
  return {
      .number = 12,
      .store = "escape12",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 8}, {taken, 1, 21}, {taken, 31, 40}, {hit, 1, 21}, {clue, 1, 8}, {opened, 1, 10}},
      .items = {{.id = 1, .name = "Diamond", .stackable = true, .morePickups = {31, 36}},
                {.id = 2, .name = "Button", .stackable = true, .morePickups = {37, 39}},
                {.id = 3, .name = "Flower", .stackable = true, .morePickups = {40, 40}},
                {4, "Flower"},
                {5, "Flower"},
                {6, "Flower"},
                {7, "Flower"},
                {8, "Key"},
                {9, "Key"},
                {10, "Knife"},
                {11, "Crowbar"},
                {.id = 12, .name = "Matchbox", .view = "iner1", .spentBy = {taken(20)}},
                {13, "Key"},
                {14, "Pencil"},
                {15, "Diamond"},
                {.id = 16, .name = "Candle", .view = "iner3", .spentBy = {taken(21)}},
                {17, "Spanner"},
                {.id = 18, .name = "Scroll", .view = "iner2"},
                {19, "Grisomel"},
                {20, "Fire Stick"},
                {21, "Candle"}},
      .views = mapOf({.scenes = 10,
                      .clues = {{3, {clue(3)}}},
                      .closeUps = {{"zoom1", "main1"},
                                   {.label = "zoom2", .back = "main1", .sets = {clue(6)}},
                                   {.label = "zoom3", .back = "main1", .sets = {clue(4)}},
                                   {"zoom4", "main1"},
                                   {"zoom5", "main2"},
                                   {"zoom6", "main2"},
                                   {"zoom7", "main2"},
                                   {.label = "zoom8", .back = "main2", .sets = {clue(2)}},
                                   {"zoom9", "main2"},
                                   {.label = "zoom10", .back = "main3", .sets = {clue(7)}},
                                   {"zoom11", "main3"},
                                   {"zoom12", "main3"},
                                   {"zoom13", "main4"},
                                   {"zoom14", "main4"},
                                   {"zoom15", "main4"},
                                   {"zoom16", "main4"},
                                   {"zoom17", "main9"},
                                   {"zoom18", "main6"},
                                   {"zoom19", "main7"},
                                   {"zoom20", "main5"},
                                   {.label = "iner1"},
                                   {.label = "iner2", .sets = {clue(8)}},
                                   {.label = "iner3"}}}),
      .rules = {{8, "main1", "door1", hit(8)},
                {.item = 13, .at = "main2", .target = "door2", .sets = hit(13), .hitArea = 1},
                {.item = 21, .at = "main2", .target = "web", .sets = hit(21), .hitArea = 2},
                {.item = 11, .at = "main3", .target = "box", .sets = hit(11), .hitArea = 1},
                {.item = 17, .at = "main3", .target = "pipe", .sets = hit(17), .hitArea = 2},
                {.item = 15, .at = "main3", .target = "self", .sets = hit(15), .hitArea = 3},
                {10, "main4", "mat", hit(10)},
                {19, "zoom5", "wood", hit(19)},
                {14, "zoom6", "book", hit(14)},
                {.item = 2,
                 .at = "zoom9",
                 .target = "clock",
                 .sets = hit(2),
                 .count = 4,
                 .consumes = Rule::Consumes::Stack},
                {4, "zoom11", "flow", hit(4)},
                {5, "zoom11", "flow", hit(5)},
                {6, "zoom11", "flow", hit(6)},
                {7, "zoom11", "flow", hit(7)},
                {.item = 3,
                 .at = "zoom12",
                 .target = "cub",
                 .sets = hit(3),
                 .count = 2,
                 .consumes = Rule::Consumes::Stack},
                {9, "zoom12", "cub", hit(9)},
                {.item = 1,
                 .at = "zoom16",
                 .target = "diam",
                 .sets = hit(1),
                 .count = 7,
                 .consumes = Rule::Consumes::Stack},
                {20, "iner3", "can", hit(20)}},
      .clips =
          {
              // The hall: the parlour door, the cellar door of puzzle 1, the wall safe and the console.
              {"main1", "door1", {ItemTarget{.flag = hit(8), .hint = Hint{}}}},
              {"main1", "door3", {Reveal{.watches = {solved(1)}}}},
              {"main1", "diruz", {Reveal{.watches = {solved(2)}}}},
              {"main1", "drawer", {Drawer{opened(1)}}},
              {"zoom4", "lock", {lock(CycleLock{.targets = {5, 12, 2, 6}, .steps = "M"}, 1, "main1")}},
              {"zoom1", "lock", {lock(CycleLock{{7, 4, 2, 5}}, 2, "main1")}},

              // The parlour: the study door, the web over the niche, the tiled cupboard, the box and book.
              {"main2", "door2", {ItemTarget{.flag = hit(13), .hint = Hint{}}}},
              {"main2", "web", {ItemTarget{.flag = hit(21), .last = 19, .hint = Hint{}}}},
              {"main2", "cupboard", {Reveal{.watches = {solved(3)}}}},
              {"main2", "peek", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},
              // The room's pictures of the box and the book, open once they were opened in their close-ups.
              {"main2", "woodbox", {Reveal{.watches = {opened(5)}}}},
              {"main2", "lectern", {Reveal{.watches = {opened(6)}}}},
              {"zoom5",
               "wood",
               {Drawer{opened(5)},
                LevelExit{.form = LevelExit::Form::Item, .flags = {hit(19)}, .last = 70, .hint = Hint{}}}},
              {"zoom6",
               "book",
               {Drawer{.flag = opened(6), .last = 2},
                ItemTarget{.flag = hit(14), .hint = Hint{}, .then = {set(clue(5))}}}},
              {"zoom7",
               "lock",
               {lock(CycleLock{{3, 3, 2, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3, 3, 2, 2}}, 3, "main2")}},
              {"zoom9",
               "clock",
               {ItemTarget{.flag = hit(2), .hint = Hint{}},
                PressAll{.hands = {6, 12, 5, 2}, .sets = clue(1)}}},

              // The cellar kitchen: the crate of the flower counter, the pipe, the cabinet, the chest.
              {"main3",
               "box",
               {ItemTarget{.flag = hit(11), .last = 35, .hint = Hint{}},
                Reveal{.watches = {solved(4)}, .last = 40}}},
              {"main3", "f4", {Reveal{.watches = {hit(4)}}}},
              {"main3", "f5", {Reveal{.watches = {hit(5)}}}},
              {"main3", "f6", {Reveal{.watches = {hit(6)}}}},
              {"main3", "f7", {Reveal{.watches = {hit(7)}}}},
              {"main3", "pipe", {ItemTarget{.flag = hit(17), .last = 20, .hint = Hint{}}}},
              {"main3", "self", {ItemTarget{.flag = hit(15), .hint = Hint{}}}},
              {"zoom11",
               "flow",
               {AssemblyTarget{.sockets = {{"s4", hit(4)}, {"s5", hit(5)}, {"s6", hit(6)}, {"s7", hit(7)}},
                               .delay = 100,
                               .last = 2},
                lock(PressCounter{{0, 5, 8, 4}}, 4, "main3")}},
              {"zoom12",
               "cub",
               {ItemTarget{.flag = hit(3), .hint = Hint{}},
                ItemTarget{.flag = hit(9), .last = 13, .hint = Hint{}}}},

              // The study: the bookcase's three compartments, the diamond stand and the mat.
              {"main4", "lr", {Reveal{.watches = {solved(7)}}}},
              {"main4", "colo", {Reveal{.watches = {solved(6)}}}},
              {"main4", "symbol", {Reveal{.watches = {solved(5)}}}},
              {"main4", "stand", {Reveal{.watches = {hit(1)}}, Reveal{.watches = {solved(8)}, .last = 3}}},
              {"main4", "mat", {Drawer{opened(4)}, ItemTarget{.flag = hit(10), .last = 35, .hint = Hint{}}}},
              {"zoom13", "lock", {lock(SequenceLock{2, {2, 1, 1, 2, 1}}, 7, "main4")}},
              {"zoom14", "lock", {lock(CycleLock{{4, 3, 6, 7, 3}}, 6, "main4")}},
              {"zoom15", "lock", {lock(CycleLock{{5, 3, 7, 6}}, 5, "main4")}},
              {"zoom16",
               "diam",
               {ItemTarget{.flag = hit(1), .hint = Hint{}},
                lock(SequenceLock{7, {2, 5, 7, 4, 1, 3, 6}}, 8, "main4", {18}, 6)}},

              // The upper rooms: the drawers of the two Diamonds.
              {"zoom18", "drawer", {Drawer{opened(2)}}},
              {"zoom19", "drawer", {Drawer{opened(3)}}},
              // The box room: a sheet over the chair and, beneath it, the sewing tin with a button.
              {"main10", "sheet", {Cover{opened(10), {}}}},
              {"main10", "holder", {PickupHolder{}}},

              // The carried things: the matchbox's drawer and the candle.
              {"iner1", "drawer", {Drawer{.flag = opened(7), .form = Drawer::Form::Flip, .last = 40}}},
              {"iner3", "can", {ItemTarget{.flag = hit(20), .last = 15, .hint = Hint{}}}},

              // The end page's link to the next house.
              {"end", "Q1", {PromoLink{"links.level12Sibling"}}},
          },
      .pages = {.end = "levels/level12/end.svg", .menuLink = "links.developerPage"},
  };
}

}  // namespace levels
