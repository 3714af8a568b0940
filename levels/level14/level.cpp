// Primrose Green: an egg hunt over the village on a bright spring day. Fifteen painted eggs lie hidden in
// drawers, locks and hollows; each found egg flies into the basket at the bottom left, and the full set,
// carried to Hazel the hare on the green, ends the level.
//
//   main7 sheep meadow --- main4 village green --- main8 bee garden
//        |                      |                        |
//   main1 cottage garden     main5 duck pond          main3 farmyard
//        |                      |                        |
//   main2 orchard ------------- | --------------------- (main3), along the lane
//                            main6 wood's edge --- main9 windmill hill --- main10 stream

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that opens where it stands and keeps what it held on its open frame.
Puzzle lock(Board kind, Condition needs, int number, std::vector<int> removes = {}, int last = 10) {
  return {.kind = std::move(kind),
          .needs = std::move(needs),
          .sets = solved(number),
          .removes = std::move(removes),
          .last = last};
}

// The eggs that a holder keeps on its open frame.
Collectible eggs(Flags finds) {
  return {.finds = std::move(finds), .picture = 12};
}

// The round of eleven tiles on the milestone: each button turns the pieces round its own ring.
CycleShift milestone() {
  return {.cycles = {{1, 6, 7, 2},
                     {2, 7, 8, 3},
                     {3, 8, 9, 4},
                     {4, 9, 10, 5},
                     {5, 10, 6, 1},
                     {6, 11, 7},
                     {7, 11, 8},
                     {8, 11, 9},
                     {9, 11, 10},
                     {10, 11, 6}},
          .targets = {10, 6, 7, 9, 8, 5, 1, 2, 4, 3, 11},
          .lights = {{1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}},
          .keeps = PuzzleState::list(1)};
}

}  // namespace

Definition level14() {
  const ClipTemplate88 form{
      .backs = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6},
      .inspectViews = 4,
      .sets = {{"zoom4", {clue(9)}}, {"zoom20", {opened(12)}}, {"zoom23", {clue(2)}}},
      .puzzles = {.numbered = {{2, 5, 1, 6, 4, 7, 3, 10, 8, 9, 11}}}};
  Flags allEggs;
  for (int egg = 31; egg <= 45; ++egg) allEggs.push_back(taken(egg));
  return form.definition({
      .number = 14,
      .store = "escape14",
      .moreGamesLink = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{.id = 1, .name = "Knife", .spentBy = {hit(1), hit(6)}},
                {2, "Magnifier"},
                {3, "Cloth"},
                {4, "Eraser"},
                {5, "Rope"},
                {.id = 6, .name = "Book", .view = "iner1"},
                {7, "Torch"},
                {.id = 8, .name = "Mobile", .view = "iner2"},
                {.id = 9, .name = "Match Box", .view = "iner3", .spentBy = {taken(11)}},
                {.id = 10, .name = "Scroll", .view = "iner4"},
                {11, "Fire Stick"},
                {12, "Egg"},
                {13, "Eggs"}},
      .views = {},
      .rules =
          {{13, "main4", "cro", hit(13)},
           {.item = 1, .at = "zoom9", .target = "rope", .sets = hit(1), .consumes = Rule::Consumes::None},
           {.item = 1, .at = "zoom24", .target = "tree", .sets = hit(6), .consumes = Rule::Consumes::None},
           {5, "zoom13", "pow", hit(5)},
           {11, "zoom13", "pow", hit(11)},
           {2, "zoom15", "flow", hit(2)},
           {3, "zoom25", "dust", hit(3)},
           {7, "zoom27", "dark", hit(7)},
           {4, "iner1", "book", hit(4)}},
      .clips =
          {
              // The scenes show each lock open once it is.
              {"main1", "box9", {Reveal{.watches = {solved(9)}, .last = 2}}},
              {"main2", "box1", {Reveal{.watches = {solved(1)}, .last = 2}}},
              {"main2", "box7", {Reveal{.watches = {solved(7)}, .last = 2}}},
              {"main3", "box8", {Reveal{.watches = {solved(8)}, .last = 2}}},
              {"main3", "box2", {Reveal{.watches = {solved(2)}, .last = 2}}},
              {"main4", "box5", {Reveal{.watches = {solved(5)}, .last = 2}}},
              {"main4", "box3", {Reveal{.watches = {solved(3)}, .last = 2}}},
              {"main5", "box6", {Reveal{.watches = {solved(6)}, .last = 2}}},

              // The title's shelf of the maker's other games.
              {titlePage, "mgame", {PromoCarousel{}}},
              {titlePage, "mopen", {PromoCarousel{.form = PromoCarousel::Form::Opener}}},

              // The basket at the bottom left that every found egg flies to.
              {"eggs", "bug", {CollectCounter{.finds = allEggs}}},

              // The cottage garden: the potting bench's drawer, the birdhouse's egg buttons.
              {"zoom1", "drawer", {Drawer{.flag = opened(1), .last = 10}}},
              {"main1", "till", {Reveal{.watches = {opened(1)}, .last = 2}}},
              {"zoom2",
               "lock",
               {lock(SequenceLock{.buttons = 2, .code = {1, 2, 2, 1, 1, 2}}, {clue(9)}, 9, {}, 5),
                eggs({taken(43)})}},

              // The orchard: the hamper, the carved box, the well's loose stone, the note, the rope, the
              // shed.
              {"zoom5", "drawer", {Drawer{.flag = opened(7), .last = 5}}},
              {"main2", "hamper", {Reveal{.watches = {opened(7)}, .last = 2}}},
              {"main2", "hole", {Reveal{.watches = {opened(2)}, .last = 2}}},
              {"main2", "winch", {Reveal{.watches = {hit(1)}, .last = 2}}},
              {"zoom6", "lock", {lock(CycleLock{.targets = {4, 8, 2}}, {clue(1)}, 1), eggs({taken(32)})}},
              {"zoom7", "stone", {Drawer{.flag = opened(2), .last = 10}, eggs({taken(31)})}},
              {"zoom8",
               "panel",
               {CluePanel{.flag = clue(7), .form = CluePanel::Form::MarksTapped, .last = 10}}},
              {"zoom9", "rope", {ItemTarget{.flag = hit(1), .last = 20}}},
              {"zoom10", "lock", {lock(CycleLock{.targets = {1, 2, 4, 3}}, {clue(7)}, 7)}},

              // The farmyard: the workbench, the switch box, the barrel, the feed bin.
              {"zoom11", "drawer", {Drawer{.flag = opened(3), .last = 10}}},
              {"main3", "lid", {Reveal{.watches = {hit(5)}, .last = 2}}},
              {"main3", "till", {Reveal{.watches = {opened(3)}, .last = 2}}},
              {"zoom12",
               "lock",
               {lock(CycleLock{.targets = {2, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 2, 1, 2}}, {clue(8)}, 8)}},
              {"zoom13",
               "pow",
               {ItemTarget{.flag = hit(5), .last = 8}, ItemTarget{.flag = hit(11), .last = 48},
                Drawer{.flag = opened(6), .last = 70}, eggs({taken(38)})}},
              {"zoom14",
               "lock",
               {lock(CycleLock{.targets = {8, 5, 17}, .enter = true}, {clue(2)}, 2, {}, 5),
                eggs({taken(33)})}},

              // The green: Hazel, the tulip bed, the maypole box, the cake stall, the prize chest.
              {"main4",
               "cro",
               {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(13)}, .last = 80, .hint = Hint{}}}},
              {"zoom15", "flow", {ItemTarget{.flag = hit(2), .last = 15, .then = {set(clue(5))}}}},
              {"zoom16",
               "lock",
               {lock(CycleLock{.targets = {4, 4, 4, 5}}, {clue(5), opened(12)}, 5), eggs({taken(40)})}},
              {"zoom17", "drawer", {Drawer{.flag = opened(4), .last = 10}, eggs({taken(34)})}},
              {"main4", "till", {Reveal{.watches = {opened(4)}, .last = 2}}},
              {"zoom18",
               "lock",
               {lock(CycleLock{.targets = {4, 6, 5, 6, 7, 3}, .enter = true}, {clue(3)}, 3, {8}),
                eggs({taken(35), taken(36)})}},

              // The pond: the boat's chest and the bridge's loose stone.
              {"zoom21",
               "lock",
               {lock(CycleLock{.targets = {5, 10, 2, 5}}, {clue(6)}, 6, {6}), eggs({taken(41), taken(42)})}},
              {"zoom22", "stone", {Drawer{.flag = opened(5), .last = 7}, eggs({taken(37)})}},
              {"main5", "gap", {Reveal{.watches = {opened(5)}, .last = 2}}},

              // The wood's edge: the ivy, the milestone, the burrow, the little door and its purple box.
              {"zoom24", "tree", {ItemTarget{.flag = hit(6), .last = 25}, eggs({taken(44)})}},
              {"main6", "ivy", untilTaken(hit(6), 44)},
              {"main6", "face", {Reveal{.watches = {hit(3)}, .last = 2}}},
              {"zoom25", "dust", {ItemTarget{.flag = hit(3), .last = 20, .then = {set(clue(8))}}}},
              {"zoom26",
               "puz",
               {Puzzle{.kind = milestone(),
                       .needs = {},
                       .sets = opened(9),
                       .last = 2,
                       .starts = {goTo("main6")}}}},
              {"zoom27", "dark", {ItemTarget{.flag = hit(7), .last = 10, .then = {set(clue(1))}}}},
              {"main6", "place", {Reveal{.watches = {opened(9)}, .last = 5}, eggs({taken(45)})}},
              {"zoom28", "place", {Reveal{.watches = {opened(9)}, .last = 5}, eggs({taken(45)})}},
              {"zoom29",
               "lock",
               {lock(CycleLock{.targets = {5, 7, 3}}, {clue(4)}, 4, {10}), eggs({taken(39)})}},

              // The sheep meadow's signpost to a sibling game.
              {"main7", "sign", {PromoLink{.setting = "links.level14Sibling", .sound = Sound::Page}}},

              // The carried things: the book, the mobile's screen, the match box's drawer, the scroll.
              {"iner1",
               "book",
               {Drawer{.flag = opened(10), .last = 2},
                ItemTarget{.flag = hit(4), .last = 19, .then = {set(clue(6))}}}},
              {"iner2", "panel", {CluePanel{.flag = clue(3), .form = CluePanel::Form::MarksTapped}}},
              {"iner3", "drawer", {Drawer{.flag = opened(11), .form = Drawer::Form::Flip, .last = 40}}},
              {"iner4", "panel", {CluePanel{.flag = clue(4), .form = CluePanel::Form::MarksTapped}}},
          },
      .pages = {.panels = {{"eggs", "levels/level14/counter.svg"}}},
  });
}

}  // namespace levels
