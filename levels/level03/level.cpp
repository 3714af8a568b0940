// The Hall of the Two Guardians: a torch-lit keep whose gate opens once each guardian has a Shield.
//
//   still room 4      chapel 2   gate 13    armoury 6 - cellar 10 - crypt 12    roof 11
//        |                   \   |             |                                  |
//      yard 7 - kitchen 3 - great hall 1 - gallery 5 ------ library 8 ------- belfry 9
//
// The Diamonds and the Fuse are a side path, which lights the beacon on the roof.
// A clip named "…Left" shows, from the scene, a prize that still lies in its close-up.
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// These numbers are shared with the tables below, so the order matters: Button is 1 and the rest
// count up to Key at 8. The flags are written as plain numbers, not through these names. The clip
// "plierLeft" watches taken(6) because CuttingPlier is 6, and "keyLeft" watches taken(8) because
// Key is 8. Each rule likewise sets the hit flag with its item's number, save that the second
// Shield sets hit(31). Inserting or moving a name here would shift the items while those flags
// stayed put. The enum is unscoped, so its names can be used directly as integers in the tables.
enum ItemId { Button = 1, Diamond, Shield, Fuse, ScrewDriver, CuttingPlier, Axe, Key };

}  // namespace

// Builds the whole level as one value, with no state kept between calls. Its parts meet only
// through flags and through view and clip names, so a renamed string must change in every table
// that uses it. One chain shows the pattern: the ScrewDriver on "plate" in zoom1 sets hit(5), and
// that clip's target then sets clue(1). The lock in zoom7 needs clue(1), takes the code 6, 7, 1, 3
// and sets solved(1), which the "safe" clip in main6 watches. Breaking one link strands everything
// after it, because nothing else in the tables sets clue(1) or solved(1).
Definition level03() {
  // The two Shield rules in main13 set these flags: hit(3) for "man1" and hit(31) for "man2". The
  // list is used twice, as the condition on the gate's animation and as the flags of the LevelExit
  // on "door1". Keeping it in one place holds the two together; if they differed, the gate could
  // move without being a way out, or the reverse. The second flag is 31 and not 4 because hit(4)
  // already belongs to the Fuse.
  const Flags bothShields{hit(3), hit(31)};
  // Both Shield rules carry this same action, since either guardian may be served first and
  // neither rule can know whether it is the last. With "man2" first, hit(31) is set but hit(3) is
  // not, so the condition fails and the gate stays still. The Shield on "man1" then sets hit(3),
  // the condition holds and "door1" plays. This relies on a rule's own flag being set before its
  // follow-up actions are tested. The exit clip is of the Driven form, so its movement is started
  // from here.
  const Action openGate = when(bothShields, play("door1"));

  // Designated fields must follow the order in which Definition declares them. Stack sizes have to
  // agree across the tables. Button is pickup 1 plus 11 to 13, which makes the 4 that "hole" asks
  // for; Diamond is 2 plus 21 to 23, again 4 for "dia". Shield is 3 plus 31, two pieces, and each
  // guardian's rule takes one. A new pickup needs its taken flag in the ranges above the items.
  // Where a clip has two kinds, they share one timeline: "board" in zoom2 is a Drawer up to 10,
  // then an ItemTarget up to 15.
  return {
      .number = 3,
      .store = "escape3",
      .flags = {{solved, 1, 5},
                {taken, 1, 8},
                {taken, 11, 13},
                {taken, 21, 23},
                taken(31),
                {hit, 1, 8},
                hit(31),
                {clue, 1, 5},
                {opened, 1, 6},
                opened(8)},
      .items =
          {
              {.id = Button, .name = "Button", .stackable = true, .morePickups = {11, 13}},
              {.id = Diamond, .name = "Diamond", .stackable = true, .morePickups = {21, 23}},
              {.id = Shield, .name = "Shield", .stackable = true, .morePickups = {31, 31}},
              {Fuse, "Fuse"},
              {ScrewDriver, "Screw Driver"},
              {CuttingPlier, "Cutting Plier"},
              {Axe, "Axe"},
              {Key, "Key"},
          },
      .views = mapOf({.scenes = 13,
                      .clues = {{2, {clue(5)}}, {4, {clue(3)}}, {6, {clue(4)}}, {9, {clue(2)}}},
                      .closeUps =
                          {
                              {"zoom1", "main8"},
                              {"zoom2", "main9"},
                              {"zoom3", "main3"},
                              {"zoom4", "main5"},
                              {"zoom5", "main5"},
                              {"zoom6", "main5"},
                              {"zoom7", "main6"},
                              {"zoom8", "main6"},
                              {"zoom9", "main8"},
                              {"zoom10", "main3"},
                              {"zoom11", "main4"},
                              {"zoom12", "main4"},
                              {"zoom13", "main5"},
                              {"zoom14", "main5"},
                              {"zoom15", "main6"},
                          }}),
      .rules =
          {
              {.item = Axe, .at = "main3", .target = "wood", .sets = hit(7)},
              {.item = Diamond,
               .at = "main5",
               .target = "dia",
               .sets = hit(2),
               .hitArea = 1,
               .count = 4,
               .consumes = Rule::Consumes::Stack,
               .then = {play("cir1"), play("cir2")}},
              {.item = Key, .at = "main5", .target = "door2", .sets = hit(8), .hitArea = 2},
              {.item = CuttingPlier, .at = "main6", .target = "box", .sets = hit(6)},
              {.item = Button,
               .at = "main12",
               .target = "hole",
               .sets = hit(1),
               .count = 4,
               .consumes = Rule::Consumes::Stack},
              {.item = Shield,
               .at = "main13",
               .target = "man1",
               .sets = hit(3),
               .hitArea = 1,
               .then = {openGate}},
              {.item = Shield,
               .at = "main13",
               .target = "man2",
               .sets = hit(31),
               .hitArea = 2,
               .then = {openGate}},
              {.item = ScrewDriver, .at = "zoom1", .target = "plate", .sets = hit(5)},
              {.item = Fuse, .at = "zoom2", .target = "board", .sets = hit(4)},
          },
      .clips =
          {
              {titlePage, "more_btn", {PromoLink{"links.makerSite"}}},
              {"main1", "chapelDoor", {Drawer{.flag = opened(1)}}},
              {"main3", "wood", {ItemTarget{.flag = hit(7), .last = 50, .hint = Hint{}}}},
              {"main3", "boiler", {Reveal{.watches = {solved(3)}}}},
              {"main3", "plierLeft", {Reveal{.watches = {taken(6)}}}},
              {"main4", "cabinet", {Reveal{.watches = {opened(2)}}}},
              {"main4", "diamondLeft", {Reveal{.watches = {taken(2)}}}},
              {"main5", "dia", {ItemTarget{.flag = hit(2)}}},
              {"main5", "cir1", {Reveal{.watches = {hit(2)}, .last = 15}}},
              {"main5", "cir2", {Reveal{.watches = {hit(2)}, .last = 15}}},
              {"main5", "door2", {ItemTarget{.flag = hit(8)}}},
              {"main5", "coffer", {Reveal{.watches = {opened(6)}}}},
              {"main5", "keyLeft", {Reveal{.watches = {taken(8)}}}},
              {"main5", "cupboard", {Reveal{.watches = {solved(5)}}}},
              {"main5", "buttonLeft", {Reveal{.watches = {taken(13)}}}},
              {"main5", "secondDiamondLeft", {Reveal{.watches = {taken(23)}}}},
              {"main5", "chimes", {Reveal{.watches = {solved(2)}}}},
              {"main5", "diamondLeft", {Reveal{.watches = {taken(22)}}}},
              {"main6", "box", {ItemTarget{.flag = hit(6)}}},
              {"main6", "trapdoor", {Drawer{.flag = opened(4)}}},
              {"main6", "safe", {Reveal{.watches = {solved(1)}}}},
              {"main6", "shieldLeft", {Reveal{.watches = {taken(3)}}}},
              {"main7", "curtain", {Cover{.flag = opened(8), .links = {"main4"}}}},
              {"main8", "bookcase", {Drawer{.flag = opened(3), .last = 20}}},
              {"main8", "plateView", {Reveal{.watches = {hit(5)}}}},
              {"main9", "boardView", {Reveal{.watches = {opened(5)}}}},
              {"main9", "lamps", {Reveal{.watches = {hit(4)}}}},
              {"main11", "beacon", {Reveal{.watches = {hit(4)}}}},
              {"main12",
               "hole",
               {ItemTarget{.flag = hit(1), .last = 2},
                Puzzle{.kind = SequenceLock{.buttons = 4, .code = {3, 2, 4, 1, 2, 3, 4}},
                       .needs = {clue(4)},
                       .sets = solved(4),
                       .starts = {play("door")}}}},
              {"main12", "door", {Reveal{.watches = {solved(4)}, .last = 15}}},
              {"main13", "man1", {ItemTarget{.flag = hit(3), .last = 2}}},
              {"main13", "man2", {ItemTarget{.flag = hit(31), .last = 2}}},
              {"main13",
               "door1",
               {LevelExit{.form = LevelExit::Form::Driven, .flags = bothShields, .last = 90}}},
              {"zoom1", "plate", {ItemTarget{.flag = hit(5), .then = {set(clue(1))}}}},
              {"zoom2",
               "board",
               {Drawer{.flag = opened(5), .last = 10}, ItemTarget{.flag = hit(4), .last = 15}}},
              {"zoom3",
               "lock",
               {Puzzle{.kind = CycleLock{{2, 8, 5, 3}}, .needs = {clue(3)}, .sets = solved(3)}}},
              {"zoom4",
               "lock",
               {Puzzle{.kind = CycleLock{{7, 1, 2, 10, 5}}, .needs = {clue(5)}, .sets = opened(6)}}},
              {"zoom5",
               "lock",
               {Puzzle{.kind = CycleLock{{4, 5, 2, 3}}, .needs = {clue(5)}, .sets = solved(5)}}},
              {"zoom6",
               "lock",
               {Puzzle{.kind = SequenceLock{.buttons = 4, .code = {2, 4, 3, 1}},
                       .needs = {clue(2)},
                       .sets = solved(2)}}},
              {"zoom6", "coffer", {Reveal{.watches = {opened(6)}}}},
              {"zoom7",
               "lock",
               {Puzzle{.kind = SequenceLock{.buttons = 8, .code = {6, 7, 1, 3}},
                       .needs = {clue(1)},
                       .sets = solved(1),
                       .last = 15}}},
              {"zoom11", "drawer", {Drawer{.flag = opened(2), .last = 20}}},
          },
  };
}

}  // namespace levels
