// Brindle Motors: a garage and its back rooms at noon, and the truck that drives out of them.
//
//   main1 office --tarp-- main2 workshop ---- main3 truck bay ---- main8 loft
//                            | door1 (round key)
//                          main4 corridor, the dusty floor
//                     door2 /   |   \ door3
//   (square key) main10 stores  |    main6 box room (star key)
//                       main5 storeroom ---- main7 tyre store
//                          main9 washroom (from main4)

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A cupboard in a scene that a solved lock in its close-up opens.
std::vector<Kind> opensWith(int puzzle) {
  return {Reveal{.watches = {solved(puzzle)}, .last = 5}};
}

// Returns to the scene of its cupboard as soon as it is solved.
Puzzle lock(CycleLock kind, int puzzle, std::string scene) {
  return {.kind = std::move(kind),
          .needs = {clue(puzzle)},
          .sets = solved(puzzle),
          .then = {goTo(std::move(scene))}};
}

std::vector<PlacedClip> clips() {
  // Two rows of three: 1 2 3 above 4 5 6.
  const SwapPuzzle truckPicture{.adj = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {3, 5}},
                                .final_array = {4, 5, 2, 3, 1, 6}};

  return {
      {helpPage, "helpbtn", {PromoLink{"links.walkthroughPortal"}}},
      // The panel of other games, on the menu page and the end page
      {menuPage, "spot", {PagedPromo{}}},
      {"end", "spot", {PagedPromo{}}},

      // The office, and the tarp over the way into the workshop
      {"main1", "tarp", {Cover{.flag = opened(5), .links = {"main2"}}}},

      // The workshop
      {"main2", "door1", {ItemTarget{.flag = hit(1)}}},
      {"main2", "cabinet", opensWith(1)},
      {"main2", "locker", opensWith(2)},
      {"zoom2", "lock", {lock(CycleLock{{3, 4, 1, 2}}, 1, "main2")}},
      {"zoom3", "lock", {lock(CycleLock{{5, 1, 3, 3, 1, 2, 4, 4, 5, 5, 3, 1, 2, 2, 4, 1}}, 2, "main2")}},
      // The vending machine's nuts turn only with the spanner, and drop a bar of chocolate.
      {"zoom13",
       "machine",
       {Puzzle{.kind = CycleLock{.targets = {4, 6, 5, 3}, .whileHeld = 2},
               .needs = {clue(7)},
               .sets = solved(7),
               .removes = {2},
               .starts = {play("choco")}}}},
      {"main2", "machine", {Reveal{.watches = {solved(7)}}}},
      {"zoom13", "choco", {Reveal{.watches = {solved(7)}, .last = 74, .then = {set(clue(1))}}}},

      // The truck bay
      {"main3", "truck", {LevelExit{LevelExit::Form::Item, {hit(11)}, 120}}},
      {"zoom15", "drawer", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}},

      // The corridor
      {"main4", "dust", {ItemTarget{.flag = hit(12), .last = 10}, ItemTarget{.flag = hit(4), .last = 55}}},
      {"main4", "door2", {ItemTarget{.flag = hit(3)}}},
      {"main4", "door3", {ItemTarget{.flag = hit(6)}}},

      // The storeroom
      {"main5", "locker", opensWith(4)},
      {"main5", "cabinet", opensWith(5)},
      {"zoom7", "lock", {lock(CycleLock{.targets = {6, 4, 3, 2}, .taps = "M"}, 4, "main5")}},
      {"zoom6",
       "slider",
       {Puzzle{.kind = truckPicture, .needs = {clue(5)}, .sets = solved(5), .then = {goTo("main5")}}}},
      {"main5", "plate", {Reveal{.watches = {hit(8)}}}},
      {"main5", "monitor", {Reveal{.watches = {opened(1)}}}},
      {"zoom8",
       "screw",
       {ItemTarget{.flag = hit(8), .last = 2},
        Puzzle{.kind = PairMatch{.pairs = 4}, .needs = {}, .sets = opened(1), .starts = {goTo("main5")}}}},
      {"zoom9", "tv", {Reveal{.watches = {opened(1)}, .last = 10, .then = {set(clue(6))}}}},

      // The box room, the washroom and the stores
      {"main6", "box", {ItemTarget{.flag = hit(9)}}},
      {"main9",
       "tap",
       {ItemTarget{.flag = hit(7), .last = 3}, ItemTarget{.flag = hit(10), .last = 35},
        ItemTarget{.flag = hit(5), .last = 75}}},
      {"main9", "safe", opensWith(6)},
      {"zoom12",
       "lock",
       {Puzzle{.kind = SequenceLock{2, {2, 1, 1, 1, 1, 2}},
               .needs = {clue(6)},
               .sets = solved(6),
               .then = {goTo("main9")}}}},
      {"main10", "flap", {CluePanel{.flag = clue(3), .form = CluePanel::Form::MarksTapped}}},
      {"main10", "chest", {Reveal{.watches = {solved(3)}}}},
      {"zoom11", "lock", {Puzzle{.kind = CycleLock{{1, 8, 2, 6}}, .needs = {clue(3)}, .sets = solved(3)}}},
  };
}

}  // namespace

Definition level10() {
  return {
      .number = 10,
      .store = "escape10",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 7}, {taken, 1, 12}, {hit, 1, 12}, {clue, 1, 7}, {opened, 1, 5}},
      .items =
          {
              {1, "Key"},
              {2, "Spanner"},
              {3, "Key"},
              {4, "Mop"},
              {5, "Soap Liquid"},
              {6, "Key"},
              {7, "Valve"},
              {8, "Screw Driver"},
              {9, "Knife"},
              {10, "Bucket"},
              {11, "Key"},
              {12, "Soap Water"},
          },
      .views = mapOf({.scenes = 10,
                      .clues = {{7, {clue(4)}}},
                      .closeUps =
                          {
                              {"zoom1", "main1", {clue(5)}},
                              {"zoom2", "main2"},
                              {"zoom3", "main2"},
                              {"zoom4", "main4"},
                              {"zoom5", "main4", {clue(2)}},
                              {"zoom6", "main5"},
                              {"zoom7", "main5"},
                              {"zoom8", "main5"},
                              {"zoom9", "main5"},
                              {"zoom10", "main7", {clue(7)}},
                              {"zoom11", "main10"},
                              {"zoom12", "main9"},
                              {"zoom13", "main2"},
                              {"zoom14", "main3"},
                              {"zoom15", "main3"},
                          }}),
      .rules =
          {
              {1, "main2", "door1", hit(1)},
              {11, "main3", "truck", hit(11)},
              {.item = 12, .at = "main4", .target = "dust", .sets = hit(12), .hitArea = 1},
              {.item = 4, .at = "main4", .target = "dust", .sets = hit(4), .hitArea = 1},
              {.item = 3, .at = "main4", .target = "door2", .sets = hit(3), .hitArea = 2},
              {.item = 6, .at = "main4", .target = "door3", .sets = hit(6), .hitArea = 3},
              {9, "main6", "box", hit(9)},
              {7, "main9", "tap", hit(7)},
              {10, "main9", "tap", hit(10)},
              {5, "main9", "tap", hit(5)},
              {8, "zoom8", "screw", hit(8)},
          },
      .clips = clips(),
      .pages = {.end = PagedPromo::endArt, .menu = "levels/level10/menupage.svg"},
  };
}

}  // namespace levels
