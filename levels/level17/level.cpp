// The Candle Room: rooms of candles, clay pots and a still pool under the hill at night. Five carved skulls,
// each won from a lock of the rooms, are given to the hooded keeper; her popcorn brings the carp up from
// the pool with the gate key.
//
//                 main8 channel - main4 gate hall - main9 colonnade
//                   |                  |                  |
//   main5 keeper's chamber         main7 stair       main6 lever wall - main10 terrace
//                                      |
//          main2 candle alcove - main1 pool hall - main3 candle shrine

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// The four candle dials of the bank and the lever's stop, which the three boxes read.
const std::vector<std::string> candleDials = {"dial1", "dial2", "dial3", "dial4"};
const std::string leverStop = PuzzleState::counter().name;

// A teak box that opens while the bank shows its four rings and the lever stands at its stop.
SharedComboLock box(std::vector<int> rings, int stop, Flag flag, int last) {
  std::vector<std::string> positions = candleDials;
  positions.push_back(leverStop);
  rings.push_back(stop);
  return {.part = SharedComboLock::Part::Box,
          .positions = std::move(positions),
          .combination = std::move(rings),
          .flag = flag,
          .last = last};
}

}  // namespace

Definition level17() {
  const ClipTemplate88 form{
      .backs = {1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6, 5},
      .inspectViews = 2,
      .sets = {{"main6", {clue(2)}},
               {"zoom3", {clue(4)}},
               {"zoom7", {opened(11)}},
               {"zoom11", {opened(12)}},
               {"zoom16", {opened(13)}},
               {"zoom19", {clue(3)}}},
      .puzzles = {.numbered = {std::vector<int>(16, 1)}},
  };
  std::vector<SharedStart> dials;
  for (const std::string& name : candleDials) dials.emplace_back(Shared<int>{name, 1});

  Definition level{
      .number = 17,
      .store = "escape17",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{.id = 1, .name = "Skull", .stackable = true, .morePickups = {21, 24}},
                {.id = 2, .name = "Diamond", .stackable = true, .morePickups = {25, 25}},
                {.id = 3, .name = "Diamond"},
                {.id = 4, .name = "Matchbox", .view = "iner1", .spentBy = {taken(9)}},
                {.id = 5, .name = "Key"},
                {.id = 6, .name = "Lever"},
                {.id = 7, .name = "Paper", .view = "iner2"},
                {.id = 8, .name = "Popcorn"},
                {.id = 9, .name = "Fire Stick"}},
      .views = {},
      .rules = {{.item = 8, .at = "main1", .target = "wat", .sets = hit(8)},
                {.item = 5, .at = "main4", .target = "gate", .sets = hit(5)},
                {.item = 1,
                 .at = "main5",
                 .target = "man",
                 .sets = hit(1),
                 .count = 5,
                 .consumes = Rule::Consumes::Stack},
                {.item = 9, .at = "zoom8", .target = "can", .sets = hit(9)},
                // The two broad sockets take the blue diamonds, the first free one first; the tall
                // one the red.
                {.item = 2, .at = "zoom10", .target = "ston", .sets = hit(21)},
                {.item = 2, .at = "zoom10", .target = "ston", .sets = hit(22)},
                {.item = 3, .at = "zoom10", .target = "ston", .sets = hit(23)},
                {.item = 6, .at = "zoom20", .target = "rod", .sets = hit(6)}},
      // The candle flames flicker for a while on each showing (below): a loop that ran for as long as its
      // view is shown would keep the game from sleeping. The candles of the other rooms stand still, since
      // each flame that moves splits the picture behind it into more layers to draw and keep.
      .clips =
          {
              // The title's link to the maker's own site, which clicks like the pages' buttons.
              {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

              // The pool hall: the pool, the hole, the button plaque, the panel of eight dials.
              {"main1", "wat", {ItemTarget{.flag = hit(8), .last = 68}}},
              {"main1", "reveal", {Reveal{.watches = {solved(1)}, .last = 12}}},
              {"main1", "hole", holderAfar(opened(1), 4)},
              {"main1", "zoom1", {HotSpotHide{{taken(4)}}}},
              {"main1", "plaque", holderAfar(solved(2), 6)},
              {"main1", "zoom2", {HotSpotHide{{taken(6)}}}},
              {"main1", "zoom5", {HotSpotHide{{taken(1)}}}},
              {"zoom1", "drawer", {Drawer{.flag = opened(1), .form = Drawer::Form::Flip, .last = 11}}},
              {"zoom2",
               "lock",
               {lockInPlace(SequenceLock{.buttons = 4, .code = {2, 4, 1, 3}}, {clue(2)}, 2, 13)}},
              {"zoom4",
               "lock",
               {Puzzle{.kind = CycleLock{.targets = {4, 5, 5, 4, 3, 2, 2, 3}},
                       .needs = {},
                       .sets = solved(1),
                       .last = 2,
                       .starts = {goTo("main1")}}}},
              {"zoom5", "reveal", {Reveal{.watches = {solved(1)}, .last = 12}}},

              // The candle alcove: the reliquary of four number dials and its enter stud.
              {"main2", "reliquary", holderAfar(solved(3), 21)},
              {"main2", "zoom6", {HotSpotHide{{taken(21)}}}},
              {"zoom6",
               "lock",
               {lockInPlace(CycleLock{.targets = {4, 7, 2, 5}, .enter = true}, {clue(3), opened(14)}, 3, 14,
                            {7})}},

              // The candle shrine: the six candles, the diamond stone, the moth on the shelf.
              {"main3", "candles", {Reveal{.watches = {hit(9)}}}},
              {"main3",
               "stone",
               {Reveal{.watches = {hit(21), hit(22), hit(23)}}, Reveal{.watches = {taken(22)}, .last = 3}}},
              {"main3", "zoom10", {HotSpotHide{{taken(22)}}}},
              {"zoom8", "can", {ItemTarget{.flag = hit(9), .last = 25, .then = {set(clue(5))}}}},
              {"zoom10",
               "ston",
               {AssemblyTarget{.sockets = {{"s21", hit(21)}, {"s22", hit(22)}, {"s23", hit(23)}},
                               .delay = 200,
                               .last = 12}}},

              // The gate hall: the gate, the three pots, the round box and the star box.
              {"main4", "gate", {LevelExit{.form = LevelExit::Form::Item, .flags = {hit(5)}, .last = 70}}},
              {"main4",
               "plinth",
               {Reveal{.watches = {solved(5)}}, Reveal{.watches = {taken(7), taken(23)}, .last = 3}}},
              {"main4", "zoom13", {HotSpotHide{{taken(7), taken(23)}}}},
              {"main4", "roundlid", holderAfar(opened(3), 25)},
              {"main4", "starlid", holderAfar(opened(2), 2)},
              {"main4", "zoom14", {HotSpotHide{{taken(25)}}}},
              {"main4", "zoom15", {HotSpotHide{{taken(2)}}}},
              {"zoom13",
               "lock",
               {lockInPlace(SequenceLock{.buttons = 3, .code = {3, 1, 3, 2, 1, 2}}, {clue(5)}, 5, 10)}},
              {"zoom14", "box", {box({1, 4, 2, 3}, 24, opened(3), 5)}},
              {"zoom15", "box", {box({3, 1, 4, 2}, 18, opened(2), 9)}},

              // The keeper's chamber: the keeper, the little chest, the moth lock.
              {"main5", "man", {ItemTarget{.flag = hit(1), .last = 16, .hint = Hint{}}}},
              {"main5", "chestlid", holderAfar(solved(6), 24)},
              {"main5", "mothlock", {Reveal{.watches = {solved(4)}}}},
              {"main5", "zoom18", {HotSpotHide{{taken(24)}}}},
              {"zoom18", "lock", {lockInPlace(CycleLock{.targets = {2, 9, 5, 3}}, {clue(6)}, 6, 14)}},
              {"zoom23",
               "lock",
               {Puzzle{.kind = CycleLock{.targets = {2, 3, 4, 1}},
                       .needs = {clue(4), opened(11), opened(12), opened(13)},
                       .sets = solved(4),
                       .last = 14,
                       .then = {set(clue(6))}}}},

              // The lever wall: the lever, the crescent box and the bank of candle dials.
              {"main6", "socket", {Reveal{.watches = {hit(6)}}}},
              {"main6", "crescentlid", holderAfar(opened(4), 3)},
              {"main6", "zoom21", {HotSpotHide{{taken(3)}}}},
              // Fitted, the lever rests pointing down and turns a quarter at each pull: left, up,
              // right, and down again.
              {"zoom20",
               "rod",
               {SharedComboLock{.part = SharedComboLock::Part::Lever,
                                .positions = {leverStop},
                                .flag = hit(6),
                                .last = 6,
                                .stops = {12, 18, 24}}}},
              {"zoom21", "box", {box({2, 3, 1, 4}, 12, opened(4), 5)}},
              // Nothing stops the bank: it serves all three boxes.
              {"zoom22",
               "bank",
               {SharedComboLock{
                   .part = SharedComboLock::Part::Dial, .positions = candleDials, .sounds = true}}},

              // The matchbox's tray and the paper's folds.
              {"iner1", "slide", {Drawer{.flag = opened(9), .form = Drawer::Form::Flip, .last = 40}}},
              {"iner2", "page", {Drawer{.flag = opened(14), .form = Drawer::Form::Flip, .last = 5}}},
          },
      // The way between views is silent; drawers and boxes scrape as they open.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .shared = std::move(dials),
  };
  // The shrine's stone shows each diamond as the close-up's socket takes it.
  for (int socket = 21; socket <= 23; ++socket)
    level.clips.push_back({"main3", "gem" + std::to_string(socket), {Reveal{.watches = {hit(socket)}}}});
  for (const std::string_view view : {"main1", "main3", "zoom8"})
    level.clips.push_back({std::string(view), "flicker", {Decor{.loops = 2}}});
  return form.definition(std::move(level));
}

}  // namespace levels
