// Primrose Green: an egg hunt over the village on a bright spring day. Fifteen painted eggs lie hidden in
// drawers, locks and hollows; each found egg flies into the basket at the bottom left, and the full set,
// carried to Hazel the hare on the green, ends the level.
//
//   main7 sheep meadow - main4 village green - main8 bee garden
//        |                    |                     |
//   main1 cottage garden      main5 duck pond       main3 farmyard
//        |                    |                     |
//   main2 orchard ----------- (main3)               |
//                             main6 wood's edge - main9 windmill hill
//
// main1 - main2 - main3 run along the lane; main10, the stream, is drawn but no way leads there.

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

}  // namespace

Definition level14() {
  return {
      .number = 14,
      .store = "escape14",
      .moreGamesLink = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 25}, {taken, 1, 65}, {hit, 1, 60}, {clue, 1, 25}, {opened, 1, 15}},
      .items = {{1, "Knife"},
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
      .views = mapOf({.scenes = 10,
                      .closeUps = {{"zoom1", "main1"},
                                   {"zoom2", "main1"},
                                   {"zoom3", "main1"},
                                   {.label = "zoom4", .back = "main1", .sets = {clue(9)}},
                                   {"zoom5", "main2"},
                                   {"zoom6", "main2"},
                                   {"zoom7", "main2"},
                                   {"zoom8", "main2"},
                                   {"zoom9", "main2"},
                                   {"zoom10", "main2"},
                                   {"zoom11", "main3"},
                                   {"zoom12", "main3"},
                                   {"zoom13", "main3"},
                                   {"zoom14", "main3"},
                                   {"zoom15", "main4"},
                                   {"zoom16", "main4"},
                                   {"zoom17", "main4"},
                                   {"zoom18", "main4"},
                                   {"zoom19", "main4"},
                                   {.label = "zoom20", .back = "main5", .sets = {opened(12)}},
                                   {"zoom21", "main5"},
                                   {"zoom22", "main5"},
                                   {.label = "zoom23", .back = "main5", .sets = {clue(2)}},
                                   {"zoom24", "main6"},
                                   {"zoom25", "main6"},
                                   {"zoom26", "main6"},
                                   {"zoom27", "main6"},
                                   {"zoom28", "main6"},
                                   {"zoom29", "main6"},
                                   {.label = "iner1"},
                                   {.label = "iner2"},
                                   {.label = "iner3"},
                                   {.label = "iner4"}}}),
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
              // The cottage garden: the potting bench's drawer, the birdhouse's egg buttons.
              {"zoom1", "drawer", {Drawer{.flag = opened(1), .last = 10}}},
              {"zoom2",
               "lock",
               {lock(SequenceLock{.buttons = 2, .code = {1, 2, 2, 1, 1, 2}}, {clue(9)}, 9, {}, 5)}},

              // The orchard: the hamper, the carved box, the well's loose stone, the note, the rope, the
              // shed.
              {"zoom5", "drawer", {Drawer{.flag = opened(7), .last = 5}}},
              {"zoom6", "lock", {lock(CycleLock{{4, 8, 2}}, {clue(1)}, 1)}},
              {"zoom7", "stone", {Drawer{.flag = opened(2), .last = 10}}},
              {"zoom8",
               "panel",
               {CluePanel{.flag = clue(7), .form = CluePanel::Form::MarksTapped, .last = 10}}},
              {"zoom9", "rope", {ItemTarget{.flag = hit(1), .last = 20}}},
              {"zoom10", "lock", {lock(CycleLock{{1, 2, 4, 3}}, {clue(7)}, 7)}},

              // The farmyard: the workbench, the switch box, the barrel, the feed bin.
              {"zoom11", "drawer", {Drawer{.flag = opened(3), .last = 10}}},
              {"zoom12",
               "lock",
               {lock(CycleLock{{2, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 2, 1, 2}}, {clue(8)}, 8)}},
              {"zoom13",
               "pow",
               {ItemTarget{.flag = hit(5), .last = 8}, ItemTarget{.flag = hit(11), .last = 48},
                Drawer{.flag = opened(6), .last = 70}}},
              {"zoom14", "lock", {lock(CycleLock{{8, 5, 17}}, {clue(2)}, 2, {}, 5)}},

              // The green: Hazel, the tulip bed, the maypole box, the cake stall, the prize chest.
              {"main4",
               "cro",
               {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(13)}, .last = 80, .hint = Hint{}}}},
              {"zoom15", "flow", {ItemTarget{.flag = hit(2), .last = 15, .then = {set(clue(5))}}}},
              {"zoom16", "lock", {lock(CycleLock{{4, 4, 4, 5}}, {clue(5), opened(12)}, 5)}},
              {"zoom17", "drawer", {Drawer{.flag = opened(4), .last = 10}}},
              {"zoom18", "lock", {lock(CycleLock{{4, 6, 5, 6, 7, 3}}, {clue(3)}, 3, {8})}},

              // The pond: the boat's chest and the bridge's loose stone.
              {"zoom21", "lock", {lock(CycleLock{{5, 10, 2, 5}}, {clue(6)}, 6, {6})}},
              {"zoom22", "stone", {Drawer{.flag = opened(5), .last = 7}}},

              // The wood's edge: the ivy, the milestone, the burrow, the little door and its purple box.
              {"zoom24", "tree", {ItemTarget{.flag = hit(6), .last = 25}}},
              {"zoom25", "dust", {ItemTarget{.flag = hit(3), .last = 20, .then = {set(clue(8))}}}},
              {"zoom27", "dark", {ItemTarget{.flag = hit(7), .last = 10, .then = {set(clue(1))}}}},
              {"main6", "place", {Reveal{.watches = {opened(9)}, .last = 5}}},
              {"zoom28", "place", {Reveal{.watches = {opened(9)}, .last = 5}}},
              {"zoom29", "lock", {lock(CycleLock{{5, 7, 3}}, {clue(4)}, 4, {10})}},

              // The sheep meadow's signpost to a sibling game.
              {"main7", "sign", {PromoLink{.setting = "links.level14Sibling", .sound = Sound::Page}}},

              // The carried things: the book, the mobile's screen, the match box's drawer, the scroll.
              {"iner1",
               "book",
               {Drawer{.flag = opened(10), .last = 2},
                ItemTarget{.flag = hit(4), .last = 19, .then = {set(clue(6))}}}},
              {"iner2",
               "panel",
               {CluePanel{.flag = clue(3), .form = CluePanel::Form::MarksTapped, .last = 10}}},
              {"iner3", "drawer", {Drawer{.flag = opened(11), .form = Drawer::Form::Flip, .last = 40}}},
              {"iner4", "panel", {CluePanel{.flag = clue(4), .form = CluePanel::Form::MarksTapped}}},
          },
      .pages = {.panels = {{"eggs", "levels/level14/counter.svg"}}},
  };
}

}  // namespace levels
