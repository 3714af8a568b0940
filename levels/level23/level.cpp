// The Sunlit Courtyard: a walled courtyard in the morning sun, five scenes in a row, each one picture that
// the player looks into closely at its hot spots. Flower pots give the code of the potting box and its
// three buttons fill the panel by the garden door, whose picture is the mosaic's; the mosaic gives a key,
// the key a stencil card, the card a code, and that code the order of the pillar's nine buttons. The
// gardener hands over the key of the orchard door once his box has had its tune, the orchard's birdhouse
// gives an egg for the dovecote, the egg frees the key of the wall cupboard, and the cupboard shows the
// twelve pips of the great gate. The escape is timed, and the gate shows its score.
//
//   main1 west end - main2 the great gate - main3 garden door - main4 kitchen garden - main5 orchard

#include <algorithm>
#include <array>

#include "level/drag_form.h"
#include "level/vocabulary.h"

namespace levels {

using namespace level;

namespace {

// A lock that answers only once `needs` hold, opens `delay` after its answer and then does `starts`.
Puzzle lock(Board kind, Condition needs, int number, int last, Actions starts = {},
            std::vector<int> removes = {}) {
  return {.kind = std::move(kind),
          .needs = std::move(needs),
          .sets = solved(number),
          .removes = std::move(removes),
          .delay = 200,
          .last = last,
          .starts = std::move(starts)};
}

constexpr std::array buttons{3, 4, 11};

// The panel's socket 1 to 3 holds that button; the uses from 21 on are free in the store.
Flag seated(int button, int socket) {
  const auto index = std::ranges::find(buttons, button) - buttons.begin();
  return hit(20 + 3 * static_cast<int>(index) + socket);
}

// The cap that a socket shows once that button has dropped into it, named by button and socket.
std::string capIn(int button, int socket) {
  return "cap" + std::to_string(button) + "s" + std::to_string(socket);
}

// An item is used only on the enlarged picture.
Rule closeBy(int item, const std::string& at, const std::string& target, Flag sets,
             std::optional<int> area = {}) {
  return {.item = item,
          .at = at,
          .target = target,
          .sets = std::move(sets),
          .hitArea = area,
          .needs = {ZoomedIn{}}};
}

std::vector<Rule> rules() {
  std::vector<Rule> all = {
      closeBy(10, "main1", "zm1", hit(1)),
      closeBy(1, "main1", "zm2", hit(2)),
      closeBy(7, "main2", "zm3", hit(3)),
      closeBy(8, "main2", "zm4", hit(4)),
  };
  // Any button fits any empty socket of the panel, the first one that it covers, and the socket shows
  // which button it took as it drops in.
  for (const int button : buttons) {
    for (int socket = 1; socket <= 3; ++socket) {
      Rule fits = closeBy(button, "main3", "zm2", hit(4 + socket), socket);
      fits.then = {set(seated(button, socket)), play(capIn(button, socket))};
      all.push_back(std::move(fits));
    }
  }
  all.push_back(closeBy(6, "main4", "zm8", hit(8)));
  return all;
}

std::vector<int> upTo(int last) {
  std::vector<int> all;
  for (int number = 1; number <= last; ++number) all.push_back(number);
  return all;
}

std::vector<PlacedClip> clips() {
  std::vector<int> reversed = upTo(12);
  std::ranges::reverse(reversed);
  std::vector<PlacedClip> all = {
      // The clock over every view, and the score over the great gate once it has opened.
      {"clock", "time", {LevelClock{}}},
      {"score", "great", {ScorePanel{.ranks = ScorePanel::Ranks::ByTime, .offer = false}}},
      {titlePage, "more_btn", {PromoLink{"links.makerSite", Sound::Page}}},

      // The west end: the wall cupboard and the egg drawer under it, the slate and its dial box, the
      // potting box on the bench with its drawer, the barrow across the arch.
      {"main1", "zm1", {ItemTarget{.flag = hit(1), .last = 47, .hint = Hint{}}}},
      {"main1", "eggdrawer", {Reveal{.watches = {hit(4)}, .last = 2}, Drawer{.flag = opened(4), .last = 15}}},
      {"main1", "zm2", {ItemTarget{.flag = hit(2), .last = 4, .hint = Hint{}}}},
      {"main1", "slatebox", {lock(CycleLock{{6, 8, 10, 4}}, {hit(2)}, 6, 21)}},
      {"main1", "pottingbox", {lock(CycleLock{{4, 3, 2, 1}}, {}, 1, 16)}},
      {"main1", "benchdrawer", {Drawer{.flag = opened(1), .form = Drawer::Form::Flip, .last = 6}}},
      {"main1", "barrow", {Cover{.flag = opened(20), .links = {"main2"}}}},
      {"main1",
       "yard",
       {SceneZoom{
           .spots = {{3}, {4}, {6}}, .back = "bg1pback_btn", .hides = {{"main2", Condition{opened(20)}}}}}},

      // The great gate: the chest by the well, the twelve dials on the gate pier, the dovecote's nest, the
      // mosaic on the wall.
      {"main2", "zm3", {ItemTarget{.flag = hit(3), .last = 41, .hint = Hint{}}}},
      {"main2", "zm4", {ItemTarget{.flag = hit(4), .last = 98, .hint = Hint{}}}},
      {"main2",
       "mosaic",
       {Puzzle{.kind = FreeSwap{.start = reversed, .targets = upTo(12)},
               .needs = {},
               .sets = solved(4),
               .delay = 700,
               .last = 17}}},
      {"main2",
       "pierlock",
       {lock(CycleLock{{2, 1, 5, 5, 4, 3, 3, 2, 1, 4, 3, 2}}, {hit(1)}, 10, 2, {zoomOut(), play("gate1")})}},
      {"main2",
       "gate1",
       {LevelExit{.form = LevelExit::Form::Driven, .flags = {solved(10)}, .last = 32, .then = {complete()}}}},
      {"main2",
       "yard",
       {SceneZoom{
           .spots = {{4}, {11}, {2.5}, {3}}, .back = "bg2pback_btn", .hides = {{"main1"}, {"main3"}}}}},

      // The garden door: its four-button lock, the button panel, the potting table's drawer.
      {"main3",
       "doorlock",
       {lock(SequenceLock{.buttons = 4, .code = {1, 2, 3, 4}}, {opened(1), taken(2)}, 2, 2,
             {zoomOut(), play("gate")}, {2})}},
      {"main3", "gate", {Reveal{.watches = {solved(2)}, .last = 30}}},
      {"main3",
       "zm2",
       {AssemblyTarget{
           .sockets = {{"s1", hit(5)}, {"s2", hit(6)}, {"s3", hit(7)}}, .delay = 500, .last = 13}}},
      {"main3", "lamp1", {Reveal{.watches = {opened(1)}, .last = 2}}},
      {"main3", "tabledrawer", {Drawer{.flag = opened(2), .form = Drawer::Form::Flip, .last = 6}}},
      {"main3", "yard", {SceneZoom{.spots = {{3}, {4}, {3}}, .back = "bg3pback_btn", .hides = {{"main2"}}}}},

      // The kitchen garden: the gardener, his music box, the orchard door.
      {"main4",
       "musicbox",
       {lock(SequenceLock{.buttons = 2, .code = {1, 1, 1, 2, 2, 2, 2, 2}}, {opened(2), taken(5)}, 5, 2,
             {zoomOut(), play("man")}, {5})}},
      {"main4", "lamp2", {Reveal{.watches = {opened(2)}, .last = 2}}},
      {"main4", "man", {Reveal{.watches = {solved(5)}, .last = 48}}},
      {"main4", "tx", {Drawer{.flag = opened(19), .last = 40}}},
      {"main4", "zm8", {ItemTarget{.flag = hit(8), .last = 31, .hint = Hint{.clip = "hint"}}}},
      {"main4", "yard", {SceneZoom{.spots = {{12}, {4}, {8}}, .back = "bg4pback_btn", .hides = {{"main3"}}}}},

      // The orchard: the pillar box, the lamps over the bench, the birdhouse, the signpost, the birdbath.
      {"main5", "pillar", {Reveal{.watches = {solved(8)}, .last = 2}}},
      {"main5", "birdhouse", {Reveal{.watches = {solved(7)}, .last = 15}}},
      {"main5",
       "lamps",
       {lock(SequenceLock{.buttons = 4, .code = {1, 2, 3, 4}, .lamps = PressLamps{.prefix = "L"}},
             {opened(3), taken(9)}, 9, 41, {}, {9})}},
      {"main5", "lamp3", {Reveal{.watches = {opened(3)}, .last = 2}}},
      {"main5", "benchdrawer", {Drawer{.flag = opened(3), .form = Drawer::Form::Flip, .last = 6}}},
      {"main5", "sign", {PromoLink{"links.level23Sibling"}}},
      {"main5", "birdbath", {Decor{}}},
      {"main5",
       "yard",
       {SceneZoom{.spots = {{3, "zoom11", solved(8)}, {4}, {4, "zoom12", solved(7)}},
                  .back = "bg5pback_btn",
                  .hides = {{"main4"}}}}},
      {"zoom11",
       "pillarbox",
       {lock(SequenceLock{.buttons = 9, .code = upTo(9)}, {solved(6)}, 8, 2, {goTo("main5")})}},
      {"zoom12", "birdlock", {lock(CycleLock{{5, 2, 3, 4}}, {solved(9)}, 7, 2, {goTo("main5")})}},
  };
  for (const int button : buttons) {
    for (int socket = 1; socket <= 3; ++socket)
      all.push_back(
          {"main3", capIn(button, socket), {Reveal{.watches = {seated(button, socket)}, .last = 8}}});
  }
  return all;
}

}  // namespace

Definition level23() {
  const ClipTemplate88 form{
      .backs = {},
      .inspectViews = 3,
      .scenes = 5,
      .data = DataTemplate::timed(),
      .puzzles = PuzzleState::timed(),
  };
  return form.definition({
      .number = 23,
      .store = "escape23",
      .playAgain = true,
      .titleClickSound = true,
      .flags = {},
      .items = {{1, "Clue"},
                {.id = 2, .name = "Clue", .view = "iner1"},
                {3, "Button"},
                {4, "Button"},
                {.id = 5, .name = "Clue", .view = "iner2"},
                {6, "Key"},
                {7, "Key"},
                {8, "Egg"},
                {.id = 9, .name = "Clue", .view = "iner3"},
                {10, "Key"},
                {11, "Button"}},
      // The pillar's nine buttons and the birdhouse's dials, which the orchard opens onto.
      .views = {{.label = "zoom11", .back = "main5"}, {.label = "zoom12", .back = "main5"}},
      .rules = rules(),
      .clips = clips(),
      .pages = timedPages(),
      // The way between views is silent; drawers and the gardener's note rustle as they move.
      .sounds = {.scene = "", .closeUp = "", .close = "", .handle = "draw"},
      .numbers = timedNumbers(),
  });
}

}  // namespace levels
