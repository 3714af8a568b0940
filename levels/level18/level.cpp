// The Farmyard: a farmyard at the edge of a wood on an autumn morning. The animals give the clues, four
// eggs hatch into the chicks of the straw nest, insects and pots go to their places, and eleven boxes
// guard the key of the yard gate. The escape is timed, and the opened gate shows its score.
//
//                 main6 orchard                main4 edge of the wood
//                       |                              |
//   main5 barn - main1 farmyard - main2 yard gate   main3 woodshed
//                       |______________________________|

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock whose box stands apart: once solved it sends the player back to the scene, where the box is open.
// Its dials stay where they were left, in the shared list `keeps`.
Puzzle returning(std::vector<int> dials, Flag clue, int number, const char* scene, int keeps,
                 std::vector<int> removes = {}) {
  return {.kind = CycleLock{.targets = std::move(dials), .enter = true, .keeps = PuzzleState::list(keeps)},
          .needs = {clue},
          .sets = solved(number),
          .removes = std::move(removes),
          .last = 2,
          .starts = {goTo(scene)}};
}

std::vector<Rule> rules() {
  std::vector<Rule> all = {
      {.item = 17, .at = "main2", .target = "gate", .sets = hit(17)},
      {.item = 12, .at = "main2", .target = "cat", .sets = hit(12)},
      {.item = 10, .at = "zoom5", .target = "wat", .sets = hit(10)},
      {.item = 4, .at = "zoom13", .target = "wood", .sets = hit(4)},
      {.item = 13, .at = "zoom17", .target = "ant", .sets = hit(13)},
  };
  // The pot and the nest take their items into the first free socket, whichever pickup each came from.
  addSocketRules(all, 2, "zoom9", "pot", 25, 28);
  addSocketRules(all, 1, "zoom18", "chic", 21, 24);
  // Each insect has its own hollow in the hotel.
  for (int bug = 5; bug <= 9; ++bug)
    all.push_back({.item = bug, .at = "zoom29", .target = "bug", .sets = hit(bug)});
  return all;
}

// An egg of the basket: it lies there once gathered, and hatches at a touch on its chick.
std::vector<PlacedClip> eggs() {
  const int pickups[] = {3, 27, 28, 29};
  std::vector<PlacedClip> all;
  for (int egg = 1; egg <= 4; ++egg) {
    all.push_back({"iner4", "e" + std::to_string(egg), {Reveal{.watches = {taken(pickups[egg - 1])}}}});
    all.push_back({"iner4", "egg" + std::to_string(egg), {Drawer{.flag = opened(6 + egg)}}});
  }
  return all;
}

std::vector<PlacedClip> clips() {
  std::vector<PlacedClip> all = {
      // The clock over every view, and the score over the scene once the gate has opened.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // The farmyard: the bell's box, the apple box, the pond.
      {"main1", "zoom1", {HotSpotHide{{taken(5)}}}},
      {"main1", "zoom4", {HotSpotHide{{taken(2)}}}},
      {"main1", "crate", holderAfar(solved(1), 2)},
      {"main1", "bellbox", holderAfar(opened(1), 5)},
      {"zoom1", "drawer", {Drawer{.flag = opened(1)}}},
      {"zoom4", "lock", {lockInPlace(CycleLock{.targets = {3, 2, 4, 5}}, {clue(1)}, 1, 10)}},
      {"zoom5", "wat", {ItemTarget{.flag = hit(10), .last = 10, .hint = Hint{}, .then = {set(clue(6))}}}},

      // The yard gate: the gate, the squirrel, the feed bin, the acorn chest, the hen house, the pots.
      {"main2",
       "gate",
       {LevelExit{.form = LevelExit::Form::Item,
                  .flags = {hit(17)},
                  .last = 20,
                  .hint = Hint{},
                  .then = {complete()}}}},
      {"main2", "cat", {ItemTarget{.flag = hit(12), .last = 20}}},
      {"main2", "zoom6", {HotSpotHide{{taken(6), taken(7)}}}},
      {"main2", "zoom7", {HotSpotHide{{taken(3)}}}},
      {"main2", "zoom8", {HotSpotHide{{taken(24)}}}},
      // The bin, the chest and the shelf show what was done near to: an open front, an open lid, the pots
      // and their flowers.
      {"main2", "bin", {Reveal{.watches = {opened(2)}}}},
      {"main2", "beetle", untilTaken(opened(2), 6)},
      {"main2", "snail", untilTaken(opened(2), 7)},
      {"main2", "chest", holderAfar(solved(2), 3)},
      {"zoom6", "drawer", {Drawer{.flag = opened(2)}}},
      {"zoom7",
       "lock",
       {lockInPlace(CycleLock{.targets = {11, 5, 12, 13}, .enter = true, .keeps = PuzzleState::list(2)},
                    {clue(2)}, 2, 13)}},
      {"zoom8",
       "lock",
       {lockInPlace(
           CycleLock{.targets = {2, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2, 2, 2}, .keeps = PuzzleState::list(1)},
           {clue(3)}, 3, 14)}},
      {"zoom9",
       "pot",
       {AssemblyTarget{.sockets = socketRun(25, 28), .delay = 200, .last = 5, .then = {set(clue(9))}}}},

      // The woodshed: the hatchet, the bench drawer, the crate, the horseshoe box.
      {"main3", "axe", {PickupHolder{}}},
      {"main3", "zoom10", {HotSpotHide{{taken(8)}}}},
      {"main3", "zoom14", {HotSpotHide{{taken(12), taken(13)}}}},
      // An opened box shows its prize in the scene: its lock is done with.
      {"main3", "zoom11", {HotSpotHide{{solved(4)}}}},
      {"main3", "zoom12", {HotSpotHide{{taken(27)}}}},
      {"main3", "box", {Reveal{.watches = {solved(4)}}}},
      {"main3", "bench", holderAfar(opened(4), 8)},
      {"main3", "slats", {Reveal{.watches = {opened(3)}}}},
      {"main3", "apple", untilTaken(opened(3), 12)},
      {"main3", "honey", untilTaken(opened(3), 13)},
      {"zoom10", "drawer", {Drawer{.flag = opened(4)}}},
      {"zoom11", "lock", {returning({6, 9, 8, 4}, clue(4), 4, "main3", 3)}},
      {"zoom12", "box", {Reveal{.watches = {solved(4)}, .last = 5}}},
      {"zoom13", "wood", {ItemTarget{.flag = hit(4), .last = 33, .hint = Hint{}, .then = {set(clue(2))}}}},
      {"zoom14", "drawer", {Drawer{.flag = opened(3)}}},

      // The edge of the wood: the leaf, the mushroom, the pumpkin box, the ants, the nest, the signpost.
      {"main4", "leaf", {PickupHolder{}}},
      {"main4", "pumpkinbox", holderAfar(solved(5), 15)},
      {"main4", "zoom15", {HotSpotHide{{taken(9)}}}},
      {"main4", "zoom16", {HotSpotHide{{taken(15)}}}},
      {"main4", "zoom18", {HotSpotHide{{taken(14)}}}},
      {"main4", "sign1", {PromoLink{"links.level18Sibling1"}}},
      {"main4", "sign2", {PromoLink{"links.level18Sibling2"}}},
      {"main4", "sign3", {PromoLink{"links.level18Sibling3"}}},
      {"zoom15", "drawer", {Drawer{.flag = opened(5), .last = 8}}},
      {"zoom16", "lock", {lockInPlace(CycleLock{.targets = {7, 4, 5, 6}}, {clue(5)}, 5, 13)}},
      {"zoom17", "ant", {ItemTarget{.flag = hit(13), .last = 40, .hint = Hint{}, .then = {set(clue(8))}}}},
      {"zoom18",
       "chic",
       {AssemblyTarget{.sockets = socketRun(21, 24), .delay = 200, .last = 10, .hint = Hint{}}}},
      // The hen by the nest, touched, shows where her chicks belong.
      {"zoom18", "hen", {PeekDrawer{.form = PeekDrawer::Form::PlaysThrough}}},

      // The barn: the ant box, the fish chest, the flower box, the sheaf box.
      {"main5", "zoom19", {HotSpotHide{{taken(25)}}}},
      {"main5", "zoom20", {HotSpotHide{{solved(6)}}}},
      {"main5", "zoom21", {HotSpotHide{{taken(28)}}}},
      {"main5", "zoom22", {HotSpotHide{{taken(16)}}}},
      {"main5", "zoom23", {HotSpotHide{{taken(17)}}}},
      {"main5", "box", {Reveal{.watches = {solved(6)}}}},
      {"main5", "antbox", holderAfar(solved(8), 25)},
      {"main5", "flowerbox", holderAfar(solved(9), 16)},
      {"main5", "sheafbox", holderAfar(solved(7), 17)},
      // The enamel sign on the barn wall opens the maker's own site.
      {"main5", "maker", {PromoLink{"links.makerSite", Sound::Page}}},
      {"zoom19",
       "lock",
       {lockInPlace(SequenceLock{.buttons = 2,
                                 .code = {1, 2, 1, 1, 2, 1},
                                 // Each press rings its own button with light, and the buttons stay live.
                                 .lamps = PressLamps{.prefix = "L", .form = PressLamps::Played, .input = {}}},
                    {clue(8)}, 8, 12)}},
      {"zoom20", "lock", {returning({7, 15, 2, 11}, clue(6), 6, "main5", 4)}},
      {"zoom21", "box", {Reveal{.watches = {solved(6)}, .last = 11}}},
      {"zoom22", "lock", {lockInPlace(CycleLock{.targets = {5, 8, 2, 6}}, {clue(9)}, 9, 13)}},
      {"zoom23",
       "lock",
       {lockInPlace(CycleLock{.targets = {4, 3, 8, 5}}, {clue(7), opened(6)}, 7, 10, {14, 16})}},

      // The orchard: the peg rack's crate, the green-apple box, the insect hotel.
      {"main6", "crate", {Reveal{.watches = {solved(10)}}}},
      {"main6", "box", {Reveal{.watches = {solved(11)}}}},
      {"main6", "zoom25", {HotSpotHide{{solved(10)}}}},
      {"main6", "zoom26", {HotSpotHide{{taken(26)}}}},
      {"main6", "zoom27", {HotSpotHide{{solved(11)}}}},
      {"main6", "zoom28", {HotSpotHide{{taken(29)}}}},
      {"zoom25",
       "lock",
       {Puzzle{.kind = CycleLock{.targets = {2, 2, 2, 1, 2, 2, 1, 1, 2}},
               .needs = {clue(10)},
               .sets = solved(10),
               .removes = {15},
               .last = 2,
               .starts = {goTo("main6")}}}},
      {"zoom26", "box", {Reveal{.watches = {solved(10)}, .last = 5}}},
      {"zoom27", "lock", {returning({16, 9, 13, 5}, clue(11), 11, "main6", 5, {11})}},
      {"zoom28", "box", {Reveal{.watches = {solved(11)}, .last = 12}}},
      {"zoom29",
       "bug",
       {AssemblyTarget{.sockets = socketRun(5, 9), .delay = 200, .last = 40, .then = {set(clue(3))}}}},

      // The papers: the folded one, and the two scrolls, each with half of the sheaf box's ears.
      {"iner2", "panel", {CluePanel{.flag = clue(10), .form = CluePanel::Form::MarksTapped}}},
      {"iner3", "panel", {CluePanel{.flag = clue(7), .form = CluePanel::Form::MarksTapped}}},
      {"iner5", "paper", {Drawer{.flag = opened(6), .form = Drawer::Form::Flip}}},
  };
  for (PlacedClip& egg : eggs()) all.push_back(std::move(egg));
  for (int pot = 1; pot <= 4; ++pot)
    all.push_back({"main2", "p" + std::to_string(pot), mirrors(hit(24 + pot), clue(9))});
  return all;
}

}  // namespace

Definition level18() {
  const ClipTemplate88 form{
      .backs = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6},
      .inspectViews = 5,
      .sets = {{"zoom2", {clue(4)}}, {"zoom3", {clue(5)}}, {"zoom24", {clue(1)}}, {"iner1", {clue(11)}}},
      .scenes = 6,
      .data = {.opens = 20},
      .puzzles = {.numbered = {std::vector<int>(16, 1), std::vector<int>(8, 1), std::vector<int>(6, 1),
                               std::vector<int>(6, 1), std::vector<int>(6, 1)}},
  };
  return form.definition({
      .number = 18,
      .store = "escape18",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{.id = 1, .name = "Chick", .stackable = true, .morePickups = {21, 23}},
                {.id = 2, .name = "Pot", .stackable = true, .morePickups = {24, 26}},
                {.id = 3,
                 .name = "Egg",
                 .stackable = true,
                 .morePickups = {27, 29},
                 .view = "iner4",
                 .spentBy = {taken(1), taken(21), taken(22), taken(23)}},
                {.id = 4, .name = "Axe"},
                {.id = 5, .name = "Bug"},
                {.id = 6, .name = "Bug"},
                {.id = 7, .name = "Bug"},
                {.id = 8, .name = "Bug"},
                {.id = 9, .name = "Bug"},
                {.id = 10, .name = "Leaf"},
                {.id = 11, .name = "Apple", .view = "iner1"},
                {.id = 12, .name = "Apple"},
                {.id = 13, .name = "Honey"},
                {.id = 14, .name = "Scroll", .view = "iner3"},
                {.id = 15, .name = "Paper", .view = "iner2"},
                {.id = 16, .name = "Scroll", .view = "iner5"},
                {.id = 17, .name = "Key"}},
      .views = {},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; boxes, eggs and papers rustle as they open.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
