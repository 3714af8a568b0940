/*
 * Checks what the clips of a room share with the rest of the game: the pointer during a drag,
 * shared values, conditions, input holds and sounds, and also the menu, panel and end pages and
 * the stored numbers. As in any Workshop test, views and definition are filled before play(), and
 * a later change to them counts from the next play(). Some tests go through taps alone, while
 * others reach into the room for a staged clip. Such a clip belongs to one showing of its view, so
 * it is fetched again after the view has changed.
 */
#include "level/room_clip.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

using Context = Workshop;
using platform::Point;

// The key carries the type of its value and the value it starts from, here 1, which is also what
// it goes back to when play returns to "game".
const Shared<int> mcfrm{"mcfrm", 1};
const Shared<std::vector<int>> parr1{"parr1", {0, 0, 0}};

// A piece that the player drags: a press on its knob starts the drag, and the room notes all it hears.
class Dragging : public Workshop {
 protected:
  // The piece has to be in both the drawing and the definition before play(), so that arm() finds
  // it staged in main1.
  Dragging() {
    views["main1"] += clip("piece", 1, box("knob"));
    definition.clips = {{"main1", "piece", {Decor{}}}};
  }

  void start() {
    play();
    arm();
  }
  // For this showing of the piece.
  void arm() {
    // The piece is used without a check, so main1 must be showing. Its handler is bound to this
    // one showing, and a test that leaves and comes back has to call arm() again.
    RoomClip& piece = *game().room().staged("piece");
    piece.onPart(platform::Pointer::Down, 1, [this, &piece](platform::Clip&) {
      piece.drag({.move = [this](Point at) { heard.push_back("move " + std::to_string(int(at.x))); },
                  .drop = [this](Point at) { heard.push_back("drop " + std::to_string(int(at.x))); },
                  .lost = [this] { heard.emplace_back("lost"); }});
    });
  }
  platform::Stage& stage() { return runtime->stage; }
  Point at(const std::string& name) { return finger().locate(name); }

  // Notes in the order heard, with x cut to a whole number. They are not cleared between drags, so
  // a second drag adds to those of the first.
  std::vector<std::string> heard;
};

TEST_F(Dragging, CapturesThePointerUntilTheRelease) {
  start();
  stage().pointerDown(at("knob"));
  // The link is located while the drag is on, and both the move and the release happen over it.
  // The drag has to take them both, and the link must not fire.
  const Point link = at("main2");
  stage().pointerMove(link);
  stage().pointerUp(link);
  EXPECT_EQ(label(), "main1") << "the release over a link followed it";
  EXPECT_THAT(heard, testing::ElementsAre("move " + std::to_string(int(link.x)),
                                          "drop " + std::to_string(int(link.x))));
  stage().pointerMove({1, 100});
  EXPECT_EQ(heard.size(), 2u) << "the drag went on hearing after its release";
  tap("main2");
  EXPECT_EQ(label(), "main2");
}

TEST_F(Dragging, EndsCleanlyWhenThePointerLeavesOrTheViewGoes) {
  start();
  stage().pointerDown(at("knob"));
  // Leaving the stage ends the drag with lost and no drop. It must also free the pointer, or the
  // tap on main2 below would not get through.
  stage().pointerLeave();
  EXPECT_THAT(heard, testing::ElementsAre("lost"));
  tap("main2");
  EXPECT_EQ(label(), "main2") << "a lost release left the pointer captured";

  game().clip().gotoAndStop("main1");
  arm();
  stage().pointerDown(at("knob"));
  // The view changes while the knob is still held. The drag goes with its view, so the leave and
  // the release that follow add nothing, and the single "lost" is the one from the first drag.
  game().clip().gotoAndStop("main2");
  stage().pointerLeave();
  stage().pointerUp({1, 100});
  EXPECT_THAT(heard, testing::ElementsAre("lost")) << "a drag outlived its view";
  tap("main1");
  EXPECT_EQ(label(), "main1");
}

TEST_F(Context, SharedValuesAreTypedStartOverOnGameAndAreNeverStored) {
  definition.shared = {mcfrm, parr1};
  views["main1"] += clip("dial", 1) + box("object1");
  definition.clips = {{"main1", "dial", {Decor{}}}};
  play();
  RoomClip* dial = game().room().staged("dial");
  dial->shared(mcfrm) = 6;
  dial->shared(parr1)[2] = 4;
  // The list started as {0, 0, 0} and only its third entry was changed, so the condition compares
  // the whole list and not one entry.
  EXPECT_TRUE(dial->holds({Condition::is(mcfrm, 6), Condition::is(parr1, {0, 0, 4})}));
  // The name alone is not enough: a declared name asked for with another type throws, and so does
  // a name the level has not declared.
  EXPECT_THROW(dial->shared(Shared<bool>{"mcfrm", false}), std::bad_variant_access);
  EXPECT_THROW(dial->shared(Shared<int>{"pcout", 0}), std::out_of_range);
  taps({"object1"});  // something to save
  EXPECT_EQ(savedText().find("mcfrm"), std::string::npos);

  taps({"setbtn", "bck_btn"});
  // The clip is fetched anew because the way through setbtn has shown the view again, and the
  // earlier pointer belongs to the old showing.
  EXPECT_EQ(game().room().staged("dial")->shared(mcfrm), 1);
  EXPECT_EQ(game().shared()[parr1], (std::vector<int>{0, 0, 0}));
}

TEST_F(Context, OneConditionTestsFlagsFramesCountsSharedValuesAndZoom) {
  definition.shared = {mcfrm};
  views["main1"] += clip("dial", 4) + box("object1");
  play();
  taps({"object1"});
  object("dial").gotoAndStop(3);
  game().data().set(clue(1));
  game().setZoomedIn(true);
  // Sets of conditions hold only when each part holds, so the empty one is true and clue(1) with
  // clue(2) is false. A clip that is not there counts as a false FrameIs and not as an error. One
  // pickup was taken, so CountIs{1, 1} holds and CountIs{1, 2} does not.
  const std::vector<std::pair<Condition, bool>> cases{
      {{}, true},
      {{clue(1)}, true},
      {{clue(1), clue(2)}, false},
      {{FrameIs{"dial", 3}}, true},
      {{FrameIs{"dial", 2}}, false},
      {{FrameIs{"nowhere", 1}}, false},
      {{CountIs{1, 1}}, true},
      {{CountIs{1, 2}}, false},
      {{Condition::is(mcfrm, 1)}, true},
      {{Condition::is(mcfrm, 2)}, false},
      {{ZoomedIn{}}, true},
  };
  for (const auto& [condition, holds] : cases) EXPECT_EQ(game().room().holds(condition), holds);
  tap("main2");
  EXPECT_FALSE(game().room().holds({ZoomedIn{}})) << "a new view kept the zoom";
}

TEST_F(Context, AnInputHoldGoesByTheFramesGivenAndEndsWithItsClip) {
  views["main1"] += clip("a", 6) + clip("b", 6) + clip("c", 6);
  definition.clips = {{"main1", "a", {Decor{}}}, {"main1", "b", {Decor{}}}, {"main1", "c", {Decor{}}}};
  play();
  // InputOff gives the frame where input goes off and the frame where it comes back. Each clip is
  // set to frame 1 after the hold is in place, so that the test itself steps it into the frames
  // that matter.
  const auto hold = [this](const std::string& name, InputOff frames) -> platform::Clip& {
    RoomClip& room = *game().room().staged(name);
    room.holdInput(room.clip(), frames);
    room.clip().gotoAndStop(1);  // from wherever its loop has brought it
    return room.clip();
  };
  const auto takesInput = [this] { return game().clip().takesInput; };
  platform::Clip& a = hold("a", {2, 5});
  a.gotoAndStop(2);
  EXPECT_FALSE(takesInput());
  a.gotoAndStop(5);
  EXPECT_TRUE(takesInput());
  hold("b", {std::nullopt, 5}).gotoAndStop(2);
  EXPECT_TRUE(takesInput()) << "a hold without a frame to start from";
  // This one comes last because it has no frame to end on: input stays off even at frame 6, and
  // only the change of view gives it back.
  platform::Clip& c = hold("c", {2, std::nullopt});
  c.gotoAndStop(2);
  c.gotoAndStop(6);
  EXPECT_FALSE(takesInput()) << "a hold without an end ended before its clip did";
  game().clip().gotoAndStop("main2");
  EXPECT_TRUE(takesInput()) << "a hold outlived its clip";
}

TEST_F(Context, SoundsGoByRoleAndALevelMaySilenceOrRenameThem) {
  definition.sounds.scene = "";
  definition.sounds.closeUp = "";
  definition.sounds.handle = "draw";
  views["main2"] += clip("drawer", 5, box("mc"));
  definition.clips = {{"main2", "drawer", {Drawer{opened(1)}}}};
  play();
  // The sounds of starting the level are dropped here, so the list holds only what the four taps
  // play. Three of them are changes of view, which this level keeps silent, and the drawer's
  // handle plays under its new name.
  device.played.clear();
  taps({"zoom1", "backbtn", "main2", "drawer.mc"});
  EXPECT_THAT(device.played, testing::ElementsAre("draw"));
}

TEST_F(Context, ADeclaredMenuPageAndPanelServeEveryView) {
  definition.pages = {.menu = "levels/level90/menu.svg", .panels = {{"mgame", "levels/level90/panel.svg"}}};
  views["menu"] = box("closebtn");
  views["panel"] = box("menubtn") + clip("opener", 5, box("mc"));
  // The panel's clips are declared under its key, "mgame", and not under a view. Its drawer can be
  // tapped while main1 is showing.
  definition.clips = {{"mgame", "opener", {Drawer{opened(1)}}}};
  play();
  taps({"opener.mc", "menubtn"});
  EXPECT_EQ(label(), "menupage");
  EXPECT_TRUE(isSet(opened(1))) << "a panel's clip was not dressed";
  taps({"closebtn"});
  EXPECT_EQ(label(), "main1");
}

TEST_F(Context, TheMenuButtonShowsOnlyWithAMenuPage) {
  play();
  EXPECT_FALSE(canTap("menubtn"));
  definition.pages.menu = "levels/level90/menu.svg";
  views["menu"] = box("closebtn");
  play();
  EXPECT_TRUE(canTap("menubtn"));
}

// Seven pages of five tiles, "p1" to "p35".
TEST_F(Context, APagedPanelTurnsWithoutWrappingAndStartsOnItsFirstPage) {
  std::string pages;
  // The division puts five tiles on a page: tiles 1 to 5 give page 1, tile 6 gives 10 / 5 = 2 and
  // tile 35 gives 39 / 5 = 7.
  for (int tile = 1; tile <= 35; ++tile)
    pages += box("p" + std::to_string(tile), "data-frames='" + std::to_string((tile + 4) / 5) + "'");
  definition.pages.menu = "levels/level90/menu.svg";
  views["menu"] = box("closebtn") + box("fwd") + box("bwd") + clip("spot", 7, pages);
  definition.clips = {{menuPage, "spot", {PagedPromo{}}}};
  play();
  // The menu is opened from main2 and not from the first view, so that closing it shows whether it
  // goes back to where it was called.
  taps({"main2", "menubtn"});
  ASSERT_EQ(label(), "menupage");
  EXPECT_TRUE(canTap("fwd"));
  EXPECT_FALSE(canTap("bwd"));
  const std::size_t sounds = device.played.size();
  for (int turn = 0; turn < 3; ++turn) tap("fwd");
  // Three turns from page 1 lead to page 4, and tile 18 is on it, since 22 / 5 = 4. Three more
  // reach page 7, where fwd disappears instead of wrapping round.
  tap("p18");
  for (int turn = 0; turn < 3; ++turn) tap("fwd");
  EXPECT_EQ(object("spot").frame(), 7);
  EXPECT_FALSE(canTap("fwd"));
  tap("p35");
  tap("bwd");
  EXPECT_EQ(object("spot").frame(), 6);
  // Seven turns, six forward and one back, make a sound each. The two tiles opened in between add
  // none.
  EXPECT_EQ(device.played.size(), sounds + 7);
  EXPECT_EQ(device.played.back(), "but1");
  EXPECT_THAT(device.opened, testing::ElementsAre("https://store.example.com/apps/com.example.cove.windmill",
                                                  "https://store.example.com/apps/com.example.cove.foundry"));
  taps({"closebtn"});
  EXPECT_EQ(label(), "main2");
  taps({"menubtn"});
  EXPECT_EQ(object("spot").frame(), 1);
  EXPECT_FALSE(canTap("bwd"));
  tap("p1");
  EXPECT_EQ(device.opened.back(), "https://store.example.com/apps/com.example.cove.lantern");
}

TEST_F(Context, TheSharedMenuAndEndPagesCarryThePanel) {
  views["main1"] += clip("exit", 5, box("mc"));
  definition.pages = {.end = PagedPromo::endArt, .menu = PagedPromo::menuArt};
  definition.clips = {{"main1", "exit", {Switch{.flag = opened(1), .starts = {finish()}}}},
                      {menuPage, "spot", {PagedPromo{}}},
                      {"end", "spot", {PagedPromo{}}}};
  play();
  // The menu's panel is left on page 2. The end page has to open its own on page 1, with no way
  // back, and two turns from there bring up tile 15 on page 3.
  taps({"menubtn", "fwd", "p6", "closebtn", "mc"});
  ASSERT_EQ(label(), "end");
  EXPECT_FALSE(canTap("bwd"));
  taps({"fwd", "fwd", "p15"});
  EXPECT_THAT(device.opened, testing::ElementsAre("https://store.example.com/apps/com.example.cove.jeweller",
                                                  "https://store.example.com/apps/com.example.cove.cellar"));
}

TEST_F(Context, AMenuButtonThatOpensAPageLeavesPlayAsItWas) {
  definition.pages.menuLink = "links.developerPage";
  views["main1"] += box("object1");
  play();
  // An item is selected in a close-up before the button is tapped. The link must open without
  // leaving the view or dropping the selection.
  taps({"object1", "zoom1", "pos1", "menubtn"});
  EXPECT_EQ(device.played.back(), "but1");
  EXPECT_THAT(device.opened, testing::ElementsAre("https://store.example.com/developer/brindlecove"));
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(game().room().selected(), 1);
}

TEST_F(Context, TheTitleButtonsClickWhenTheLevelSaysSo) {
  play();
  EXPECT_THAT(device.played, testing::Not(testing::Contains("but1")));
  definition.titleClickSound = true;
  views["main1"] += box("object1");
  play();
  EXPECT_THAT(device.played, testing::Contains("but1"));
  taps({"object1"});
  // The first play() of this setting has already left a click in the list, so it is cleared to
  // make the last check speak for resume() alone.
  device.played.clear();
  resume();
  EXPECT_THAT(device.played, testing::Contains("but1"));
}

TEST_F(Context, TheEndPagesMoreGamesButtonMayBeCalledMorega) {
  views["main1"] += clip("exit", 5, box("mc"));
  // This end page draws no button but morega, so the link can be opened only if that name is
  // known.
  views["end"] = box("morega");
  definition.pages.end = "levels/level90/end.svg";
  definition.moreGamesLink = true;
  definition.clips = {{"main1", "exit", {Switch{.flag = opened(1), .starts = {finish()}}}}};
  play();
  taps({"mc"});
  ASSERT_EQ(label(), "end");
  taps({"morega"});
  EXPECT_THAT(device.opened, testing::ElementsAre("https://store.example.com/developer/brindlecove"));
}

TEST_F(Context, StoredNumbersAreKeptAndImpossibleOnesTakeZero) {
  definition.numbers = {"timeCount", "gameScore"};
  views["main1"] += box("object1");
  play();
  taps({"object1"});
  game().data().setNumber("timeCount", 75);
  game().data().setNumber("undeclared", 3);
  wait(1);
  // Only declared names come back from a restore: timeCount keeps its 75, while the undeclared
  // number reads as 0.
  resume();
  EXPECT_EQ(game().data().number("timeCount"), 75);
  EXPECT_EQ(game().data().number("undeclared"), 0);
  // Each entry is put into the saved text as raw JSON: a negative number, a fraction, a string and
  // a number far beyond the range of an int. All of them parse, yet none is a usable count, so
  // each reads as 0 and the game still continues.
  for (const std::string stored : {"-1", "2.5", "\"9\"", "1e300"}) {
    savedText() = R"({"saved":"saved","timeCount":)" + stored + "}";
    resume();
    EXPECT_EQ(game().data().number("timeCount"), 0) << stored;
  }
}

}  // namespace
}  // namespace level
