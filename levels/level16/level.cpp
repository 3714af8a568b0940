// The garden gate: a walled garden on a high summer afternoon. Crystals, ladybirds, coins, cog wheels,
// roses and diamonds fill the hollows made for them; seeds and a watering can grow two sunflowers; ten
// locks lead to the heavy key of the gate at the lane's end.
//
//   main3 terrace ------- main4 flower garden ---- main6 the gate
//        |
//   main1 lawn and oak -- main2 potting yard --(green door)-- main5 kitchen garden
//
// main7 to main10 are frames of the game clip that no way reaches.

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

AssemblyTarget panel(int first, int last, int opened) {
  return {.sockets = socketRun(first, last), .delay = 200, .last = opened, .hint = Hint{}};
}

std::vector<Rule> rules() {
  std::vector<Rule> all = {
      {.item = 9, .at = "main2", .target = "hole", .sets = hit(9)},
      {.item = 11, .at = "main6", .target = "gate", .sets = hit(11)},
      {.item = 13, .at = "zoom1", .target = "wood", .sets = hit(13)},
      {.item = 7, .at = "zoom6", .target = "key", .sets = hit(7)},
      {.item = 15, .at = "zoom9", .target = "pot1", .sets = hit(29), .consumes = Rule::Consumes::None},
      {.item = 15, .at = "zoom17", .target = "pot2", .sets = hit(30), .consumes = Rule::Consumes::None},
      {.item = 10, .at = "zoom9", .target = "pot1", .sets = hit(41), .consumes = Rule::Consumes::None},
      {.item = 10, .at = "zoom17", .target = "pot2", .sets = hit(42), .consumes = Rule::Consumes::None},
      {.item = 12, .at = "zoom14", .target = "yel", .sets = hit(12)},
  };
  addSocketRules(all, 4, "main3", "box", 34, 36);
  addSocketRules(all, 3, "zoom4", "coin", 31, 33);
  addSocketRules(all, 6, "zoom7", "diam", 39, 40);
  addSocketRules(all, 2, "zoom15", "bug", 25, 28);
  addSocketRules(all, 5, "zoom16", "flow", 37, 38);
  addSocketRules(all, 1, "zoom18", "cry", 21, 24);
  return all;
}

// Each scene's close-up button goes once the close-up has given what it holds.
std::vector<PlacedClip> spentLinks() {
  const std::vector<std::tuple<std::string, std::string, Flags>> links = {
      {"main1", "zoom1", {taken(7)}},
      {"main1", "zoom2", {taken(8)}},
      {"main1", "zoom3", {taken(5)}},
      {"main1", "zoom4", {taken(6)}},
      {"main1", "zoom5", {taken(9)}},
      {"main2", "zoom6", {taken(3)}},
      {"main2", "zoom7", {taken(4)}},
      {"main2", "zoom8", {taken(10)}},
      {"main2", "zoom9", {taken(21)}},
      {"main3", "zoom11", {taken(2)}},
      {"main3", "zoom12", {taken(31)}},
      {"main4", "zoom14", {taken(24)}},
      {"main4", "zoom15", {taken(29), taken(30)}},
      {"main4", "zoom16", {taken(27)}},
      {"main4", "zoom17", {taken(22)}},
      {"main4", "zoom18", {taken(11)}},
      {"main5", "zoom19", {taken(13)}},
      {"main5", "zoom20", {taken(12)}},
      {"main5", "zoom21", {taken(23)}},
      {"main5", "zoom23", {taken(28)}},
      {"main5", "zoom26", {taken(32)}},
      {"main6", "zoom27", {taken(14)}},
      {"main6", "zoom30", {taken(15)}},
      {"main5", "zoom25", {taken(25)}},
      {"main6", "zoom29", {taken(26)}},
  };
  std::vector<PlacedClip> all;
  for (const auto& [scene, link, when] : links) all.push_back({scene, link, {HotSpotHide{.when = when}}});
  return all;
}

// The scenes show each thing as its close-up left it.
std::vector<PlacedClip> afar() {
  const auto shown = [](std::string scene, std::string name, Flags when) {
    return PlacedClip{std::move(scene), std::move(name), {Reveal{.watches = std::move(when)}}};
  };
  // Opened by all of `when`, then emptied of its pickup.
  const auto prize = [](std::string scene, std::string name, const Flags& when, int pickup) {
    Flags emptied = when;
    emptied.push_back(taken(pickup));
    return PlacedClip{std::move(scene),
                      std::move(name),
                      {Reveal{.watches = when}, Reveal{.watches = std::move(emptied), .last = 3}}};
  };
  std::vector<PlacedClip> all = {
      prize("main1", "bough", {hit(13)}, 7),
      shown("main1", "birdbox", {solved(1)}),
      shown("main1", "sundial", {solved(2)}),
      shown("main1", "honesty", {hit(31), hit(32), hit(33)}),
      shown("main1", "pipbox", {solved(3)}),
      shown("main2", "tin", {clue(2)}),
      shown("main2", "cupboard", {hit(39), hit(40)}),
      shown("main2", "chest", {hit(7)}),
      {"main2", "leaves", holderAfar(opened(2), 10)},
      {"main2", "pot", mirrors(hit(29), hit(41))},
      {"main3", "inner", mirrors(clue(10), clue(3))},
      shown("main4", "hotel", {hit(25), hit(26), hit(27), hit(28)}),
      prize("main4", "gear1", {hit(25), hit(26), hit(27), hit(28)}, 29),
      prize("main4", "gear2", {hit(25), hit(26), hit(27), hit(28)}, 30),
      prize("main4", "bath", {hit(21), hit(22), hit(23), hit(24)}, 11),
      prize("main4", "letterbox", {hit(12)}, 24),
      prize("main4", "trough", {hit(37), hit(38)}, 27),
      {"main4", "pot", mirrors(hit(30), hit(42))},
      shown("main5", "block", {taken(13)}),
      shown("main5", "seedchest", {solved(6)}),
      shown("main5", "jug", {opened(6)}),
      shown("main5", "cloche", {opened(5)}),
      shown("main5", "applebox", {solved(7)}),
      shown("main6", "tulipbox", {solved(8)}),
      shown("main6", "spotbox", {solved(10)}),
  };
  // Each hollow of a panel, filled as in its close-up.
  const auto filled = [&](std::string scene, std::string name, int first, int last) {
    for (int n = first; n <= last; ++n)
      all.push_back(shown(scene, name + std::to_string(n - first + 1), {hit(n)}));
  };
  filled("main4", "bug", 25, 28);
  filled("main4", "cry", 21, 24);
  filled("main4", "fl", 37, 38);
  return all;
}

std::vector<PlacedClip> clips() {
  std::vector<PlacedClip> all = {
      // The lawn: the bough, the birdbox, the sundial, the honesty box, the violet box.
      {"zoom1", "wood", {ItemTarget{.flag = hit(13), .last = 47, .hint = Hint{}}}},
      {"zoom2", "lock", {lockInPlace(CycleLock{.targets = {8, 5, 11}}, {clue(1)}, 1, 10)}},
      {"zoom3",
       "lock",
       {lockInPlace(
           SequenceLock{.buttons = 2,
                        .code = {2, 1, 2, 2, 1, 1, 2},
                        .lamps = PressLamps{.prefix = "L", .form = PressLamps::Played, .input = {2, 8}}},
           {clue(2)}, 2, 10)}},
      {"zoom4", "coin", {panel(31, 33, 10)}},
      {"zoom5", "lock", {lockInPlace(CycleLock{.targets = {8, 6, 9}}, {clue(3)}, 3, 7)}},

      // The potting yard: the green door, the drain hole, the chest, the cupboard, the leaves, the pot,
      // the red tin.
      {"main2", "door", {Drawer{.flag = opened(3), .last = 5}}},
      {"main2", "hole", {ItemTarget{.flag = hit(9), .last = 30, .hint = Hint{}}}},
      {"zoom6", "key", {ItemTarget{.flag = hit(7), .last = 25, .hint = Hint{}}}},
      {"zoom7", "diam", {panel(39, 40, 10)}},
      {"zoom8", "dust", {Drawer{.flag = opened(2), .last = 9}}},
      {"zoom9",
       "pot1",
       {ItemTarget{.flag = hit(29), .last = 15, .hint = Hint{}},
        ItemTarget{.flag = hit(41), .last = 58, .hint = Hint{.clip = "tx2"}}}},
      {"zoom10", "panel", {CluePanel{.flag = clue(2), .form = CluePanel::Form::MarksTapped, .last = 10}}},

      // The terrace: the cool box, the garden cabinet, the mosaic table, the bush.
      {"main3", "icebox", {Drawer{.flag = opened(1), .last = 5}}},
      {"main3", "box", {panel(34, 36, 5)}},
      {"zoom11",
       "lock",
       {lockInPlace(AdjacentSwap{.adj = {{2, 4, 5}, {1, 3, 4, 5}, {2, 4, 5}, {1, 2, 3}, {1, 2, 3}},
                                 .targets = {5, 1, 2, 3, 4}},
                    {clue(4)}, 4, 10, {8})}},
      {"zoom12", "bush", {Drawer{.flag = opened(4), .last = 8}}},
      // Behind the cabinet's doors: the moss buttons over the leaves, then the violet box's lid.
      {"zoom13",
       "panel",
       {Puzzle{
            .kind = UncoverPanel{.keeps = PuzzleState::list(0)}, .needs = {}, .sets = clue(10), .last = 10},
        CluePanel{.flag = clue(3), .form = CluePanel::Form::MarksTapped, .last = 15}}},

      // The flower garden: the letterbox, the bug hotel, the trough, the second pot, the birdbath, the
      // signpost.
      {"zoom14", "yel", {ItemTarget{.flag = hit(12), .last = 23, .hint = Hint{}}}},
      {"zoom15", "bug", {panel(25, 28, 10)}},
      {"zoom16", "flow", {panel(37, 38, 10)}},
      {"zoom17",
       "pot2",
       {ItemTarget{.flag = hit(30), .last = 15, .hint = Hint{}},
        ItemTarget{.flag = hit(42), .last = 59, .hint = Hint{.clip = "tx2"}}}},
      {"zoom18", "cry", {panel(21, 24, 10)}},
      {"main4", "sign", {PromoLink{.setting = "links.level16Sibling", .sound = Sound::Page}}},

      // The kitchen garden: the axe, the cloche, the seed chest, the jug, the cold frame and its dials,
      // the apple box.
      {"zoom19", "holder", {PickupHolder{}}},
      {"zoom20", "bottle", {Drawer{.flag = opened(5), .last = 15}}},
      {"zoom21",
       "lock",
       {lockInPlace(SequenceLock{.buttons = 6, .code = {4, 1, 2, 5, 6, 3}}, {clue(6)}, 6, 10, {14})}},
      {"zoom23", "jug", {Drawer{.flag = opened(6), .last = 10}}},
      {"zoom24",
       "lock",
       {Puzzle{.kind = CycleLock{.targets = {2, 1, 1, 4, 4, 3, 2}},
               .needs = {},
               .sets = solved(5),
               .last = 2,
               .starts = {goTo("main5")}}}},
      {"main5", "beds", {Reveal{.watches = {solved(5)}, .last = 10}}},
      {"zoom25", "beds", {Reveal{.watches = {solved(5)}, .last = 10}}},
      {"zoom26", "lock", {lockInPlace(CycleLock{.targets = {4, 3, 3, 1}}, {clue(7)}, 7, 10)}},

      // The gate: the gate itself, the niche's wheel, the tulip box, the ladybird box.
      {"main6",
       "gate",
       {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(11)}, .last = 101, .hint = Hint{}}}},
      {"main6", "arch", {Reveal{.watches = {solved(9)}, .last = 10}}},
      {"zoom29", "arch", {Reveal{.watches = {solved(9)}, .last = 10}}},
      {"zoom28",
       "wheel",
       {Puzzle{.kind = WheelSortPuzzle{.targets = {6, 2, 7, 3, 1, 5, 8, 4}},
               .needs = {},
               .sets = solved(9),
               .last = 2,
               .starts = {goTo("main6")}}}},
      {"zoom27", "lock", {lockInPlace(CycleLock{.targets = {7, 2, 4, 6}}, {clue(8)}, 8, 17)}},
      {"zoom30", "lock", {lockInPlace(CycleLock{.targets = {3, 4, 1, 2}}, {clue(10)}, 10, 8)}},

      // The two carried papers.
      {"iner1", "panel", {CluePanel{.flag = clue(4), .form = CluePanel::Form::MarksTapped, .last = 5}}},
      {"iner2", "panel", {CluePanel{.flag = clue(6), .form = CluePanel::Form::MarksTapped, .last = 5}}},

      {"end", "tiles", {PromoEndPanel{.list = "siblingGames.tilePanel", .tiles = 9}}},
  };
  for (PlacedClip& link : spentLinks()) all.push_back(std::move(link));
  for (PlacedClip& picture : afar()) all.push_back(std::move(picture));
  return all;
}

}  // namespace

Definition level16() {
  return ClipTemplate88{
      .backs = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6},
      .inspectViews = 2,
      .sets = {{"main2", {clue(7)}}, {"main3", {clue(8)}}, {"zoom22", {clue(1)}}},
      .scenes = 6,
      .data = {.opens = 20},
  }
      .definition({
          .number = 16,
          .store = "escape16",
          .moreGamesLink = true,
          .playAgain = true,
          .titleClickSound = true,
          .flags = {},
          .items = {{.id = 1, .name = "Crystal", .stackable = true, .morePickups = {21, 23}},
                    {.id = 2, .name = "Bug", .stackable = true, .morePickups = {24, 26}},
                    {.id = 3, .name = "Coin", .stackable = true, .morePickups = {27, 28}},
                    {.id = 4, .name = "Wheel", .stackable = true, .morePickups = {29, 30}},
                    {.id = 5, .name = "Flower", .stackable = true, .morePickups = {31, 31}},
                    {.id = 6, .name = "Diamond", .stackable = true, .morePickups = {32, 32}},
                    {.id = 7, .name = "Key"},
                    {.id = 8, .name = "Scroll", .view = "iner1"},
                    {.id = 9, .name = "Hook"},
                    {.id = 10, .name = "Watering Can", .spentBy = {hit(41), hit(42)}},
                    {.id = 11, .name = "Key"},
                    {.id = 12, .name = "Key"},
                    {.id = 13, .name = "Axe"},
                    {.id = 14, .name = "Paper", .view = "iner2"},
                    {.id = 15, .name = "Seeds", .spentBy = {hit(29), hit(30)}}},
          .views = {},
          .rules = rules(),
          .clips = clips(),
          .pages = {.end = "levels/level16/end.svg"},
      });
}

}  // namespace levels
