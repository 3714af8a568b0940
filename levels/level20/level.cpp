// The Night Workshop: a carpenter's workshop after dark, lit only by the moon until its lamp works. A
// horn for the music box's shepherd and a knife for the parcel's string give an apple and a leaf; the
// parrot trades the apple for a key and the tortoise the leaf for a bulb. Fuses from two drawers and a
// lock fill the fuse box, and the lamp lights the room and its shade. A wheel from the star drawer drains
// the water tank for the fuse box's key, and the last key opens the door while the clock runs.
//
//   main1 workbench - main2 shelves - main3 fuse box - main5 lamp corner - main4 door and tank - main1

#include "level/drag_form.h"
#include "level/kinds/puzzle/carriers.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// The three fuses and the bulb: the lamp lights once all four are in.
const Flags lit = {hit(14), hit(6), hit(7), hit(8)};

// A dial lock that opens where it stands and shows its prize on frame `last`.
Puzzle dials(std::vector<int> targets, Condition needs, int number, int last, std::vector<int> removes = {}) {
  return {.kind = CycleLock{std::move(targets)},
          .needs = std::move(needs),
          .sets = solved(number),
          .removes = std::move(removes),
          .delay = 200,
          .last = last};
}

std::vector<Rule> rules() {
  return {
      {.item = 7, .at = "main1", .target = "zm1", .sets = hit(1)},
      {.item = 12, .at = "main1", .target = "zm2", .sets = hit(2)},
      {.item = 9, .at = "main2", .target = "zm3", .sets = hit(3)},
      {.item = 6, .at = "main2", .target = "zm4", .sets = hit(4)},
      {.item = 14, .at = "main3", .target = "zm5", .sets = hit(5)},
      {.item = 4, .at = "main3", .target = "zm5", .sets = hit(6)},
      {.item = 8, .at = "main3", .target = "zm5", .sets = hit(7)},
      {.item = 11, .at = "main3", .target = "zm5", .sets = hit(8)},
      {.item = 2, .at = "main3", .target = "zm6", .sets = hit(9)},
      {.item = 3, .at = "main3", .target = "zm7", .sets = hit(10)},
      {.item = 1, .at = "main4", .target = "zm11", .sets = hit(11)},
      {.item = 13, .at = "main4", .target = "zm12", .sets = hit(12)},
      {.item = 15, .at = "main5", .target = "zm14", .sets = hit(14)},
      {.item = 10, .at = "main5", .target = "zm15", .sets = hit(15)},
  };
}

// Each wall of the room is dark in the moonlight until the lamp lights, and then warms as it comes on.
PlacedClip lamplight(std::string scene) {
  return {std::move(scene), "lamplight", {Reveal{.watches = lit, .last = 10}}};
}

std::vector<PlacedClip> clips() {
  return {
      // The clock over every view, and the score over the door once it has opened.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{.ranks = ScorePanel::Ranks::ByTime, .offer = false}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // The workbench: the shepherd's music box, the dry flowerpot, the ladybird box, the bench drawer.
      {"main1", "zm1", {ItemTarget{.flag = hit(1), .last = 30, .hint = Hint{.clip = "tx_zm1"}}}},
      {"main1", "zm2", {ItemTarget{.flag = hit(2), .last = 71, .hint = Hint{.clip = "tx_zm2"}}}},
      {"main1", "zoom2", {HotSpotHide{{taken(1)}}}},
      {"main1", "benchdrawer", {Drawer{.flag = opened(15), .form = Drawer::Form::Flip}}},
      lamplight("main1"),
      {"zoom2", "box", {dials({1, 3, 4, 2}, {clue(1)}, 1, 3)}},

      // The shelves: the tied parcel, the little cupboard, the chalkboard, the star drawer, the tool drawer.
      {"main2", "zm3", {ItemTarget{.flag = hit(3), .last = 36, .hint = Hint{.clip = "tx_zm3"}}}},
      {"main2", "zm4", {ItemTarget{.flag = hit(4), .last = 7, .hint = Hint{.clip = "tx_zm4"}}}},
      {"main2", "stardrawer", {Drawer{.flag = opened(2), .form = Drawer::Form::Flip, .last = 16}}},
      {"main2", "wheelnook", {Reveal{.watches = {solved(5)}}}},
      {"main2", "tooldrawer", {Drawer{.flag = opened(3), .form = Drawer::Form::Flip}}},
      lamplight("main2"),
      // The delay runs from the start of the solving move, which slides for half a second: the star is
      // finished, and its flag saved, 800 ms after its last piece has come to rest.
      {"zoom3",
       "star",
       {Puzzle{.kind = StarSwap{},
               .needs = {clue(4)},
               .sets = solved(5),
               .delay = Carriers::duration + 800,
               .starts = {goTo("main2")},
               .replays = true,
               .savesLate = true}}},

      // The fuse box wall: the box, the parrot on its perch, the tortoise's crate, the horn on its hook.
      {"main3",
       "zm5",
       {ItemTarget{.flag = hit(5), .last = 6, .hint = Hint{.clip = "tx_zm5"}},
        AssemblyTarget{.sockets = {{"s1", hit(6)}, {"s2", hit(7)}, {"s3", hit(8)}}, .last = 8}}},
      {"main3", "zm6", {ItemTarget{.flag = hit(9), .last = 16, .hint = Hint{.clip = "tx_zm6"}}}},
      {"main3", "zm7", {ItemTarget{.flag = hit(10), .last = 6, .hint = Hint{.clip = "tx_zm7"}}}},
      {"main3", "hook", {PickupHolder{}}},
      lamplight("main3"),

      // The door wall: the door, the tank and its valve, the lock box and its switch, the posters.
      {"main4",
       "zm11",
       {LevelExit{.form = LevelExit::Form::Item,
                  .flags = {hit(11)},
                  .last = 36,
                  .hint = Hint{.clip = "tx_zm11"},
                  .then = {complete()}}}},
      {"main4",
       "zm12",
       {ItemTarget{.flag = hit(12), .last = 2, .hint = Hint{.clip = "tx_zm12"}},
        Drawer{.flag = opened(4), .last = 21}}},
      {"main4", "switch", {Drawer{.flag = opened(6), .form = Drawer::Form::Flip, .last = 3}}},
      {"main4", "zoom5", {HotSpotHide{{taken(10), taken(11)}}}},
      {"main4", "poster1", {PromoLink{"links.level20Sibling1"}}},
      {"main4", "poster2", {PromoLink{"links.level20Sibling2"}}},
      {"main4", "poster3", {PromoLink{"links.level20Sibling3"}}},
      lamplight("main4"),
      {"zoom5", "pilot", {Reveal{.watches = {opened(6)}}}},
      // Half of its code is on the note, so it waits for the note to have been taken as well.
      {"zoom5", "box", {dials({5, 2, 4}, {clue(2), opened(6), taken(5)}, 2, 18, {5})}},

      // The lamp corner: the lamp, the automaton's cabinet, the five-dial box, the card drawer.
      // The room's light comes up with the lamp's when it lights here; shown lit again, it already is.
      lamplight("main5"),
      {"main5",
       "zm14",
       {ItemTarget{.flag = hit(14), .last = 2, .hint = Hint{.clip = "tx_zm14"}},
        Reveal{.watches = lit, .last = 4, .then = {when({FrameIs{"lamplight", 1}}, play("lamplight"))}}}},
      {"main5",
       "zm15",
       {ItemTarget{.flag = hit(15), .last = 2, .hint = Hint{.clip = "tx_zm15"}},
        Drawer{.flag = opened(10), .last = 16}}},
      {"main5", "zoom6", {HotSpotHide{{taken(12)}}}},
      {"main5", "carddrawer", {Drawer{.flag = opened(1), .last = 3}}},
      {"zoom6", "box", {dials({5, 3, 4, 1, 2}, {}, 3, 3)}},
      {"zoom8", "shade", {Reveal{.watches = lit}}},
      {"zoom9", "panes", {Reveal{.watches = lit}}},
  };
}

}  // namespace

Definition level20() {
  const ClipTemplate88 form{
      .backs = {1, 1, 2, 2, 4, 5, 5, 5},
      .inspectViews = 1,
      .sets = {{"zoom1", {clue(1)}}, {"zoom4", {clue(2)}}, {"zoom7", {clue(4)}}},
      .scenes = 5,
      .data = DataTemplate::timed(),
      .puzzles = PuzzleState::timed(),
  };
  return form.definition({
      .number = 20,
      .store = "escape20",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{1, "Key"},
                {2, "Apple"},
                {3, "Leaf"},
                {4, "Fuse"},
                {.id = 5, .name = "Clue", .view = "iner1"},
                {6, "Key"},
                {7, "Horn"},
                {8, "Fuse"},
                {9, "knief"},
                {10, "Button"},
                {11, "Fuse"},
                {12, "Magic water"},
                {13, "Wheel"},
                {14, "Key"},
                {15, "Pulb"}},
      // The lamp's shade has a close-up of its own, which returns to the lamp.
      .views = {{.label = "zoom9", .back = "zoom8"}},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; drawers, the valve, the switch and the crank click as they move.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
