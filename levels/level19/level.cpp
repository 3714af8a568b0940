// The Lake House: an old house by a frozen lake on a winter evening. A battery wakes the meter on the
// wall, a sponge wipes the frost from the back room's mirror, two halves of an old photograph fill the
// skull niche and free a mobile phone, which is charged and scans a code; water puts out the fire for a
// diamond, and the last key opens the gate to the lake. The escape is timed, and the gate shows its score.
//
//   main3 window nook - main1 hall with the skull niche - main2 brick wall - main4 fireplace
//       |                                                                      | (the door)
//   main6 terrace by the lake                                              main5 back room

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that opens where it stands and shows its prize on its last frame.
Puzzle lock(Board kind, Flag clue, int number, int last, std::vector<int> removes = {}) {
  return {.kind = std::move(kind),
          .needs = {clue},
          .sets = solved(number),
          .removes = std::move(removes),
          .last = last};
}

std::vector<Rule> rules() {
  return {
      {.item = 9, .at = "main4", .target = "fire", .sets = hit(9)},
      {.item = 15, .at = "main6", .target = "gate", .sets = hit(15)},
      {.item = 5, .at = "zoom1", .target = "key", .sets = hit(5)},
      {.item = 4, .at = "zoom2", .target = "han", .sets = hit(4)},
      {.item = 12, .at = "zoom3", .target = "skul", .sets = hit(12)},
      {.item = 13, .at = "zoom3", .target = "skul", .sets = hit(13)},
      {.item = 10, .at = "zoom6", .target = "key1", .sets = hit(10)},
      {.item = 3, .at = "zoom8", .target = "bat", .sets = hit(3)},
      {.item = 6, .at = "zoom10", .target = "pot", .sets = hit(6)},
      {.item = 1, .at = "zoom11", .target = "dust", .sets = hit(1)},
      {.item = 8, .at = "zoom13", .target = "diam", .sets = hit(8)},
      {.item = 11, .at = "iner1", .target = "mob", .sets = hit(11)},
      {.item = 16, .at = "iner1", .target = "mob", .sets = hit(16)},
  };
}

std::vector<PlacedClip> clips() {
  return {
      // The clock over every view, and the score over the terrace once the gate has opened.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{.ranks = ScorePanel::Ranks::ByTime, .offer = false}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // Each scene shows what was done in its close-ups, through the same flags.
      // The hall: the iron-bound chest, the niche's carved doors, the photograph box on the mantel shelf.
      {"main1", "zoom1", {HotSpotHide{{taken(1)}}}},
      {"main1", "chest", {Reveal{.watches = {hit(5)}}}},
      {"main1",
       "c1copy_33",
       {Reveal{.watches = {hit(4)}, .last = 20}, Reveal{.watches = {hit(12), hit(13)}, .last = 21}}},
      {"main1", "box1copy3_34", {Reveal{.watches = {hit(12), hit(13)}, .last = 12}}},
      {"zoom1", "key", {ItemTarget{.flag = hit(5), .last = 13, .hint = Hint{}}}},
      {"zoom2",
       "han",
       {ItemTarget{.flag = hit(4), .last = 20, .hint = Hint{}},
        Reveal{.watches = {hit(12), hit(13)}, .last = 21}}},
      {"zoom3",
       "skul",
       {AssemblyTarget{
           .sockets = {{"s12", hit(12)}, {"s13", hit(13)}}, .last = 3, .played = {goTo("main1")}}}},

      // The brick wall: the loose bricks, the dial box, the locked wall cupboard.
      {"main2", "zoom4", {HotSpotHide{{taken(3)}}}},
      {"main2", "zoom5", {HotSpotHide{{taken(5)}}}},
      {"main2", "zoom6", {HotSpotHide{{taken(4)}}}},
      {"main2", "bricks", {Reveal{.watches = {opened(1)}}}},
      {"main2", "dials", {Reveal{.watches = {solved(1)}}}},
      {"main2", "cupboard", {Reveal{.watches = {hit(10)}}}},
      {"zoom4", "bricks_97", {Drawer{.flag = opened(1), .form = Drawer::Form::Flip}}},
      {"zoom5",
       "c2_89",
       {lock(CycleLock{.targets = {3, 5, 7, 2, 8}, .keeps = PuzzleState::list(2)}, clue(1), 1, 14)}},
      {"zoom6", "key1", {ItemTarget{.flag = hit(10), .last = 13, .hint = Hint{}}}},

      // The window nook: the tall crock, the meter that wants a battery.
      {"main3", "zoom7", {HotSpotHide{{taken(6)}}}},
      {"main3", "crocklid", {Reveal{.watches = {opened(2)}}}},
      {"main3", "meterbat", {Reveal{.watches = {hit(3)}}}},
      {"main3", "meterbars", {Reveal{.watches = {clue(1)}}}},
      {"zoom7", "pot_100", {Drawer{.flag = opened(2), .form = Drawer::Form::Flip, .last = 11}}},
      {"zoom8",
       "bat",
       {ItemTarget{.flag = hit(3), .last = 7, .hint = Hint{}},
        CluePanel{.flag = clue(1), .form = CluePanel::Form::MarksTapped, .last = 15}}},

      // The fireplace: the fire, the mantel drawer, the flower pot, the door to the back room.
      {"main4", "fire", {ItemTarget{.flag = hit(9), .last = 37, .hint = Hint{}}}},
      {"main4", "zoom9", {HotSpotHide{{taken(7)}}}},
      {"main4", "zoom10", {HotSpotHide{{taken(10)}}}},
      {"main4", "potlid", {Reveal{.watches = {opened(4)}}}},
      {"main4", "potball", {Reveal{.watches = {hit(6)}}}},
      {"main4", "c3_110", {Drawer{.flag = opened(5)}}},
      {"zoom9", "c9_112", {Drawer{.flag = opened(3), .form = Drawer::Form::Flip}}},
      {"zoom10", "pot", {Drawer{.flag = opened(4)}, ItemTarget{.flag = hit(6), .last = 33, .hint = Hint{}}}},

      // The back room: the frosted mirror, the button box, the diamond socket.
      {"main5", "zoom12", {HotSpotHide{{taken(11), taken(12), taken(13)}}}},
      {"main5", "mirror", {Reveal{.watches = {hit(1)}}}},
      {"main5", "buttonbox", {Reveal{.watches = {solved(2)}}}},
      {"main5", "pillar", {Reveal{.watches = {hit(8)}}}},
      {"zoom11", "dust", {ItemTarget{.flag = hit(1), .last = 27, .hint = Hint{}, .then = {set(clue(2))}}}},
      {"zoom12",
       "box1copy_123",
       {lock(SequenceLock{.buttons = 4, .code = {2, 1, 4, 3, 4, 1}}, clue(2), 2, 12)}},
      {"zoom13", "diam", {ItemTarget{.flag = hit(8), .last = 12, .hint = Hint{}, .then = {set(clue(4))}}}},

      // The terrace: the gate to the lake, the jug on the bench, the two boxes, the signs at the jetty.
      {"main6",
       "gate",
       {LevelExit{.form = LevelExit::Form::Item,
                  .flags = {hit(15)},
                  .last = 20,
                  .hint = Hint{},
                  .then = {complete()}}}},
      {"main6", "zoom14", {HotSpotHide{{taken(14)}}}},
      {"main6", "jug", {Reveal{.watches = {taken(14)}}}},
      {"main6", "ironbox", {Reveal{.watches = {solved(3)}}}},
      {"main6", "postbox", {Reveal{.watches = {solved(4)}}}},
      {"main6", "zoom15", {HotSpotHide{{taken(15)}}}},
      {"main6", "zoom18", {HotSpotHide{{taken(9)}}}},
      {"main6", "sign1", {PromoLink{"links.level19Sibling1"}}},
      {"main6", "sign2", {PromoLink{"links.level19Sibling2"}}},
      {"main6", "sign3", {PromoLink{"links.level19Sibling3"}}},
      {"zoom15",
       "dap_145",
       {lock(SequenceLock{.buttons = 4, .code = {4, 1, 3, 4, 2, 3, 1, 2}}, clue(4), 4, 5)}},
      {"zoom18", "box_136", {lock(CycleLock{.targets = {2, 8, 5, 9, 4}}, clue(3), 3, 14, {2})}},

      // The phone: charged by the power bank, woken by its button, then it reads the code and shows it.
      {"iner1",
       "mob",
       {ItemTarget{.flag = hit(11), .last = 15, .hint = Hint{}}, Drawer{.flag = opened(6), .last = 20},
        ItemTarget{.flag = hit(16), .last = 30, .hint = Hint{.clip = "tx1"}},
        CluePanel{.flag = clue(3), .form = CluePanel::Form::MarksTapped, .last = 80}}},
      // The scroll: a folded paper that opens on the code.
      {"iner2", "paper", {Drawer{.flag = opened(7), .form = Drawer::Form::Flip}}},
  };
}

}  // namespace

Definition level19() {
  const ClipTemplate88 form{
      .backs = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6},
      .inspectViews = 2,
      .scenes = 6,
      .data = DataTemplate::timed(),
      .puzzles = PuzzleState::timed(),
  };
  return form.definition({
      .number = 19,
      .store = "escape19",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{1, "Sponge"},
                {.id = 2, .name = "Mobile", .view = "iner1"},
                {3, "Battery"},
                {4, "Handle"},
                {5, "Key"},
                {6, "Iron Ball"},
                {.id = 7, .name = "Scroll", .view = "iner2", .spentBy = {taken(16)}},
                {8, "Diamond"},
                {9, "Water"},
                {10, "Key"},
                {11, "Power Bank"},
                {12, "Image Piece"},
                {13, "Image Piece"},
                {14, "Jug"},
                {15, "Key"},
                {16, "QR Code"}},
      // Lock 3 stands in a close-up of its own on the terrace.
      .views = {{.label = "zoom18", .back = "main6"}},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; drawers, lids and the phone's buttons click as they move.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
