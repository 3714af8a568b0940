// The Rocky Ruin: a ruin high in the mountains at sunset. Stone balls, coins, diamonds and pearls fill the
// sockets cut for them, carved dials and keys open the lockers, a hungry bear gives up the gate's key,
// and the broken rope bridge, mended with a rope and four planks, leads to the door out.
//
//                  main1 foot of the ruin - main3 lever wall
//                   |  (behind the creepers)     |
//                  main2 fire court          main4 ball shrine
//                         \                  /
//                          main5 the bear gate
//                               | (once the gate is open)
//   main7 egg court - main6 octopus terrace - main8 owl tower
//                               |
//                          main9 cliff top - main10 the chasm and the door

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that sends the player back to its scene, where what it opened now shows.
Puzzle returning(CycleLock dials, Condition needs, int number, std::string scene,
                 std::vector<int> removes = {}) {
  return {.kind = std::move(dials),
          .needs = std::move(needs),
          .sets = solved(number),
          .removes = std::move(removes),
          .last = 2,
          .starts = {goTo(std::move(scene))}};
}

// A panel of sockets that one item after another fills in order, and that then sends the player back to
// its scene.
AssemblyTarget sockets(std::initializer_list<int> flags, std::string scene) {
  AssemblyTarget target{.sockets = {}, .last = 2, .played = {goTo(std::move(scene))}};
  for (int flag : flags) target.sockets.push_back({"s" + std::to_string(flag), hit(flag)});
  return target;
}

// The scene's picture of a socket panel in its close-up: each socket shows filled once its flag is set,
// and the whole opens once all are.
void twin(std::vector<PlacedClip>& clips, const std::string& scene, const std::string& name,
          std::initializer_list<int> flags, std::vector<Kind> after = {}) {
  Flags all;
  for (int flag : flags) {
    all.push_back(hit(flag));
    clips.push_back({scene, "s" + std::to_string(flag), {Reveal{.watches = {hit(flag)}, .last = 10}}});
  }
  std::vector<Kind> kinds = {Reveal{.watches = all}};
  kinds.insert(kinds.end(), after.begin(), after.end());
  clips.push_back({scene, name, std::move(kinds)});
}

// The rules that fill a panel's sockets with one item, first socket first.
void fill(std::vector<Rule>& rules, int item, const std::string& at, const std::string& target,
          std::initializer_list<int> flags) {
  for (int flag : flags) rules.push_back({.item = item, .at = at, .target = target, .sets = hit(flag)});
}

std::vector<Rule> rules() {
  const auto keep = Rule::Consumes::None;
  std::vector<Rule> rules = {
      {.item = 9, .at = "main2", .target = "chain", .sets = hit(9), .consumes = keep},
      {.item = 9, .at = "zoom14", .target = "oct", .sets = hit(7), .consumes = keep},
      {.item = 11, .at = "main2", .target = "fire", .sets = hit(11)},
      {.item = 6, .at = "main3", .target = "han", .sets = hit(8)},
      {.item = 8, .at = "main3", .target = "han", .sets = hit(8)},
      {.item = 10, .at = "main3", .target = "wall", .sets = hit(10)},
      {.item = 12, .at = "main5", .target = "deer", .sets = hit(12)},
      {.item = 30, .at = "main5", .target = "dark", .sets = hit(30)},
      {.item = 29, .at = "main10", .target = "brige", .sets = hit(29)},
      {.item = 24, .at = "main10", .target = "door", .sets = hit(24), .needs = {FrameIs{"brige", 45}}},
      {.item = 5, .at = "zoom1", .target = "ston", .sets = hit(5)},
      {.item = 6, .at = "zoom5", .target = "nob", .sets = hit(6)},
      {.item = 8, .at = "zoom5", .target = "nob", .sets = hit(6)},
      {.item = 13, .at = "zoom11", .target = "gate", .sets = hit(13)},
      {.item = 19, .at = "zoom16", .target = "skull", .sets = hit(19)},
      {.item = 28, .at = "zoom23", .target = "cam", .sets = hit(28)},
  };
  // Each plank and each bat has a socket of its own.
  for (int wood = 14; wood <= 17; ++wood)
    rules.push_back({.item = wood, .at = "main10", .target = "brige", .sets = hit(wood)});
  for (int bat = 20; bat <= 23; ++bat)
    rules.push_back({.item = bat, .at = "zoom25", .target = "owl", .sets = hit(bat)});
  fill(rules, 3, "zoom4", "coin", {47, 48, 49});
  fill(rules, 1, "zoom7", "diam", {41, 42, 43});
  fill(rules, 2, "zoom9", "ball", {44, 45, 46});
  fill(rules, 4, "zoom22", "pear", {51, 52, 53});
  return rules;
}

}  // namespace

Definition level15() {
  Definition level{
      .number = 15,
      .store = "escape15",
      .moreGamesLink = true,
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{.id = 1, .name = "Diamond", .stackable = true, .morePickups = {41, 42}},
                {.id = 2, .name = "Ball", .stackable = true, .morePickups = {43, 44}},
                {.id = 3, .name = "Coin", .stackable = true, .morePickups = {45, 46}},
                {.id = 4, .name = "Pearl", .stackable = true, .morePickups = {47, 48}},
                {5, "Hammer"},
                {6, "Handle"},
                {.id = 7, .name = "Paper", .view = "iner1"},
                {8, "Handle"},
                {.id = 9, .name = "Sword", .spentBy = {hit(7), hit(9)}},
                {10, "Broom Stick"},
                {11, "Skull"},
                {12, "Cranberry"},
                {13, "Key"},
                {14, "Wood"},
                {15, "Wood"},
                {16, "Wood"},
                {17, "Wood"},
                {19, "Eyeball"},
                {20, "Bat"},
                {21, "Bat"},
                {22, "Bat"},
                {23, "Bat"},
                {24, "Key"},
                {.id = 25, .name = "Rope", .view = "iner4", .spentBy = {taken(29)}},
                {.id = 26, .name = "Book", .view = "iner2"},
                {.id = 27, .name = "Paper", .view = "iner3"},
                {28, "Paper"},
                {29, "Rope"},
                {30, "Torch"}},
      .views = {},
      .rules = rules(),
      .clips =
          {
              {"end", "tiles", {PromoEndPanel{.list = "siblingGames.tilePanel", .tiles = 9}}},

              // The foot of the ruin: the creepers over the arch, the sun stone, the stone drawer.
              {"main1", "vines", {Cover{.flag = opened(20), .links = {"main2"}}}},
              {"main1", "hammerrock", {PickupHolder{}}},
              {"main1", "sunstone", {Reveal{.watches = {solved(1)}}}},
              {"main1",
               "balldrawer",
               {Reveal{.watches = {hit(6)}, .last = 6}, Reveal{.watches = {opened(2)}, .last = 13}}},
              {"zoom2", "lock", {returning(CycleLock{.targets = {3, 5, 4}}, {clue(1)}, 1, "main1", {7})}},
              {"zoom5",
               "nob",
               {ItemTarget{.flag = hit(6), .last = 6},
                Drawer{.flag = opened(2), .last = 12, .then = {goTo("main1")}}}},

              // The fire court: the chain, the skull fire, the rock, the niche, the candle.
              {"main2", "chain", {ItemTarget{.flag = hit(9), .last = 27}}},
              {"main2", "broom", {PickupHolder{}}},
              {"main2", "zoom6", {HotSpotHide{.when = {taken(1)}}}},
              {"main2", "zoom1", {HotSpotHide{.when = {taken(7)}}}},
              {"main2", "zoom3", {HotSpotHide{.when = {taken(46)}}}},
              {"main2", "rock", {Reveal{.watches = {hit(5)}}}},
              {"main2", "glint", {Reveal{.watches = {taken(46)}}}},
              {"zoom1", "ston", {ItemTarget{.flag = hit(5), .last = 30}}},
              {"zoom3", "holder", {PickupHolder{}}},
              {"zoom6", "holder", {PickupHolder{}}},
              {"zoom7", "diam", {sockets({41, 42, 43}, "main2")}},

              // The lever wall: the lever panel, the dust, the coin drawer, the flame drawer.
              {"main3", "han", {ItemTarget{.flag = hit(8), .last = 22}}},
              {"main3", "wall", {ItemTarget{.flag = hit(10), .last = 35}}},
              {"main3", "stonedrawer", {Reveal{.watches = {solved(2)}}}},
              {"main3", "coinstones", {PickupHolder{}}},
              {"zoom4", "coin", {sockets({47, 48, 49}, "main3")}},
              {"zoom10", "lock", {returning(CycleLock{.targets = {3, 2, 1}}, {clue(2)}, 2, "main3")}},

              // The ball shrine: the pedestal, the torch, the cairn, the slab.
              {"main4", "sconce", {PickupHolder{}}},
              {"main4", "cairn", {PickupHolder{}}},
              {"main4", "slab", {Drawer{.flag = opened(1), .last = 100}}},
              {"zoom9", "ball", {sockets({44, 45, 46}, "main4")}},

              // The bear gate: the bear, the cave, the gate, which stays open under its close-up's link.
              {"main5", "deer", {ItemTarget{.flag = hit(12), .last = 20, .hint = Hint{}}}},
              {"main5", "dark", {ItemTarget{.flag = hit(30), .last = 10, .then = {set(clue(3))}}}},
              {"main5", "gateway", {Reveal{.watches = {hit(13)}}}},
              {"main5", "zoom11", {HotSpotHide{.when = {hit(13)}}}},
              {"zoom11", "gate", {ItemTarget{.flag = hit(13), .last = 35, .hint = Hint{}}}},

              // The octopus terrace: the sun and moon box, the planks.
              {"main6",
               "sunmoon",
               {Puzzle{.kind = SequenceLock{.buttons = 2, .code = {1, 2, 2, 1, 1, 2, 1, 2}},
                       .needs = {clue(3)},
                       .sets = solved(3),
                       .last = 15}}},
              {"main6", "planks1", {PickupHolder{}}},
              {"main6", "arms", {Reveal{.watches = {hit(7)}}}},
              {"zoom14", "oct", {ItemTarget{.flag = hit(7), .last = 25, .then = {set(clue(5))}}}},

              // The egg court: the egg, the eye stone, the shell, the paper, the brazier, the sign.
              {"main7", "eggstone", {Reveal{.watches = {solved(4)}}}},
              {"main7", "eyestone", {Reveal{.watches = {solved(5)}}}},
              {"main7", "shell", {PickupHolder{}}},
              {"main7", "scrap", {PickupHolder{}}},
              {"main7", "coals", {Reveal{.watches = {hit(28)}}}},
              {"main7", "trail", {PromoLink{.setting = "links.level15Sibling", .sound = Sound::Page}}},
              {"zoom13", "lock", {returning(CycleLock{.targets = {4, 2, 4, 1}}, {clue(4)}, 4, "main7")}},
              {"zoom15", "lock", {returning(CycleLock{.targets = {4, 1, 2, 3}}, {clue(5)}, 5, "main7")}},
              {"zoom23", "cam", {ItemTarget{.flag = hit(28), .last = 35, .then = {set(clue(7))}}}},

              // The owl tower: the skull, paw and shell lockers, the owl.
              {"main8", "skullbox", {Reveal{.watches = {hit(19)}, .last = 9}}},
              {"main8", "bearbox", {Reveal{.watches = {solved(6)}}}},
              {"main8", "owlface", {Reveal{.watches = {hit(20), hit(21), hit(22), hit(23)}}}},
              {"zoom16", "skull", {ItemTarget{.flag = hit(19), .last = 10, .then = {goTo("main8")}}}},
              {"zoom19",
               "lock",
               {returning(CycleLock{.targets = {6, 9, 2, 4}}, {clue(6)}, 6, "main8", {26})}},
              {"zoom22", "pear", {sockets({51, 52, 53}, "main8")}},
              {"zoom25",
               "owl",
               {AssemblyTarget{
                   .sockets = {{"s20", hit(20)}, {"s21", hit(21)}, {"s22", hit(22)}, {"s23", hit(23)}},
                   .last = 2,
                   .played = {goTo("main8")}}}},

              // The cliff top: the tower chest, the box of nine keys, the bat locker, the planks.
              {"main9", "batbox", {Reveal{.watches = {solved(7)}}}},
              {"main9", "planks2", {PickupHolder{}}},
              {"main9", "zoom18", {HotSpotHide{.when = {taken(26)}}}},
              {"main9", "zoom21", {HotSpotHide{.when = {taken(28), taken(48)}}}},
              {"zoom18",
               "lock",
               {Puzzle{.kind = CycleLock{.targets = {4, 6, 2, 3, 5}},
                       .needs = {clue(8)},
                       .sets = solved(8),
                       .last = 5}}},
              {"zoom21",
               "box",
               {Puzzle{.kind = SequenceLock{.buttons = 9, .code = {7, 1, 3, 5}},
                       .needs = {clue(9), opened(5)},
                       .sets = solved(9),
                       .removes = {27},
                       .last = 5}}},
              {"zoom24",
               "lock",
               {returning(CycleLock{.targets = {2, 8, 1, 4, 7, 5}}, {clue(7)}, 7, "main9")}},

              // The chasm: the bridge and the door beyond it.
              {"main10",
               "brige",
               {ItemTarget{.flag = hit(29), .last = 10},
                AssemblyTarget{.sockets =
                                   {{"s14", hit(14)}, {"s15", hit(15)}, {"s16", hit(16)}, {"s17", hit(17)}},
                               .last = 45}}},
              {"main10",
               "door",
               {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(24)}, .last = 105, .hint = Hint{}}}},

              // The carried things' views: the book's page and the rope's pouch.
              {"iner2",
               "book",
               {CluePanel{.flag = clue(6), .form = CluePanel::Form::MarksTapped, .last = 5}}},
              {"iner4", "pouch", {Drawer{.flag = opened(6), .last = 5}}},
          },
      .pages = {.end = "levels/level15/end.svg"},
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
  };
  twin(level.clips, "main2", "fire", {41, 42, 43}, {ItemTarget{.flag = hit(11), .last = 25}});
  twin(level.clips, "main3", "coindrawer", {47, 48, 49});
  twin(level.clips, "main4", "berrybox", {44, 45, 46});
  twin(level.clips, "main8", "pearlbox", {51, 52, 53});
  return ClipTemplate88{.backs = {2, 1, 2, 3, 1, 2, 2, 2, 4, 3, 5, 6, 7, 6, 7, 8, 6, 9, 8, 9, 9, 8, 7, 9, 8},
                        .inspectViews = 4,
                        .sets = {{"zoom8", {clue(2)}},
                                 {"zoom12", {clue(4)}},
                                 {"zoom17", {clue(8)}},
                                 {"zoom20", {clue(9)}},
                                 {"iner1", {clue(1)}},
                                 {"iner3", {opened(5)}}},
                        .data = {.opens = 20}}
      .definition(std::move(level));
}

}  // namespace levels
