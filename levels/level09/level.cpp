// Brindle Row, number 9: a flat sealed off at night, its case closed by a fingerprint lifted from a knife.
//
//                                                        main9 bathroom
//                                                             |
//                                                        main8 bedroom
//                                                             | stairs
//   main7 alley - main3 kitchen - main1 living room - main2 hallway (behind the tape)
//                                      | door
//                                 main4 study
//                                      | door
//                                 main5 office - main6 evidence room

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock of this room: once solved it sends the player back to the scene, where its box stands open.
Puzzle lock(std::vector<int> targets, int clueNumber, Flag sets, std::string scene) {
  // The scene passed in should be the one its close-up belongs to, since that is where the
  // matching Reveal sits. For example, lock({4, 2, 8, 1}, 1, solved(1), "main1") on zoom2 needs
  // clue(1), which zoom14 in the office sets; solving it sets solved(1), which the safe in main1
  // watches. The arguments are taken by value and moved into the result, so none of them may be
  // read after this statement. The mosaic on zoom4 and the dials on zoom16 are written out in full
  // because they also set members this helper does not fill.
  return {.kind = CycleLock{std::move(targets)},
          .needs = {clue(clueNumber)},
          .sets = std::move(sets),
          .starts = {goTo(std::move(scene))}};
}

}  // namespace

// The case is closed by a chain of carried things. On the Knife's view, iner3, items 16, 17, 15
// and 22 play one clip on to 15, 40, 60 and then 75, so the order of those targets is the order of
// the work. Tape 22 comes by way of the Sellotape, whose view takes the Pocket Knife. Tape 21 goes
// on the scanner of zoom17, which sets hit(21) and leads to zoom18, where the exit waits on that
// same flag. The Knife, Sellotape and Mobile Phone are each spent by the taken flag of a later
// item, not by a hit flag.
Definition level09() {
  // A hit flag usually carries its item's number, but hit(14) does not belong to the Knife, item
  // 14: it marks the Screw Driver's second use, on the lamp of zoom9, while hit(13) marks the lamp
  // of zoom8. Reusing 14 for the Knife would light the green lamp in main4. The Flower is picked
  // up as item 1 and as 31 to 33, which gives the 4 that the rule on zoom5 counts. The phone's
  // pattern has ten steps over nine points, because N22 comes fifth and again last. The mosaic
  // removes the Cloth, whose view gives the clue(2) it needs.
  return {
      .number = 9,
      .store = "escape9",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 8}, {taken, 1, 23}, {taken, 31, 33}, {hit, 1, 23}, {clue, 1, 8}, {opened, 1, 13}},
      .items = {{.id = 1, .name = "Flower", .stackable = true, .morePickups = {31, 33}},
                {.id = 2, .name = "Mobile Phone", .view = "iner1", .spentBy = {taken(20)}},
                {.id = 3, .name = "Cloth", .view = "iner2"},
                {4, "Key"},
                {5, "Wire"},
                {6, "Mobile Battery"},
                {7, "Knob"},
                {8, "Key"},
                {9, "Button"},
                {10, "Button"},
                {11, "Button"},
                {12, "Hammer"},
                {13, "Screw Driver"},
                {.id = 14, .name = "Knife", .view = "iner3", .spentBy = {taken(21)}},
                {15, "Magnifier"},
                {16, "FingerPrint power"},
                {17, "Brush"},
                {18, "Pocket Knife"},
                {19, "Wet Cloth"},
                {20, "Mobile"},
                {21, "Tape"},
                {22, "Tape"},
                {.id = 23, .name = "Sellotape", .view = "iner4", .spentBy = {taken(22)}}},
      .views = mapOf({.scenes = 9,
                      .clues = {{1, {clue(7)}}},
                      .closeUps = {{"zoom1", "main1"},
                                   {"zoom2", "main1"},
                                   {"zoom3", "main1"},
                                   {"zoom4", "main2"},
                                   {"zoom5", "main3"},
                                   {.label = "zoom6", .back = "main3", .sets = {clue(3)}},
                                   {"zoom7", "main4"},
                                   {"zoom8", "main4"},
                                   {"zoom9", "main4"},
                                   {.label = "zoom10", .back = "main5", .sets = {clue(5)}},
                                   {"zoom11", "main5"},
                                   {.label = "zoom12", .back = "main5", .sets = {clue(8)}},
                                   {"zoom13", "main5"},
                                   {.label = "zoom14", .back = "main5", .sets = {clue(1)}},
                                   {"zoom15", "main6"},
                                   {"zoom16", "main6"},
                                   {"zoom17", "main6"},
                                   {"zoom18", "main6"},
                                   {.label = "zoom19", .back = "main7", .sets = {clue(6)}},
                                   {"zoom20", "main7"},
                                   {"iner1"},
                                   {.label = "iner2", .sets = {clue(2)}},
                                   {"iner3"},
                                   {"iner4"}}}),
      .rules =
          {{4, "main3", "draw1", hit(4)},
           {7, "main5", "draw2", hit(7)},
           {.item = 12, .at = "main6", .target = "mat", .sets = hit(12), .hitArea = 1},
           {.item = 8, .at = "main6", .target = "draw3", .sets = hit(8), .hitArea = 2},
           {5, "zoom1", "fan", hit(5)},
           {19, "zoom1", "fan", hit(19)},
           {20, "zoom3", "paper", hit(20)},
           {.item = 1,
            .at = "zoom5",
            .target = "flow",
            .sets = hit(1),
            .count = 4,
            .consumes = Rule::Consumes::Stack},
           {13, "zoom8", "lamp1", hit(13)},
           {.item = 13, .at = "zoom9", .target = "lamp2", .sets = hit(14), .consumes = Rule::Consumes::None},
           {9, "zoom16", "cir", hit(9)},
           {10, "zoom16", "cir", hit(10)},
           {11, "zoom16", "cir", hit(11)},
           {21, "zoom17", "scan", hit(21)},
           {6, "iner1", "cell", hit(6)},
           {16, "iner3", "knife", hit(16)},
           {17, "iner3", "knife", hit(17)},
           {15, "iner3", "knife", hit(15)},
           {22, "iner3", "knife", hit(22)},
           {18, "iner4", "tap", hit(18)}},
      .clips =
          {
              // The living room, where it happened.
              {"main1", "tape", {Cover{opened(13), {"main2"}}}},
              {"main1", "studyDoor", {drawer(5)}},
              {"main1", "safe", {Reveal{.watches = {solved(1)}}}},
              {"main1", "fanCord", {Reveal{.watches = {hit(5)}}}},
              {"main1", "paperView", {Reveal{.watches = {opened(3)}}}},
              {"zoom1",
               "fan",
               {ItemTarget{.flag = hit(5), .last = 10, .hint = Hint{}},
                ItemTarget{.flag = hit(19), .last = 30, .hint = Hint{.clip = "tx2"}}}},
              {"zoom2", "lock", {lock({4, 2, 8, 1}, 1, solved(1), "main1")}},
              {"zoom3",
               "paper",
               {Drawer{.flag = opened(3), .last = 2},
                ItemTarget{.flag = hit(20), .last = 35, .hint = Hint{}, .then = {set(clue(4))}}}},

              // The hallway.
              {"main2", "mosaic", {Reveal{.watches = {solved(2)}}}},
              {"main2", "console", {drawer(2)}},
              {"main2", "shoebox", {PeekDrawer{.form = PeekDrawer::Form::PlaysThrough}}},
              {"zoom4",
               "lock",
               {Puzzle{.kind = CycleLock{{2, 2, 2, 2, 2, 2, 3, 3, 3, 2, 2, 3, 1,
                                          3, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, 2}},
                       .needs = {clue(2)},
                       .sets = solved(2),
                       .removes = {3},
                       .starts = {goTo("main2")}}}},

              // The kitchen.
              {"main3", "draw1", {ItemTarget{.flag = hit(4), .hint = Hint{}, .then = {set(clue(3))}}}},
              {"main3", "cutlery", {drawer(6)}},
              {"main3", "breadbin", {PeekDrawer{.form = PeekDrawer::Form::PlaysThrough}}},
              {"main3", "potView", {Reveal{.watches = {hit(1)}}}},
              {"zoom5", "flow", {ItemTarget{.flag = hit(1), .hint = Hint{}}}},

              // The study.
              {"main4", "officeDoor", {drawer(7)}},
              {"main4", "chest", {Reveal{.watches = {solved(4)}}}},
              {"main4", "redLamp", {Reveal{.watches = {hit(13)}}}},
              {"main4", "greenLamp", {Reveal{.watches = {hit(14)}}}},
              {"zoom7", "lock", {lock({3, 7, 8, 5, 6, 2, 1, 4}, 4, solved(4), "main4")}},
              {"zoom8", "lamp1", {ItemTarget{.flag = hit(13), .hint = Hint{}}}},
              {"zoom9", "lamp2", {ItemTarget{.flag = hit(14), .hint = Hint{}}}},

              // The office.
              {"main5",
               "draw2",
               {ItemTarget{.flag = hit(7), .last = 10, .hint = Hint{}},
                CluePanel{.flag = clue(5), .form = CluePanel::Form::MarksTapped, .last = 40}}},
              {"main5", "dicebox", {Reveal{.watches = {solved(3)}}}},
              {"main5", "toolbox", {Reveal{.watches = {solved(6)}}}},
              {"zoom11", "lock", {lock({4, 6, 2}, 3, solved(3), "main5")}},
              {"zoom13", "lock", {lock({1, 3, 4, 2}, 6, solved(6), "main5")}},

              // The evidence room.
              {"main6",
               "mat",
               {Drawer{opened(9)}, ItemTarget{.flag = hit(12), .last = 35, .hint = Hint{.clip = "tx2"}}}},
              {"main6", "draw3", {ItemTarget{.flag = hit(8), .hint = Hint{}}}},
              {"main6", "switchbox", {Reveal{.watches = {solved(5)}}}},
              {"main6", "case", {Reveal{.watches = {opened(11)}}}},
              {"zoom15", "lock", {lock({2, 1, 1, 2, 1}, 5, solved(5), "main6")}},
              {"zoom16",
               "cir",
               {AssemblyTarget{
                    .sockets = {{"s9", hit(9)}, {"s10", hit(10)}, {"s11", hit(11)}}, .delay = 200, .last = 5},
                Puzzle{.kind = CycleLock{{3, 6, 9}},
                       .needs = {clue(1)},
                       .sets = opened(11),
                       .last = 6,
                       .starts = {goTo("main6")}}}},
              {"zoom17",
               "scan",
               {ItemTarget{.flag = hit(21), .last = 55, .hint = Hint{}, .played = {goTo("zoom18")}}}},
              {"zoom18", "exit", {LevelExit{LevelExit::Form::Shown, {hit(21)}, 80}}},

              // The alley.
              {"main7", "meterbox", {Reveal{.watches = {solved(7)}}}},
              {"main7", "toolchest", {drawer(10)}},
              {"zoom20", "lock", {lock({6, 4, 3}, 7, solved(7), "main7")}},

              // Upstairs.
              {"main8", "wardrobe", {drawer(4)}},
              {"main9", "vanity", {drawer(1)}},
              {"main9", "mirror", {PeekDrawer{.form = PeekDrawer::Form::PlaysThrough}}},

              // The carried things.
              {"iner1",
               "cell",
               {Drawer{.flag = opened(12)}, ItemTarget{.flag = hit(6), .last = 10, .hint = Hint{}},
                Puzzle{.kind = SwipePattern{.answer = {"N11", "N12", "N13", "N23", "N22", "N21", "N31", "N32",
                                                       "N33", "N22"}},
                       .needs = {clue(8)},
                       .sets = solved(8),
                       .last = 15}}},
              {menuPage, "spot", {PagedPromo{}}},
              {"end", "spot", {PagedPromo{}}},
              {"iner3",
               "knife",
               {ItemTarget{.flag = hit(16), .last = 15, .hint = Hint{}},
                ItemTarget{.flag = hit(17), .last = 40, .hint = Hint{.clip = "tx2"}},
                ItemTarget{.flag = hit(15), .last = 60, .hint = Hint{.clip = "tx3"}},
                ItemTarget{.flag = hit(22), .last = 75, .hint = Hint{.clip = "tx4"}}}},
              {"iner4", "tap", {ItemTarget{.flag = hit(18), .last = 32, .hint = Hint{}}}},
          },
      .pages = {.end = "levels/level09/end.svg", .menu = "levels/level09/menupage.svg"},
  };
}

}  // namespace levels
