// Lamplight Cottage: a house above the cove, at dusk. The bear in the nursery keeps the front door.
//
//   main1 sitting room
//     main5 kitchen
//       main4 dining room
//     main2 hall
//       main3 porch, with the exit
//       main8 landing
//         main6 study, main7 den, main9 nursery, main10 attic

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// Each entry names a view, a clip on it and the kinds that the clip runs one after another. In the
// sliding picture, entry n of `adj` lists the places next to place n, and every link stands on
// both sides: 1 lists 7, and 7 lists 1. An edit has to keep both sides in step. Places 2 and 5 do
// not touch the middle. `final_array` holds each number from 1 to 7 once.
std::vector<PlacedClip> clips() {
  // Places 1 to 6 form a ring, and 7 is its middle.
  const SwapPuzzle slidingPicture{
      .adj = {{2, 6, 7}, {1, 3}, {2, 4, 7}, {3, 5, 7}, {4, 6}, {1, 5, 7}, {1, 3, 4, 6}},
      .final_array = {6, 3, 2, 1, 4, 5, 7}};

  // A close-up and its scene meet through a flag: drawer(11) on zoom13 sets opened(11), which
  // drawerAfar on main5 watches along with taken(6). A watch tests its flag as the clip enters a
  // frame, so a switch on the same view starts its watcher by name: tvSwitch plays "tv", and
  // lampSwitch plays "lamp" with frame 6, which has to follow any change to the lamp's stages. The
  // order of kinds is an order of play: the toy takes the blade before its buttons answer, and the
  // lamp is opened before it takes the bulb.
  return {
      {titlePage, "more_btn", {PromoLink{"links.makerSite"}}},

      // Sitting room
      {"main1", "hallDoor", {door(1)}},
      {"main1", "curtain", {Cover{.flag = opened(5), .links = {"main5"}}}},
      {"main1", "cat", {Decor{}}},

      // Kitchen
      {"main5", "diningDoor", {door(2)}},
      {"main5", "drawerAfar", holderAfar(opened(11), 6)},
      {"zoom13", "drawer", {drawer(11)}},

      // Dining room
      {"main4", "clock", {ItemTarget{.flag = hit(2)}}},
      {"zoom12", "goldfish", {Decor{}}},

      // Hall
      {"main2", "picture", {Reveal{.watches = {solved(1)}}}},
      {"main2", "cabinet", {drawer(12, {when({solved(2)}, hide("zoom2"))})}},
      {"main2", "plateAfar", {Reveal{.watches = {hit(6)}}}},
      {"main2", "porchDoor", {Reveal{.watches = {solved(2)}, .keeps = opened(13), .last = 15}}},
      {"zoom1",
       "puzzle",
       {Puzzle{.kind = slidingPicture, .needs = {clue(1)}, .sets = solved(1), .then = {goTo("main2")}}}},
      {"zoom2", "plate", {ItemTarget{.flag = hit(6)}}},
      {"zoom2",
       "keypad",
       {Puzzle{.kind = KeypadLock{.code = {3, 7, 5, 6, 8}},
               .needs = {clue(2), hit(6)},
               .sets = solved(2),
               .then = {goTo("main2")}}}},

      // Porch
      {"main3", "exit", {LevelExit{.form = LevelExit::Form::Tap, .flags = {solved(3)}, .last = 90}}},

      // Landing. The nursery's door shares its flag with the kitchen's curtain.
      {"main8", "studyDoor", {door(3)}},
      {"main8", "denDoor", {door(4)}},
      {"main8", "nurseryDoor", {door(5)}},
      {"main8", "hatch", {door(6)}},

      // Study
      {"main6", "self1", {ItemTarget{.flag = hit(5), .hint = Hint{}}}},  // the chained shelf
      {"main6", "drawerAfar", holderAfar(opened(9), 2)},
      {"zoom15", "drawer", {drawer(9)}},

      // Den
      {"main7", "tvSwitch", {Switch{.flag = opened(7), .starts = {play("tv")}}}},
      {"main7", "tv", {Reveal{.watches = {opened(7)}, .last = 10}}},
      {"main7", "cabinet", {Reveal{.watches = {hit(1)}}}},
      {"zoom6", "switchAfar", {Reveal{.watches = {opened(7)}}}},
      {"zoom6", "hole1", {ItemTarget{.flag = hit(1), .last = 15, .then = {goTo("main7")}}}},

      // Nursery
      {"main9", "cupboard", {Reveal{.watches = {hit(3)}}}},
      {"main9", "bearAfar", mirrors(hit(4), solved(3))},
      {"zoom8", "hole2", {ItemTarget{.flag = hit(3), .last = 15, .then = {goTo("main9")}}}},
      {"zoom9",
       "toy",
       {ItemTarget{.flag = hit(4)}, Puzzle{.kind = SequenceLock{.buttons = 6, .code = {3, 2, 1, 4, 5, 6}},
                                           .needs = {clue(3)},
                                           .sets = solved(3),
                                           .last = 10,
                                           .then = {goTo("main9")}}}},

      // Attic
      {"main10", "lamp", {door(14), ItemTarget{.flag = hit(7)}, Reveal{.watches = {opened(8)}, .last = 10}}},
      {"main10", "lampSwitch", {Switch{.flag = opened(8), .needs = {hit(7)}, .starts = {play("lamp", 6)}}}},
  };
}

}  // namespace

// Each rule pairs an item with the `hit` flag of its own number, and the clip that `at` and
// `target` name in clips() carries the same flag: item 2 on the clock of main4 sets hit(2), which
// the clock's ItemTarget waits for. Rule and clip have to change together. Two items are named
// "Key", so only the id tells them apart: 1 fits hole1 on zoom6, and 3 fits hole2 on zoom8.
Definition level01() {
  // Clues come from looking at a view, and a puzzle takes its answer only once its clue is set:
  // zoom7 gives clue(1) for the picture on zoom1, zoom5 gives clue(2) for the keypad on zoom2, and
  // zoom10 gives clue(3) for the bear on zoom9. The keypad needs hit(6) from the screwdriver as
  // well. The bear's solved(3) is the flag that the exit on main3 waits for.
  return {
      .number = 1,
      .store = "escape",
      .glow = SelectGlow::strong,
      .flags = {{solved, 1, 3}, {taken, 1, 7}, {hit, 1, 7}, {clue, 1, 3}, {opened, 1, 15}},
      .items =
          {
              {1, "Key"},
              {2, "Clock Chain"},
              {3, "Key"},
              {4, "Blade"},
              {5, "Cutter"},
              {6, "Screw Driver"},
              {7, "Bulb"},
          },
      .views = mapOf({.scenes = 10,
                      .closeUps =
                          {
                              {"zoom1", "main2"},               // sliding picture
                              {"zoom2", "main2"},               // keypad
                              {"zoom3", "main2"},               // ship in a bottle
                              {"zoom4", "main3"},               // note
                              {"zoom5", "main6", {clue(2)}},    // sea chart
                              {"zoom6", "main7"},               // clover lock
                              {"zoom7", "main7", {clue(1)}},    // television
                              {"zoom8", "main9"},               // heart lock
                              {"zoom9", "main9"},               // bear
                              {"zoom10", "main10", {clue(3)}},  // lantern slide
                              {"zoom11", "main4"},              // tea table
                              {"zoom12", "main4"},              // goldfish
                              {"zoom13", "main5"},              // kitchen drawer
                              {"zoom14", "main5"},              // mouse
                              {"zoom15", "main6"},              // desk drawer
                          }}),
      .rules =
          {
              {.item = 2, .at = "main4", .target = "clock", .sets = hit(2)},
              {.item = 5, .at = "main6", .target = "self1", .sets = hit(5)},
              {.item = 7, .at = "main10", .target = "lamp", .sets = hit(7)},
              {.item = 6, .at = "zoom2", .target = "plate", .sets = hit(6)},
              {.item = 4, .at = "zoom9", .target = "toy", .sets = hit(4)},
              {.item = 1, .at = "zoom6", .target = "hole1", .sets = hit(1)},
              {.item = 3, .at = "zoom8", .target = "hole2", .sets = hit(3)},
          },
      .clips = clips(),
  };
}

}  // namespace levels
