// The Puppet Maker's Room: one room of five walls, by lamplight in the evening. The marionette in the
// niche, seated in his chair beside a full tool tray, gives up the key of the door.
//
//   main1 chest and niche - main2 sewing cupboard - main3 sink and button box - main4 chair - main5 door
//     (each wall leads to the next, and main5 back round to main1)

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// The same six flags drive both the chair's second Reveal and the tray seen from main4, so they
// are kept in one function. They are raised in the zoom19 close-up, where the rules for items 6 to
// 11 set one flag per tool; the scene clips in main4 only watch them.
Flags tools() {
  // Each number is also the item id of a tool, from Tongs at 6 to Hammer at 11. The same span is
  // written out in the tray's sockets, in the zoom19 rules and in the loop at the end of clips(),
  // so a tool added or renumbered here has to change in those places too.
  return {hit(6), hit(7), hit(8), hit(9), hit(10), hit(11)};
}

// Ties each named clip on a page to its behaviours. The link between a close-up and its scene is a
// shared flag: the dials on zoom10 set opened(6) and go to main2, where the cupboard watches
// opened(6). A flag number therefore has to change at both ends. In the ring puzzle, row n of adj
// lists the neighbours of place n, counted from 1. The links run both ways: place 1 names 7 and
// place 7 names 1, so an edit to one row needs its mirror in the other. final_array holds each of
// 1 to 9 once.
std::vector<PlacedClip> clips() {
  // Places 1 to 7 are the ring; 8 and 9 are the two hubs in its middle.
  const SwapPuzzle ring{.adj = {{2, 7, 9},
                                {1, 3, 9},
                                {2, 4, 9},
                                {3, 5, 8},
                                {4, 6, 8},
                                {5, 7, 8},
                                {1, 6, 9},
                                {4, 5, 6, 9},
                                {1, 2, 3, 7, 8}},
                        .final_array = {2, 1, 7, 5, 6, 4, 8, 3, 9}};

  // Where a clip has two behaviours, they are the stages of one object. The niche's hole1 takes
  // the Key, item 15, as hit(15), and also carries the six-button lock that sets solved(2); the
  // niche in main1 watches both flags. That lock removes Scroll 14, whose own view, iner2, is what
  // sets the clue(2) it needs. The button box does the same with Scroll 13, iner1 and clue(5). Two
  // dial locks need a clue and a piece found on different walls: zoom17 needs clue(4) from zoom12
  // off main2 and cluePiece(4, 1) from zoom16 off main3.
  std::vector<PlacedClip> placed{
      // The chest, the niche and the moon clock
      {"main1", "niche", {Reveal{.watches = {hit(15)}}, Reveal{.watches = {solved(2)}, .last = 5}}},
      {"main1", "drawer1View", {Reveal{.watches = {opened(1)}}}},
      {"main1", "drawer2View", {Reveal{.watches = {opened(2)}}}},
      {"main1", "drawer3View", {Reveal{.watches = {opened(3)}}}},
      {"zoom1", "drawer", {Drawer{.flag = opened(1)}}},
      {"zoom2", "drawer", {Drawer{.flag = opened(2)}}},
      {"zoom3", "drawer", {Drawer{.flag = opened(3)}}},
      {"zoom4", "peek", {PeekDrawer{}}},
      {"zoom5", "panel", {CluePanel{.flag = clue(1)}}},
      {"zoom9",
       "hole1",
       {ItemTarget{.flag = hit(15)}, Puzzle{.kind = SequenceLock{6, {6, 3, 5, 2, 4, 1}},
                                            .needs = {clue(2)},
                                            .sets = solved(2),
                                            .removes = {14},
                                            .last = 10,
                                            .then = {goTo("main1")}}}},

      // The sewing cupboard
      {"main2", "cupboard", {Reveal{.watches = {opened(6)}, .last = 5}}},
      {"zoom10",
       "lock",
       {Puzzle{.kind = CycleLock{{9, 7, 2, 4, 8}}, .needs = {}, .sets = opened(6), .then = {goTo("main2")}}}},

      // The sink, the ring door, the safe and the button box
      {"main3", "tapView", {Reveal{.watches = {hit(16)}}}},
      {"main3", "ringDoor", {Reveal{.watches = {solved(3)}, .last = 5}}},
      {"main3", "safe", {Reveal{.watches = {solved(1)}, .last = 5}}},
      {"main3",
       "box",
       {AssemblyTarget{.sockets = {{"b2", hit(2)}, {"b3", hit(3)}, {"b4", hit(4)}, {"b5", hit(5)}},
                       .delay = 0,
                       .last = 2},
        Puzzle{
            .kind = SequenceLock{4, {1, 4, 2, 3}}, .needs = {clue(5)}, .sets = solved(5), .removes = {13}}}},
      {"zoom13", "sink", {ItemTarget{.flag = hit(16), .last = 2}, Switch{.flag = opened(7), .last = 20}}},
      {"zoom14",
       "ring",
       {Puzzle{.kind = ring, .needs = {clue(3)}, .sets = solved(3), .then = {goTo("main3")}}}},
      {"zoom15",
       "lock",
       {Puzzle{.kind = CycleLock{{4, 5}, "M"},
               .needs = {clue(1), cluePiece(1, 1)},
               .sets = solved(1),
               .then = {goTo("main3")}}}},

      // The chair, the hatch, the card board, the dial cabinet and the tool tray
      {"main4", "cher", {ItemTarget{.flag = hit(12), .last = 2}, Reveal{.watches = tools(), .last = 5}}},
      {"main4", "hole2", {ItemTarget{.flag = hit(17)}}},
      {"main4", "cardBoard", {Reveal{.watches = {hit(1)}}, Reveal{.watches = {opened(4)}, .last = 5}}},
      {"main4", "dialCabinet", {Reveal{.watches = {solved(4)}, .last = 5}}},
      {"main4", "trayView", {Reveal{.watches = tools(), .last = 5}}},
      {"zoom17",
       "lock",
       {Puzzle{.kind = CycleLock{{4, 3, 2, 5}},
               .needs = {clue(4), cluePiece(4, 1)},
               .sets = solved(4),
               .then = {goTo("main4")}}}},
      {"zoom19",
       "tray",
       {AssemblyTarget{.sockets = {{"o6", hit(6)},
                                   {"o7", hit(7)},
                                   {"o8", hit(8)},
                                   {"o9", hit(9)},
                                   {"o10", hit(10)},
                                   {"o11", hit(11)}},
                       .delay = 0,
                       .last = 5,
                       .then = {goTo("main4")}}}},
      {"zoom20",
       "rec",
       {ItemTarget{.flag = hit(1), .last = 2},
        Puzzle{.kind = PairsBoard{}, .needs = {}, .sets = opened(4), .delay = 500, .then = {goTo("main4")}}}},

      // The door, and the end page's tiles
      {"main5", "door", {LevelExit{LevelExit::Form::Item, {hit(18)}, 70}}},
      {"end", "tiles", {PromoEndPanel{}}},
  };
  // Adds one clip per tool to main4, named to match the sockets of the zoom19 tray. For tool 9 the
  // name is "o9" and the watched flag is hit(9), so using the Knife on the tray in the close-up
  // also brings up the Knife's clip in the scene. The bound is inclusive, because the Hammer is
  // item 11. These entries are appended after the table, which is why the vector is a local that
  // can still be changed.
  for (int tool = 6; tool <= 11; ++tool)
    placed.push_back({"main4", "o" + std::to_string(tool), {Reveal{.watches = {hit(tool)}}}});
  return placed;
}

}  // namespace

// Joins the tables by item ids, page labels and flags. An item used on a target fires a rule, the
// rule sets a hit flag, and a clip with that flag responds: item 18 used on the door of main5 sets
// hit(18), which is the flag the door's LevelExit waits on. The target name in a rule has to match
// the clip name on the same page, as "box" on main3 does for Buttons 2 to 5. Those four share one
// target and are told apart by their flags, one to each socket.
Definition level08() {
  // Designated initialisers must follow the order in which the members are declared, and one brace
  // list cannot mix named and positional entries. That is why a row that skips a member, such as
  // the rule with a hitArea for item 12, names all its members. The stacked Button is picked up as
  // item 1 and as 21 to 23, which makes 4, the count its rule on zoom20 asks for. The taken ranges
  // cover those extra ids as well as 1 to 18. A change to the number of pickups has to touch the
  // item, the flag range and the count together.
  return {
      .number = 8,
      .store = "escape8",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .flags = {{solved, 1, 5},
                {taken, 1, 18},
                {taken, 21, 23},
                {hit, 1, 18},
                {clue, 1, 5},
                cluePiece(4, 1),
                cluePiece(1, 1),
                {opened, 1, 8}},
      .items = {{.id = 1, .name = "Button", .stackable = true, .morePickups = {21, 23}},
                {2, "Button"},
                {3, "Button"},
                {4, "Button"},
                {5, "Button"},
                {6, "Tongs"},
                {7, "Gloves"},
                {8, "Gloves"},
                {9, "Knife"},
                {10, "Scissor"},
                {11, "Hammer"},
                {12, "Body"},
                {.id = 13, .name = "Scroll", .view = "iner1"},
                {.id = 14, .name = "Scroll", .view = "iner2"},
                {15, "Key"},
                {16, "Tap"},
                {17, "Key"},
                {18, "Key"}},
      .views = mapOf({.scenes = 5,
                      .closeUps = {{"zoom1", "main1"},   // top drawer
                                   {"zoom2", "main1"},   // middle drawer
                                   {"zoom3", "main1"},   // bottom drawer
                                   {"zoom4", "main1"},   // sewing tin
                                   {"zoom5", "main1"},   // moon clock
                                   {"zoom6", "main1"},   // playbill
                                   {"zoom7", "main1"},   // spare heads
                                   {"zoom8", "main1"},   // lamp
                                   {"zoom9", "main1"},   // niche
                                   {"zoom10", "main2"},  // five dials
                                   {"zoom11", "main2", {clue(3)}},
                                   {"zoom12", "main2", {clue(4)}},
                                   {"zoom13", "main3"},  // sink
                                   {"zoom14", "main3"},  // ring
                                   {"zoom15", "main3"},  // moon and sun dials
                                   {"zoom16", "main3", {cluePiece(4, 1)}},
                                   {"zoom17", "main4"},  // four dials
                                   {"zoom18", "main4", {cluePiece(1, 1)}},
                                   {"zoom19", "main4"},  // tool tray
                                   {"zoom20", "main4"},  // card board
                                   {.label = "iner1", .sets = {clue(5)}},
                                   {.label = "iner2", .sets = {clue(2)}}}}),
      .rules = {{2, "main3", "box", hit(2)},
                {3, "main3", "box", hit(3)},
                {4, "main3", "box", hit(4)},
                {5, "main3", "box", hit(5)},
                {.item = 12, .at = "main4", .target = "cher", .sets = hit(12), .hitArea = 1},
                {.item = 17, .at = "main4", .target = "hole2", .sets = hit(17), .hitArea = 2},
                {18, "main5", "door", hit(18)},
                {15, "zoom9", "hole1", hit(15)},
                {16, "zoom13", "sink", hit(16)},
                {6, "zoom19", "tray", hit(6)},
                {7, "zoom19", "tray", hit(7)},
                {8, "zoom19", "tray", hit(8)},
                {9, "zoom19", "tray", hit(9)},
                {10, "zoom19", "tray", hit(10)},
                {11, "zoom19", "tray", hit(11)},
                {.item = 1,
                 .at = "zoom20",
                 .target = "rec",
                 .sets = hit(1),
                 .count = 4,
                 .consumes = Rule::Consumes::Stack}},
      .clips = clips(),
      .pages = {.end = PromoEndPanel::art},
  };
}

}  // namespace levels
