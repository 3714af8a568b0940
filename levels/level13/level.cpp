// The Lakeside Shrine: a voodoo site on a lake's shore under a green evening sky, left through the old gate
// with the key that a needle frees from a straw doll.
//
//                         main7 grove (door)
//                              |
//     main5 shrine - main4 totem walk - main6 rock face - main10 ruins
//                              |
//   main3 hut (door) - main2 gate clearing - main1 shore - main8 altar - main9 boathouse
//                     (behind the fallen branch)

#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that sends the player back to its scene, where the container that it kept shut stands open.
Puzzle dials(std::vector<int> targets, Condition clues, int solves, std::vector<int> removes,
             std::string scene) {
  // The clues arrive as a Condition and not as a single Flag, so one lock can wait for several.
  // The lock of zoom23 needs clue(10) and the three pieces cluePiece(10, 1) to cluePiece(10, 3),
  // which are set by zoom26, zoom17, zoom10 and zoom6. The lock of zoom22 passes 6 in removes:
  // that Scroll's view, iner3, sets the clue(9) which the lock needs.
  return {.kind = CycleLock{std::move(targets)},
          .needs = std::move(clues),
          .sets = solved(solves),
          .removes = std::move(removes),
          .last = 2,
          .starts = {goTo(std::move(scene))}};
}

// A picture of the compass as its close-up left it: on its post, and on the lid of the box that it opens.
SharedComboLock compassFace() {
  // The name mcfrm ties these pictures to the dial in zoom12 and the box in zoom14, and the level
  // declares it once, in its shared list, with the value 1. All of these places have to keep the
  // same spelling, or a picture would no longer follow the dial.
  return {.part = SharedComboLock::Part::Face, .positions = {"mcfrm"}};
}

// A ring that flashes round a button on every press, right or wrong, so a press is seen to land.
PressLamps pressGlow(std::string prefix) {
  // The prefix tells apart the rings of locks that share a clip. In zoom1 two sequence locks sit
  // on the one clip lock, so the first glows with L and the second with K.
  return {.prefix = std::move(prefix), .form = PressLamps::Played, .input = {2, 10}};
}

// The counterpart of dials for locks pressed in sequence, with one clue flag instead of a
// Condition. Both callers remove the items that led to the clue: zoom13 needs clue(5), set by the
// view of Scroll 7, and removes 7; zoom20 needs clue(8), set once the Paper Pieces 16 to 19 are
// laid out, and removes those four.
Puzzle buttons(SequenceLock lock, Flag clue, int solves, std::vector<int> removes, std::string scene) {
  // Here clue is the parameter, which hides the helper function of that name, while solved is
  // still the function and turns the number into a flag.
  return {.kind = std::move(lock),
          .needs = {std::move(clue)},
          .sets = solved(solves),
          .removes = std::move(removes),
          .last = 2,
          .starts = {goTo(std::move(scene))}};
}

// A skull that takes the feather, and thinks of it when tapped empty-handed; the last of the four to take it
// wakes them all.
std::vector<Kind> skull(int use) {
  // The same check hangs on each of the four skulls, so the order in which they get the feather
  // does not matter. If hit(34), hit(36) and hit(37) are set and the feather then goes to skull2,
  // hit(35) completes the condition and clue(1) is set; with fewer than four nothing more happens.
  // The lock of zoom3 needs that clue. The four flags are written out here, so a use outside 34 to
  // 37 would not count towards them.
  return {ItemTarget{.flag = hit(use),
                     .last = 20,
                     .hint = Hint{},
                     .then = {when({hit(34), hit(35), hit(36), hit(37)}, set(clue(1)))}}};
}

// Builds the rule for one skull. The parameter use is a flag number and not an item: the Feather
// is item 34, but its four rules set hit(34) to hit(37). That takes up hit(35), which is why the
// Key with id 35 sets hit(38) at the old gate.
Rule feather(std::string at, std::string target, int use) {
  // The feather has to last for four skulls, so no single use consumes it. The item's spentBy list
  // names the same four flags. View, target and number have to match the skull's clip, as zoom2,
  // skull1 and 34 do.
  return {.item = 34,
          .at = std::move(at),
          .target = std::move(target),
          .sets = hit(use),
          .consumes = Rule::Consumes::None};
}

// Builds the rule for one use of the Knife, item 8: the book in zoom9 sets hit(8), the Pumpkin in
// iner1 sets hit(6) and the Fish in iner2 sets hit(7). Flags 6 and 7 are free for this because
// items 6 and 7, the two Scrolls, have no rules of their own.
Rule knife(std::string at, std::string target, int use) {
  // Nothing is consumed, since the player may cut the three things in any order and still needs
  // the Knife for the rest. A further use would need its flag in the Knife's spentBy list as well.
  return {.item = 8,
          .at = std::move(at),
          .target = std::move(target),
          .sets = hit(use),
          .consumes = Rule::Consumes::None};
}

// Pieces that each fill their own socket of one target.
std::vector<Rule> pieces(int first, int last, const std::string& at, const std::string& target) {
  // Both ends of the range count, so 24 to 27 gives four rules and 11 to 15 gives five. If first
  // is greater than last, the result is empty.
  std::vector<Rule> rules;
  // The id is used twice, as the item and as the number of its hit flag, so item 24 sets hit(24).
  // Ids passed here must therefore not collide with flags used for something else, such as the
  // feather's 34 to 37. The two strings are copied because every rule holds its own.
  for (int id = first; id <= last; ++id) rules.push_back({id, at, target, hit(id)});
  return rules;
}

// Builds the clip's side of what pieces builds for the rules. Both have to be given the same first
// and last, or a piece would set a flag that no socket shows. The three pairs are 11 to 15 on
// stan, 24 to 27 on img and 16 to 19 on pap.
AssemblyTarget sockets(int first, int last, int frames, Actions then = {}) {
  std::vector<AssemblyTarget::Socket> filled;
  // A socket is named after the item's id and not after its position, so the first candle socket
  // is s11, filled by hit(11), and not s1. The artwork's names have to follow the same numbers.
  for (int id = first; id <= last; ++id) filled.push_back({"s" + std::to_string(id), hit(id)});
  // The optional actions suit a target whose completion matters elsewhere. The Paper Pieces use
  // them to set clue(8), which the lock of zoom20 needs; the candles and the Image Pieces leave
  // them empty.
  return {.sockets = std::move(filled), .delay = 100, .last = frames, .then = std::move(then)};
}

// Gathers the level's 34 rules from single entries and from ranges of pieces. It is a function
// because the ranges come out of loops, which a plain braced list cannot hold. Items 4 to 7, 10
// and 28 get no rule: each of them opens a view instead.
std::vector<Rule> rules() {
  // Paper and Water, items 32 and 29, both go on the fire and so share hitArea 1, while the gate
  // in the same scene has 2. The star slot asks for five, which is item 1 plus its further pickups
  // 41 to 44.
  std::vector<Rule> all = {
      {21, "main1", "lake", hit(21)},
      {.item = 32, .at = "main2", .target = "fire", .sets = hit(32), .hitArea = 1},
      {.item = 29, .at = "main2", .target = "fire", .sets = hit(29), .hitArea = 1},
      {.item = 35, .at = "main2", .target = "sgate", .sets = hit(38), .hitArea = 2},
      {.item = 1,
       .at = "main3",
       .target = "star",
       .sets = hit(1),
       .count = 5,
       .consumes = Rule::Consumes::Stack},
      {23, "main4", "gate", hit(23)},
      {31, "main6", "pipe", hit(31)},
      {9, "main7", "soil", hit(9)},
      {22, "main8", "stan", hit(22)},
  };
  // The parameter is spelled out as a vector so that a braced list can be passed as well as the
  // result of pieces; a braced list could not be deduced for an auto parameter. It is taken by
  // value, so its elements can be moved to the end of all without touching anything the caller
  // keeps.
  const auto add = [&all](std::vector<Rule> more) { std::ranges::move(more, std::back_inserter(all)); };
  // The five Candles share the target stan with the Voodoo Doll, item 22, listed above, and the
  // Fire Stick, item 33, listed below. The clip stan in main8 lists its parts in that same order:
  // doll, candle sockets, fire stick.
  add(pieces(11, 15, "main8", "stan"));
  // The feather and knife entries use their helpers because those tools survive a use, while the
  // Fire Stick and the Mask are plain entries. Placing the Mask sets hit(3), and its clip in
  // zoom11 then sets clue(4) for the lock of zoom29.
  add({{33, "main8", "stan", hit(33)},
       feather("zoom2", "skull1", 34),
       feather("zoom7", "skull2", 35),
       feather("zoom18", "skull3", 36),
       feather("zoom28", "skull4", 37),
       knife("zoom9", "book", 8),
       knife("iner1", "pum", 6),
       knife("iner2", "fish", 7),
       {3, "zoom11", "mas", hit(3)}});
  // The flags hit(24) to hit(27) serve two views: the sockets in zoom15 and the four pieceAfar
  // clips in main5, which show the same picture from the room.
  add(pieces(24, 27, "zoom15", "img"));
  // The Knob goes on the television first in its clip, ahead of lock 11, and solving that lock
  // sets the clue(2) needed in zoom4. The eye asks for five Eyeballs: item 2 plus pickups 45 to
  // 48.
  add({{30, "zoom24", "tv", hit(30)},
       {.item = 2,
        .at = "zoom25",
        .target = "eye",
        .sets = hit(2),
        .count = 5,
        .consumes = Rule::Consumes::Stack}});
  // The Paper Pieces are laid out in iner6, which is also the view that each of the four items
  // opens, so no scene takes part in this step.
  add(pieces(16, 19, "iner6", "pap"));
  // The Needle is used inside the view of Voodoo Doll 28. Its hit(20) is also watched by the doll
  // clip in zoom8, so that the picture there changes too.
  add({{20, "iner7", "dolll", hit(20)}});
  return all;
}

// Builds the 35 items in rising order of id, without gaps. The plain taken flags 1 to 35 follow
// these ids, and the extra pickups of the two stacks start at 41, clear of them.
std::vector<Item> items() {
  // An item with a view can be spent by taking what came out of it, not by a use. The Pumpkin goes
  // with taken(6), the Scroll; the Fish with taken(48), the last of the Eyeball pickups; and the
  // Match Box with taken(33), the Fire Stick.
  std::vector<Item> all = {
      {.id = 1, .name = "Star", .stackable = true, .morePickups = {41, 44}},
      {.id = 2, .name = "Eyeball", .stackable = true, .morePickups = {45, 48}},
      {3, "Mask"},
      {.id = 4, .name = "Pumpkin", .view = "iner1", .spentBy = {taken(6)}},
      {.id = 5, .name = "Fish", .view = "iner2", .spentBy = {taken(48)}},
      {.id = 6, .name = "Scroll", .view = "iner3"},
      {.id = 7, .name = "Scroll", .view = "iner4"},
      {.id = 8, .name = "Knife", .spentBy = {hit(6), hit(7), hit(8)}},
      {9, "Shovel"},
      {.id = 10, .name = "Match Box", .view = "iner5", .spentBy = {taken(33)}},
  };
  // The Candles share a name but are five separate items and not a stack, because each has its own
  // rule, hit flag and socket, s11 to s15.
  for (int id = 11; id <= 15; ++id) all.push_back({id, "Candle"});
  // The four pieces share one view, and each carries its own hit flag in marks: piece 16 has
  // hit(16), the flag that its rule sets and its socket s16 shows.
  for (int id = 16; id <= 19; ++id)
    all.push_back({.id = id, .name = "Paper Piece", .view = "iner6", .marks = hit(id)});
  // This insert stands between the two loops so that the ids go on rising from 19 to 20. Voodoo
  // Doll 22 has no view; it is the one that goes on the altar's stand.
  all.insert(all.end(), {{20, "Needle"}, {21, "Bucket"}, {22, "Voodoo Doll"}, {23, "Key"}});
  // Unlike the Paper Pieces, these have no view of their own, as they are put together in zoom15.
  for (int id = 24; id <= 27; ++id) all.push_back({id, "Image Piece"});
  // Voodoo Doll 28 shares its name with item 22 but opens iner7 and is spent once Key 35 is taken.
  // The Feather's spentBy list repeats the four flags from its rules, so the two have to be kept
  // in step.
  all.insert(all.end(), {{.id = 28, .name = "Voodoo Doll", .view = "iner7", .spentBy = {taken(35)}},
                         {29, "Water"},
                         {30, "Knob"},
                         {31, "Tube"},
                         {32, "Paper"},
                         {33, "Fire Stick"},
                         {.id = 34, .name = "Feather", .spentBy = {hit(34), hit(35), hit(36), hit(37)}},
                         {35, "Key"}});
  return all;
}

}  // namespace

// Progress runs from clue to lock to container. Some clues come from opening a view, such as
// clue(7) in zoom5; others have to be earned. The second lock of zoom1 sets clue(3), which the
// doll's puzzle in zoom8 needs. Lock 11 on the television sets clue(2) for zoom4, whose solved(2)
// opens the screw box in main2. The way out is the gate sgate in main2, whose LevelExit waits for
// hit(38).
Definition level13() {
  // The hit flags run to 38, beyond the 35 items, because the feather takes four of them and
  // pushes the gate key to the last. The three cluePiece flags are declared one by one next to the
  // clue range. In the locks of zoom1 the flags are opened(13) and opened(14), not solved ones, so
  // they fall under the opened range, which ends at 15 with the fallen branch.
  return {
      .number = 13,
      .store = "escape13",
      .itemUse = ItemUse::TapUsePress,
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {{solved, 1, 12},
                {taken, 1, 35},
                {taken, 41, 48},
                {hit, 1, 38},
                {clue, 1, 12},
                cluePiece(10, 1),
                cluePiece(10, 2),
                cluePiece(10, 3),
                {opened, 1, 15}},
      .items = items(),
      .views = mapOf({.scenes = 10,
                      .closeUps = {{"zoom1", "main1"},
                                   {"zoom2", "main1"},
                                   {"zoom3", "main1"},
                                   {"zoom4", "main2"},
                                   {.label = "zoom5", .back = "main2", .sets = {clue(7)}},
                                   {.label = "zoom6", .back = "main1", .sets = {cluePiece(10, 3)}},
                                   {"zoom7", "main2"},
                                   {"zoom8", "main2"},
                                   {"zoom9", "main3"},
                                   {.label = "zoom10", .back = "main3", .sets = {cluePiece(10, 2)}},
                                   {"zoom11", "main3"},
                                   {"zoom12", "main4"},
                                   {"zoom13", "main4"},
                                   {"zoom14", "main4"},
                                   {"zoom15", "main5"},
                                   {"zoom16", "main6"},
                                   {.label = "zoom17", .back = "main6", .sets = {cluePiece(10, 1)}},
                                   {"zoom18", "main6"},
                                   {"zoom19", "main6"},
                                   {"zoom20", "main7"},
                                   {.label = "zoom21", .back = "main8", .sets = {clue(6)}},
                                   {"zoom22", "main9"},
                                   {"zoom23", "main9"},
                                   {"zoom24", "main9"},
                                   {"zoom25", "main10"},
                                   {.label = "zoom26", .back = "main10", .sets = {clue(10)}},
                                   {.label = "zoom27", .back = "main10", .sets = {clue(11)}},
                                   {"zoom28", "main10"},
                                   {"zoom29", "main10"},
                                   {"zoom30", "main10"},
                                   {"iner1"},
                                   {"iner2"},
                                   {.label = "iner3", .sets = {clue(9)}},
                                   {.label = "iner4", .sets = {clue(5)}},
                                   {"iner5"},
                                   {"iner6"},
                                   {"iner7"}}}),
      .rules = rules(),
      .clips =
          {
              // The shore: the lake, the mask box and the fallen branch over the way to the gate.
              {"main1", "lake", {ItemTarget{.flag = hit(21), .last = 25}}},
              {"main1", "box", {Reveal{.watches = {solved(1)}}}},
              {"main1", "branch", {Cover{.flag = opened(15), .links = {"main2"}}}},
              {"main1", "branchAside", {Reveal{.watches = {opened(15)}}}},
              {"main1", "waking1", {Reveal{.watches = {hit(34)}}}},
              {"main1",
               "stoneAfar",
               {Reveal{.watches = {opened(13)}}, Reveal{.watches = {opened(14)}, .last = 3}}},
              {"zoom1",
               "lock",
               {Puzzle{.kind = SequenceLock{.buttons = 4, .code = {4, 3, 1, 2}, .lamps = pressGlow("L")},
                       .needs = {},
                       .sets = opened(13),
                       .last = 2},
                Puzzle{.kind =
                           SequenceLock{
                               .buttons = 4, .code = {2, 3, 4, 1}, .lamps = pressGlow("K"), .prefix = "M"},
                       .needs = {},
                       .sets = opened(14),
                       .last = 3,
                       .then = {set(clue(3))}}}},
              {"zoom2", "skull1", skull(34)},
              {"zoom3", "lock", {dials({4, 8, 6, 2}, {clue(1)}, 1, {}, "main1")}},

              // The gate clearing: the fire, the old gate out, the screw box and the hut's door.
              {"main2",
               "fire",
               {ItemTarget{.flag = hit(32), .last = 10, .hint = Hint{.whileHeld = 29}},
                ItemTarget{.flag = hit(29), .last = 42, .hint = Hint{.clip = "tx2"}}}},
              {"main2", "sgate", {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(38)}, .last = 75}}},
              {"main2", "screwbox", {Reveal{.watches = {solved(2)}}}},
              {"main2", "hutdoor", {drawer(2)}},
              {"main2", "waking2", {Reveal{.watches = {hit(35)}}}},
              {"zoom4", "lock", {dials({2, 6, 4, 8}, {clue(2)}, 2, {}, "main2")}},
              {"zoom7", "skull2", skull(35)},
              {"zoom8",
               "doll",
               {Reveal{.watches = {taken(28)}}, Reveal{.watches = {hit(20)}, .last = 3},
                Puzzle{.kind = PickAssign{.targets = {7, 2, 6, 4}, .values = 6},
                       .needs = {clue(3)},
                       .sets = solved(3),
                       .last = 4,
                       .starts = {goTo("main2")}}}},

              // The hut: the star slot, the shelf's curtain and a chest.
              {"main3", "star", {ItemTarget{.flag = hit(1), .last = 7}}},
              {"main3", "curtain", {Drawer{.flag = opened(4), .form = Drawer::Form::Flip, .last = 10}}},
              {"main3", "chest", {drawer(6)}},
              {"main3", "standAfar", {Reveal{.watches = {hit(3)}}}},
              {"main3", "bookAfar", {Reveal{.watches = {hit(8)}}}},
              {"zoom9", "book", {ItemTarget{.flag = hit(8), .last = 43}}},
              {"zoom11", "mas", {ItemTarget{.flag = hit(3), .last = 10, .then = {set(clue(4))}}}},

              // The totem walk: the locked gate, the suitcase and a cubby in a totem.
              {"main4", "gate", {ItemTarget{.flag = hit(23), .last = 5, .hint = Hint{}}}},
              {"main4", "suitcase", {Reveal{.watches = {solved(5)}}}},
              {"main4", "cubby", {drawer(7)}},
              {"main4", "compass", {compassFace()}},
              {"main4", "sunface", {compassFace()}},
              {"zoom14", "sunface", {compassFace()}},
              {"zoom12",
               "dial",
               {SharedComboLock{.part = SharedComboLock::Part::Dial,
                                .positions = {"mcfrm"},
                                .combination = {6},
                                .flag = opened(10)}}},
              {"zoom14",
               "box",
               {SharedComboLock{.part = SharedComboLock::Part::Box,
                                .positions = {"mcfrm"},
                                .combination = {6},
                                .flag = opened(10),
                                .last = 8}}},
              {"zoom13",
               "lock",
               {buttons(
                   SequenceLock{
                       .buttons = 2, .code = {1, 2, 2, 1, 1, 2, 1, 2, 1, 1}, .lamps = pressGlow("L")},
                   clue(5), 5, {7}, "main4")}},

              // The shrine: the picture and the offering box.
              {"main5", "offering", {drawer(5)}},
              {"main5", "pieceAfar24", {Reveal{.watches = {hit(24)}}}},
              {"main5", "pieceAfar25", {Reveal{.watches = {hit(25)}}}},
              {"main5", "pieceAfar26", {Reveal{.watches = {hit(26)}}}},
              {"main5", "pieceAfar27", {Reveal{.watches = {hit(27)}}}},
              {"zoom15", "img", {sockets(24, 27, 5)}},

              // The rock face: the dry pipe, the bucket's niche and the grove's door.
              {"main6",
               "pipe",
               {ItemTarget{.flag = hit(31), .last = 35, .hint = Hint{.areas = {"hit1", "hit", "mound"}}}}},
              {"main6", "niche", {Reveal{.watches = {solved(7)}, .last = 10}}},
              {"main6", "grovedoor", {drawer(1)}},
              {"main6", "waking3", {Reveal{.watches = {hit(36)}}}},
              {"zoom16", "lock", {dials({4, 8, 6, 2}, {clue(7)}, 7, {}, "main6")}},
              {"zoom18", "skull3", skull(36)},
              {"zoom19",
               "lock",
               {Puzzle{.kind = CycleLock{{3, 4, 1, 2}}, .needs = {clue(6)}, .sets = solved(6), .last = 5}}},

              // The grove: the soft soil, the coffin that lock 8 keeps and the root box.
              {"main7", "soil", {ItemTarget{.flag = hit(9), .last = 5}}},
              {"main7", "coffin", {Reveal{.watches = {solved(8)}, .last = 5}}},
              {"main7", "rootbox", {drawer(11)}},
              {"zoom20",
               "lock",
               {buttons(SequenceLock{.buttons = 12,
                                     .code = {12, 11, 10, 4, 5, 6, 7, 3, 2, 1, 8, 9},
                                     .lamps = pressGlow("L")},
                        clue(8), 8, {16, 17, 18, 19}, "main7")}},

              // The altar: the candle stand and a drawer in its foot.
              {"main8",
               "stan",
               {ItemTarget{.flag = hit(22), .last = 2}, sockets(11, 15, 3),
                ItemTarget{.flag = hit(33), .last = 15}}},
              {"main8", "foot", {drawer(8)}},

              // The boathouse: two crates that locks keep, a tackle drawer and the television.
              {"main9", "crate", {Reveal{.watches = {solved(9)}}}},
              {"main9", "trunk", {Reveal{.watches = {solved(10)}}}},
              {"main9", "tackle", {drawer(3)}},
              {"main9", "tvAfar", {Reveal{.watches = {hit(30)}}, Reveal{.watches = {clue(2)}, .last = 3}}},
              {"main9", "sign", {PromoLink{.setting = "links.level13Sibling", .sound = Sound::Page}}},
              {"zoom22",
               "lock",
               {dials({2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2}, {clue(9)}, 9, {6}, "main9")}},
              {"zoom23",
               "lock",
               {dials({4, 5, 2, 6}, {clue(10), cluePiece(10, 1), cluePiece(10, 2), cluePiece(10, 3)},
                      10, {}, "main9")}},
              {"zoom24",
               "tv",
               {ItemTarget{.flag = hit(30), .last = 5},
                Puzzle{.kind = CycleLock{.targets = {3, 4, 1, 2}, .steps = "M"},
                       .needs = {clue(11)},
                       .sets = solved(11),
                       .last = 10,
                       .then = {set(clue(2))}}}},

              // The ruins: the tube's box, the eye and a star's urn.
              {"main10", "tubebox", {Reveal{.watches = {solved(4)}}}},
              {"main10", "waking4", {Reveal{.watches = {hit(37)}}}},
              {"main10", "eyeAfar", {Reveal{.watches = {hit(2)}}}},
              {"main10", "urnAfar", holderAfar(opened(9), 44)},
              {"zoom25", "eye", {ItemTarget{.flag = hit(2), .last = 10}}},
              {"zoom28", "skull4", skull(37)},
              {"zoom29", "lock", {dials({4, 8, 2, 3, 5, 7, 6, 1}, {clue(4)}, 4, {}, "main10")}},
              {"zoom30", "urn", {drawer(9)}},

              // The views of the items.
              {"iner1", "pum", {ItemTarget{.flag = hit(6), .last = 21}}},
              {"iner2", "fish", {ItemTarget{.flag = hit(7), .last = 21}}},
              {"iner5", "tray", {Drawer{.flag = opened(12), .form = Drawer::Form::Flip, .last = 40}}},
              {"iner6", "pap", {sockets(16, 19, 5, {set(clue(8))})}},
              {"iner7", "dolll", {ItemTarget{.flag = hit(20), .last = 20}}},

              {"end", "tiles", {PromoEndPanel{.list = "siblingGames.tilePanel", .tiles = 9}}},
              {titlePage, "panel", {Dismiss{}}},
          },
      .pages = {.end = "levels/level13/end.svg"},
      .shared = {Shared<int>{"mcfrm", 1}},
  };
}

}  // namespace levels
