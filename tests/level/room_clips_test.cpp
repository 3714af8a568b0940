/*
 * Plays small made-up levels to check how the clips of a room behave when they are tapped, left,
 * returned to and restored from a saved game. Each test first adds drawings to the base views and
 * fills the definition, then calls play(), which puts both to use. From there it drives the level
 * by taps and waits and reads frames, flags, slots and the label of the view showing. Where a clip
 * has to be looked at in mid-play the tests use tap, and where its play should have run out they
 * use taps or settle.
 */
#include "tests/level/workshop.h"

#include <algorithm>

namespace level {
namespace {

using RoomClips = Workshop;
constexpr auto flip = Drawer::Form::Flip;

TEST_F(RoomClips, DrawersCloseAgainOnlyInTheFlipForm) {
  views["main1"] += clip("flip", 5, box("mc") + box("object1", "data-frames='5'")) +
                    clip("set", 5, box("mc")) + clip("door", 2, box("mc"));
  definition.clips = {{"main1", "flip", {Drawer{opened(1), flip}}},
                      {"main1", "set", {Drawer{opened(2)}}},
                      {"main1", "door", {Drawer{opened(3), flip, 2}}}};
  play();
  // The door has just two frames, so a single tap already brings it to its open frame, with no
  // wait before the check.
  tap("door.mc");
  EXPECT_EQ(object("door").frame(), 2);
  // The second tap is what tells the forms apart: flip goes 1, 5, 1 and the door 1, 2, 1, each
  // clearing its flag, while set goes to 5 and stays there.
  taps({"flip.mc", "object1", "set.mc", "flip.mc", "set.mc", "door.mc"});
  EXPECT_FALSE(isSet(opened(1)) || isSet(opened(3)));
  EXPECT_EQ(object("flip").frame(), 1);
  EXPECT_EQ(object("set").frame(), 5);
  // This third tap opens flip again at frame 5, the one frame that draws object1. The pickup was
  // taken during the first opening, so it must not be there a second time.
  taps({"flip.mc"});
  EXPECT_FALSE(canTap("object1"));
}

TEST_F(RoomClips, AHandleAnswersOnlyWhileItsOwnStageRests) {
  views["main1"] += clip("lamp", 10, box("mc"));
  // The drawer is only the first stage of a ten-frame clip and ends at frame 5. Nothing here sets
  // opened(2), so the Reveal behind it never gets to play on to frame 10.
  definition.clips = {
      {"main1", "lamp", {Drawer{opened(1), flip}, Reveal{.watches = {opened(2)}, .last = 10}}}};
  play();
  tap("mc");
  EXPECT_FALSE(canTap("mc"));
  while (!canTap("mc")) wait(1);
  // The loop above moves on in steps of wait(1), so it stops in the first frame where the handle
  // can be tapped. That is frame 4, one before the drawer comes to rest at 5.
  EXPECT_EQ(object("lamp").frame(), 4) << "input is back a frame early";
  taps({"mc", "mc"});
  EXPECT_EQ(object("lamp").frame(), 5);
  EXPECT_TRUE(isSet(opened(1)));
}

TEST_F(RoomClips, InputComesBackWhenAPlayingClipIsDiscarded) {
  // The drawer is given 40 frames so that its play is sure to outlast the two frames of the lock,
  // whose end changes the view.
  views["zoom1"] += clip("drawer", 40, box("mc")) + clip("lock", 2, box("N1"));
  definition.clips = {{"zoom1", "drawer", {Drawer{.flag = opened(1), .last = 40}}},
                      {"zoom1",
                       "lock",
                       {Puzzle{.kind = SequenceLock{1, {1}},
                               .needs = {},
                               .sets = solved(1),
                               .last = 2,
                               .then = {goTo("main1")}}}}};
  play();
  taps({"zoom1"});
  tap("N1");
  // N1 solves the lock, and while that plays, mc starts the long drawer, which turns input off.
  // The lock's goTo(main1) then throws the drawer away before it reaches its end, so input has to
  // come back by the discarding itself, or the link to zoom1 would be dead.
  taps({"mc", "zoom1"});
  EXPECT_EQ(label(), "main1") << "a solved close-up returns at once";
}

TEST_F(RoomClips, ASwitchNeedsItsFlagAndStartsItsSiblingOnce) {
  views["main1"] += clip("switch", 5, box("mc")) + clip("tv", 10);
  definition.clips = {
      {"main1", "switch", {Switch{.flag = opened(1), .needs = {clue(1)}, .starts = {level::play("tv")}}}},
      {"main1", "tv", {Reveal{.watches = {opened(1)}, .last = 10}}}};
  play();
  // clue(1) is not set yet, so this tap must leave the switch closed.
  taps({"mc"});
  EXPECT_EQ(object("switch").frame(), 1);
  // The visit to main2 is what sets clue(1) in these levels; other tests here use the same round
  // trip to unlock their exits.
  taps({"main2", "main1"});
  tap("mc");
  wait(200);
  // The tv has two reasons to play, the switch's own start and its Reveal on opened(1). The check
  // on return, made right after a plain tap, would catch a second play under way, since a tv
  // already seen must stand at 10 at once.
  EXPECT_TRUE(object("tv").playing());
  finger().settle();
  taps({"main2"});
  tap("main1");
  EXPECT_EQ(object("tv").frame(), 10);
}

TEST_F(RoomClips, APlayedRevealPlaysUntilItHasBeenSeenToTheEnd) {
  views["main1"] += box("object1") + clip("door", 15);
  definition.clips = {{"main1", "door", {Reveal{.watches = {clue(1)}, .keeps = opened(1), .last = 15}}}};
  play();
  // Taking object1 leaves something to continue from later, and entering main2 sets clue(1), so
  // the Reveal plays on the next showing of main1.
  taps({"object1", "main2"});
  tap("main1");
  wait(200);
  // The launch cuts the play off before frame 15. The end was not reached, so opened(1) is not
  // kept and the door has to play again after the continue; only after the full play does a return
  // find it resting at 15.
  launch();
  tap("continue_btn");
  wait(1);
  EXPECT_TRUE(object("door").playing());
  finger().settle();
  taps({"main2"});
  tap("main1");
  EXPECT_EQ(object("door").frame(), 15);
}

TEST_F(RoomClips, ACoverHidesItsLinksUntilItIsTappedAway) {
  // The cover is put in front of the existing markup, so it is drawn first and lies beneath the
  // link. If main2 can't be tapped, it is because the cover hides it and not because something
  // lies on top of it.
  views["main1"] = clip("cover", 1, box("btn")) + views["main1"];
  definition.clips = {{"main1", "cover", {Cover{opened(1), {"main2"}}}}};
  play();
  EXPECT_FALSE(canTap("main2"));
  taps({"btn", "main2", "main1"});
  EXPECT_FALSE(canTap("btn"));
}

// Whether the way out ends the level or first shows the score, its playing is the time to draw the end.
TEST_F(RoomClips, AnExitUnderWayLooksAheadToWhatFollowsTheLevel) {
  views["main1"] += clip("door", 30, box("mc"));
  // Both ways of ending run through the same steps. Each round needs its own play(), since the
  // clip's definition changes with the action.
  for (const Action& end : {finish(), complete()}) {
    SCOPED_TRACE(end.verb == Action::Verb::Finish ? "finish" : "complete");
    definition.clips = {{"main1", "door", {LevelExit{LevelExit::Form::Tap, {clue(1)}, 30, {}, {end}}}}};
    play();
    const std::vector<platform::DrawingPtr> strip{platform::share({})};
    runtime->stage.setSequel(strip);
    taps({"main2", "main1"});
    // The round trip has met the exit's condition, yet nothing has been tapped, so the strip must
    // not be expected at this point.
    EXPECT_NE(runtime->stage.expected().back(), strip[0]) << "the door is only unlocked";
    tap("mc");
    // Long enough for the exit to be under way, short enough that its 30 frames have not run out;
    // the label check after it confirms that the view has not changed.
    wait(200);
    EXPECT_EQ(label(), "main1");
    EXPECT_THAT(runtime->stage.expected(),
                testing::ElementsAre(game().art().playScreen, game().art().frames.at("main1"),
                                     game().art().frames.at("end"), strip[0]))
        << "the way out plays to its end in this view, then the end page, then the strip";
  }
}

TEST_F(RoomClips, AnInterruptedExitIsTappedAgainOrEndsTheLevelAtOnce) {
  views["main1"] +=
      box("object1") + box("object2") + clip("door", 30, box("mc")) + clip("gate", 30, box("hit1"));
  // Item 1, used on the gate's hit1, sets hit(1), which is the condition of the second exit.
  definition.rules = {{1, "main1", "gate", hit(1)}};
  definition.clips = {{"main1", "door", {LevelExit{LevelExit::Form::Tap, {clue(1)}, 30}}},
                      {"main1", "gate", {LevelExit{LevelExit::Form::Item, {hit(1)}, 30}}}};
  play();
  // The first mc comes before clue(1) is set and must do nothing. The round trip then unlocks the
  // door.
  taps({"object1", "mc", "main2", "main1"});
  tap("mc");
  wait(500);
  resume();
  // After the restore the door rests at frame 2 instead of playing on. Its condition still holds,
  // so another tap can start it again.
  EXPECT_EQ(object("door").frame(), 2);
  taps({"mc"});
  EXPECT_EQ(label(), "end");

  // The item form has no second chance: hit(1) is already set when the play is cut off, so there
  // is no use of the item left to repeat. The continued game therefore goes straight to the end
  // page.
  play();
  taps({"object1", "pos1"});
  tap("hit1");
  launch();
  tap("continue_btn");
  wait(1);
  EXPECT_EQ(label(), "end");
}

// A game continued where the exit shows sees it played again, as a player shown it first would.
TEST_F(RoomClips, AShownExitPlaysEveryTimeItsFlagsAreSet) {
  views["main2"] += clip("box", 5, box("mc")) + box("object1");
  // The exit has a plain shape and no named part to tap, so only being shown with its flag set can
  // start it.
  views["main1"] += clip("exit", 30, "<rect width='9' height='9'/>");
  definition.clips = {{"main2", "box", {Drawer{opened(1)}}},
                      {"main1", "exit", {LevelExit{LevelExit::Form::Shown, {opened(1)}, 30}}}};
  play();
  EXPECT_FALSE(object("exit").playing());
  // opened(1) is set in the other view, so the exit meets its condition before main1 is entered
  // and plays from the moment it shows.
  taps({"main2", "object1", "mc"});
  finger().settle();
  tap("main1");
  wait(200);
  EXPECT_TRUE(object("exit").playing());
  launch();
  tap("continue_btn");
  wait(100);
  EXPECT_TRUE(object("exit").playing()) << "shown again, it jumped to its end";
  finger().settle();
  EXPECT_EQ(label(), "end");
}

TEST_F(RoomClips, ATargetsPlayedActionsWaitForItsPlayAndNeverComeOnARestore) {
  views["main1"] += box("object1");
  views["zoom1"] += clip("scan", 20, box("hit1"));
  definition.rules = {{1, "zoom1", "scan", hit(1)}};
  definition.clips = {{"zoom1", "scan", {ItemTarget{.flag = hit(1), .last = 20, .played = {goTo("main2")}}}}};
  play();
  taps({"object1", "zoom1", "pos1"});
  tap("hit1");
  wait(200);
  // The target is still playing its 20 frames, and the change of view has to wait for the last of
  // them.
  EXPECT_EQ(label(), "zoom1");
  finger().settle();
  EXPECT_EQ(label(), "main2");
  // On return hit(1) is already set, so the target is put at frame 20 without a play. If the
  // restore ran the played actions too, the player would be thrown out to main2 on every visit.
  taps({"main1", "zoom1"});
  finger().settle();
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(object("scan").frame(), 20);
}

TEST_F(RoomClips, EndTilesOpenTheirOwnGamesPagesAndTheEndStays) {
  views["main1"] += clip("exit", 5, box("mc"));
  definition.clips = {{"main1", "exit", {Switch{.flag = opened(1), .starts = {finish()}}}},
                      {"end", "tiles", {PromoEndPanel{}}}};
  definition.pages.end = PromoEndPanel::art;
  play();
  taps({"mc"});
  ASSERT_EQ(label(), "end");
  // Counted only after the end page shows, so that the sounds of the exit do not blur the check
  // that the tiles are silent.
  const std::size_t sounds = device.played.size();
  taps({"p1", "p8"});
  EXPECT_THAT(device.opened,
              testing::ElementsAre("https://store.example.com/apps/com.example.cove.lantern",
                                   "https://store.example.com/apps/com.example.cove.keepsake"));
  EXPECT_EQ(device.played.size(), sounds);
  EXPECT_EQ(label(), "end");
}

TEST_F(RoomClips, ASpentCloseUpsButtonHidesOnlyFromTheNextEntry) {
  definition.clips = {{"main1", "zoom1", {HotSpotHide{{solved(1), opened(1)}}}}};
  play();
  game().data().set(solved(1));
  taps({"main2", "main1"});
  EXPECT_TRUE(canTap("zoom1")) << "one of its flags is not yet set";
  // Now both flags are set, but the button is looked at only when main1 is entered. It stays
  // tappable in the current showing and is gone after the next round trip.
  game().data().set(opened(1));
  EXPECT_TRUE(canTap("zoom1"));
  taps({"main2", "main1"});
  EXPECT_FALSE(canTap("zoom1"));
}

TEST_F(RoomClips, APeekDrawerKeepsNothingAndItsTakenPickupsStayAway) {
  views["main1"] +=
      clip("lid", 5, box("mc")) + clip("tin", 70, box("mc") + box("object1", "data-frames='2-60'"));
  definition.clips = {{"main1", "lid", {PeekDrawer{}}},
                      {"main1", "tin", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}}};
  play();
  const std::string before = savedText();
  // The handle is pressed and released directly, so the check that follows sees the very start of
  // the opening.
  const platform::Point handle = finger().locate("lid.mc");
  runtime->pointerDown(handle);
  runtime->pointerUp(handle);
  EXPECT_FALSE(canTap("tin.mc")) << "input is off while it opens";
  finger().settle();
  EXPECT_EQ(object("lid").frame(), 5);
  // Opening the lid leaves the saved text exactly as it was, which is why leaving the view with
  // the lid open finds it at frame 1 again.
  EXPECT_EQ(savedText(), before);
  taps({"lid.mc"});
  EXPECT_EQ(object("lid").frame(), 1) << "a touch on the open lid closes it";
  taps({"lid.mc", "main2", "main1"});
  EXPECT_EQ(object("lid").frame(), 1);

  tap("tin.mc");
  EXPECT_TRUE(canTap("main2")) << "no input held";
  // object1 is drawn in frames 2 to 60 of 70, so it has to be taken while the tin is moving. The
  // tin then runs through and comes back to frame 1 without another tap.
  wait(300);
  tap("object1");
  finger().settle();
  EXPECT_EQ(object("tin").frame(), 1);
  EXPECT_FALSE(object("tin").playing());
  tap("tin.mc");
  // Looks in again and again over a second play of the tin, since the pickup could come back in
  // any of the frames that draw it.
  for (int look = 0; look < 25; ++look) {
    wait(100);
    EXPECT_FALSE(canTap("object1"));
  }
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
}

TEST_F(RoomClips, AHolderLetsEachPickupBeTakenOnceAndTakesNoTapItself) {
  views["main1"] += clip("shelf", 3, box("object1") + box("object2", "data-frames='3'"));
  definition.clips = {{"main1", "shelf", {PickupHolder{}}}};
  play();
  EXPECT_EQ(object("shelf").frame(), 1) << "a holder rests where it is drawn";
  // object2 is drawn only in frame 3. As the shelf stays at frame 1, it is out of reach.
  EXPECT_FALSE(canTap("object2"));
  taps({"object1", "main2", "main1"});
  EXPECT_FALSE(canTap("object1")) << "a taken pickup stays away";
  EXPECT_FALSE(object("shelf").playing());
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
}

// Level 11's Pearls: each drawer stands in the last frame of a clip that an item plays open.
TEST_F(RoomClips, APeekDrawerInsideAnotherClipsLastFrameWorksAfterItsPlayAndOnReturn) {
  // The crate is nested in a group that exists only in frame 5 of dark, so it comes into being
  // either at the end of the item's play or at once when main1 is entered with hit(1) set. The
  // test goes both ways.
  views["main1"] +=
      box("object2") + clip("dark", 5,
                            box("hit1", "data-frames='1'") + "<g data-frames='5'>" +
                                clip("crate", 70, box("mc") + box("object1", "data-frames='2-60'")) + "</g>");
  definition.rules = {{2, "main1", "dark", hit(1)}};
  definition.clips = {{"main1", "dark", {ItemTarget{.flag = hit(1)}}},
                      {"main1", "crate", {PeekDrawer{PeekDrawer::Form::PlaysThrough}}}};
  play();
  taps({"object2", "pos1"});
  tap("hit1");
  finger().settle();
  ASSERT_EQ(object("dark").frame(), 5);
  tap("crate.mc");
  wait(300);
  tap("object1");
  finger().settle();
  // object2 was used up on dark, so the pickup from the crate is the one entry left.
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
  taps({"main2", "main1"});
  tap("crate.mc");
  EXPECT_TRUE(object("crate").playing()) << "shown again at once, the drawer was not dressed";
}

TEST_F(RoomClips, ACluePanelMarksItsClueOpenedOrTapped) {
  views["main1"] += clip("panel", 5, box("mc")) + box("object1");
  views["zoom1"] += clip("card", 5, box("mc"));
  definition.clips = {
      {"main1", "panel", {CluePanel{.flag = clue(2)}}},
      {"zoom1", "card", {CluePanel{.flag = opened(1), .form = CluePanel::Form::MarksTapped}}}};
  play();
  taps({"object1"});  // so that there is a game to continue
  // A press without a release is enough to start the panel, and the short wait catches it before
  // it stands open.
  runtime->pointerDown(finger().locate("panel.mc"));
  wait(60);
  EXPECT_FALSE(isSet(clue(2))) << "not until it stands open";
  finger().settle();
  EXPECT_TRUE(isSet(clue(2)));
  taps({"main2", "main1"});
  EXPECT_EQ(object("panel").frame(), 1) << "every showing starts it closed";

  taps({"zoom1"});
  tap("card.mc");
  EXPECT_TRUE(isSet(opened(1))) << "at once";
  // The card is cut off in mid-play, but its flag was set by the tap, so the restored view shows
  // it at its last frame. The panel in main1 differs: it sets its flag at the end of the play and
  // starts closed on each showing.
  resume();
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(object("card").frame(), 5);
  taps({"card.mc"});
  EXPECT_EQ(object("card").frame(), 5) << "once seen it stays open";
}

// Level 9's drawer: a knob goes on first, and the clue inside counts only once its handle is tapped.
TEST_F(RoomClips, ATappedCluePanelMayFollowAnotherStage) {
  views["main1"] += box("object1") + box("object2");
  // hit1 is drawn only in frame 1 and mc only in frame 10. The handle can thus be reached only
  // once the knob's stage has ended, and the panel plays on from there to 20.
  views["zoom1"] += clip("draw", 20, box("hit1", "data-frames='1'") + box("mc", "data-frames='10'"));
  definition.rules = {{1, "zoom1", "draw", hit(1)}};
  definition.clips = {{"zoom1",
                       "draw",
                       {ItemTarget{.flag = hit(1), .last = 10},
                        CluePanel{.flag = clue(2), .form = CluePanel::Form::MarksTapped, .last = 20}}}};
  play();
  taps({"object1", "object2", "zoom1", "pos1"});
  tap("hit1");
  finger().settle();
  EXPECT_FALSE(isSet(clue(2))) << "the knob marked the clue";
  tap("mc");
  EXPECT_TRUE(isSet(clue(2)));
  EXPECT_FALSE(canTap("backbtn")) << "input is off while it opens";
  finger().settle();
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(object("draw").frame(), 20);
}

// The clock after its item: each button sends the hand to its hour, and the clue counts once all were
// pressed in one showing, however often and in whatever order.
TEST_F(RoomClips, AClockMarksItsClueOnlyOnceEveryButtonWasPressedInOneShowing) {
  views["main1"] += box("object1");
  // The buttons are drawn only in frame 3, where the item's stage ends, so none can be pressed
  // before the item is used.
  views["zoom1"] += clip("clock", 3,
                         clip("aro", 12) + "<g data-frames='1'>" + box("hit1") + "</g><g data-frames='3'>" +
                             boxes("N", 1, 3) + "</g>");
  definition.rules = {{1, "zoom1", "clock", hit(1)}};
  definition.clips = {
      {"zoom1",
       "clock",
       {ItemTarget{.flag = hit(1), .last = 3}, PressAll{.hands = {6, 12, 5}, .sets = clue(2)}}}};
  play();
  // Button 1 sends the hand to frame 6, button 2 to 12 and button 3 to 5. After N1, N1, N2 the
  // hand stands at 12 and button 3 is still missing.
  taps({"object1", "zoom1", "pos1", "hit1", "N1", "N1", "N2"});
  EXPECT_EQ(object("aro").frame(), 12);
  taps({"backbtn", "zoom1", "N3", "N3"});
  EXPECT_EQ(object("aro").frame(), 5);
  EXPECT_FALSE(isSet(clue(2))) << "what was pressed before the return counts no more";
  // In this showing N3 has been pressed twice, and N2 and N1 now complete the set. The hand stays
  // at 6, where N1, the last press, sent it.
  taps({"N2", "N1"});
  EXPECT_TRUE(isSet(clue(2)));
  EXPECT_EQ(object("aro").frame(), 6);
  // One sound for each press, repeats included: three before the return, two N3 and then N2 and
  // N1.
  EXPECT_EQ(std::ranges::count(device.played, "but2"), 7);
  game().data().set(clue(2), false);
  tap("N3");
  EXPECT_TRUE(isSet(clue(2))) << "and again at every press after";
}

// The dial keeps its position between visits but not past "game"; the box answers only at the combination.
TEST_F(RoomClips, ASharedLockOpensOnlyAtItsCombinationAndItsDialForgetsOnGame) {
  definition.shared = {Shared<int>{"mcfrm", 1}};
  views["zoom1"] += clip("dial", 1, box("mc", "data-length='3'"));
  views["main2"] += clip("box", 4, "<g data-frames='1,4'>" + box("mc") + "</g>");
  // Dial and box describe the same lock and have to agree on positions, combination and flag, so
  // both are built here and differ only in their part.
  const auto part = [](SharedComboLock::Part part) {
    return SharedComboLock{
        .part = part, .positions = {"mcfrm"}, .combination = {3}, .flag = opened(1), .last = 4};
  };
  definition.clips = {{"zoom1", "dial", {part(SharedComboLock::Part::Dial)}},
                      {"main2", "box", {part(SharedComboLock::Part::Box)}}};
  play();
  // One turn moves the dial from 1 to 2. The combination is 3, so the box stays at frame 1.
  taps({"zoom1", "dial.mc", "backbtn", "main2", "box.mc"});
  EXPECT_EQ(object("box").frame(), 1);
  taps({"main1", "zoom1"});
  EXPECT_EQ(object("mc").frame(), 2);
  // From 2 the first tap reaches 3, the last position, and the other two change nothing.
  taps({"dial.mc", "dial.mc", "dial.mc"});
  EXPECT_EQ(object("mc").frame(), 3) << "no wrap";
  taps({"backbtn", "main2", "box.mc"});
  EXPECT_EQ(object("box").frame(), 4);
  EXPECT_TRUE(isSet(opened(1)));
  taps({"box.mc"});
  EXPECT_FALSE(isSet(opened(1)));
  // The box is opened once more, then the way through setbtn and back puts the shared dial at 1
  // again while opened(1) stays set.
  taps({"box.mc", "setbtn", "bck_btn"});
  EXPECT_TRUE(isSet(opened(1)));
  taps({"box.mc", "main1", "zoom1", "dial.mc"});
  EXPECT_TRUE(isSet(opened(1))) << "at position 1 the open box does not close";
  EXPECT_EQ(object("mc").frame(), 1) << "nor does the dial of an open box turn";
  EXPECT_THAT(device.played, testing::Not(testing::Contains("but2")));
}

}  // namespace
}  // namespace level
