/*
 * Moves clips by jumps, by play and by stage time, and checks which frame actions run, in what
 * order, and what state the clips keep. Actions write words into the fixture's diary, and reading
 * the diary empties it, so each comparison covers what ran since the last one. Time passes only
 * through the stage's advance, which makes the frame counts exact.
 */
#include "tests/platform/stage_fixture.h"

namespace platform {
namespace {

constexpr Millis oneFrame = 34;

class Timelines : public StageFixture {
 protected:
  void SetUp() override {
    // Gives clips placed from now on, nested ones included, a first-frame action that notes their
    // name. The bag is there from frame 1, before this is set, and so never appears in the diary.
    room.onPlaced([this](Clip& placed) { placed.onFrame(1, noting(placed.name())); });
    stage.advance(1);  // off the grid of display frames
  }

  Clip& room = show(R"(
    <g data-name="room" data-length="5" data-labels="2: hall; 4: end">
      <g data-name="door" data-length="3" data-frames="2-3"/>
      <g data-frames="2"><g data-name="box" data-length="3"><g data-name="key"/></g></g>
      <g data-name="bag"/>
    </g>)")["room"];
};

TEST_F(Timelines, AJumpPlacesAllChildrenThenRunsTheParentsActionThenTheirs) {
  room.onFrame(2, [&] {
    note(room.child("door") && room.find("key") ? "room" : "too-early");
    // Sends the box off its first frame before its own action has had a turn, which is why "box"
    // is missing from the diary while its child "key" is there.
    room["box"].gotoAndStop(3);
  });
  room.gotoAndStop("hall");
  EXPECT_EQ(happened(), "room door key");
}

TEST_F(Timelines, OnlyEnteringAFrameRunsItsAction) {
  for (const int frame : {2, 3, 4}) room.onFrame(frame, noting(std::to_string(frame)));
  // Frames 2 and 3 are passed over without running. The repeated jump enters nothing new, and the
  // unknown label changes nothing. Further down, 99 is cut to the last frame, 5, which still
  // carries the label set at 4.
  room.gotoAndStop(4);
  room.gotoAndStop(4);
  room.gotoAndStop("nowhere");
  EXPECT_EQ(happened(), "4");
  room.gotoAndStop(99);
  EXPECT_EQ(room.frame(), 5);
  EXPECT_EQ(room.label(), "end");
}

TEST_F(Timelines, JumpsChainAndWhatTheyLeaveBehindNeverRuns) {
  // The jump leaves frame 2 while its actions are running, so the second one, added below, is
  // dropped.
  room.onFrame(2, [&] { room.gotoAndStop(4); });
  room.onFrame(2, noting("left-behind"));
  room.onFrame(4, noting("4"));
  room.gotoAndPlay(2);
  EXPECT_EQ(happened(), "4");
  EXPECT_EQ(room.frame(), 4);
}

TEST_F(Timelines, AnActionsStopOrPlayWinsOverTheCall) {
  room.onFrame(4, [&] { room.stop(); });
  room.onFrame(5, [&] { room.play(); });
  room.gotoAndPlay(4);
  EXPECT_FALSE(room.playing());
  room.gotoAndStop(5);
  EXPECT_TRUE(room.playing());
}

TEST_F(Timelines, AnActionMayDiscardItsOwnClipWhichEndsAllThatItOwns) {
  room.gotoAndStop(3);
  // Empties the diary of the name that the door noted when it was placed.
  happened();
  Clip& door = room["door"];
  stage.clock().after(door.life(), 100, noting("delay"));
  door.slideTo({9, 9}, 100, noting("slide"));
  door.onDiscard(noting("discarded"));
  door.onFrame(2, [&] {
    // The door exists on frames 2 and 3 only, so this discards it in the middle of its own action.
    // The reference must stay usable until the action ends: the jump, delay and child asked for
    // below come to nothing, but the name can still be read.
    room.gotoAndStop(4);
    door.gotoAndPlay(3);
    stage.clock().after(door.life(), 0, noting("late-delay"));
    door.add(share({}), [&](Clip& late) { late.onFrame(1, noting("late-child")); });
    note(door.name());
  });
  door.onFrame(2, noting("second-action"));
  door.onFrame(3, noting("next-frame"));
  door.play();
  stage.advance(1000);
  EXPECT_EQ(happened(), "discarded door");
  EXPECT_EQ(stage.nextWake(), std::nullopt);
}

TEST_F(Timelines, ADiscardActionMayRemoveANeighbourThatIsGoingToo) {
  Clip& panel = room.add(share({}));
  Clip& first = panel.add(share({}));
  Clip& second = panel.add(share({}));
  panel.add(share({})).onDiscard(noting("third"));
  // The second clip's action runs at once, from inside the first one's, and must not run again
  // when the panel's removal reaches it.
  first.onDiscard([&] { second.remove(); });
  second.onDiscard(noting("second"));
  panel.remove();
  EXPECT_EQ(happened(), "second third");
}

TEST_F(Timelines, PlayMovesOnAtTheNextDisplayFrameAndWrapsButSteppingDoesNot) {
  stage.advance(1000);
  EXPECT_EQ(room.frame(), 1);
  room.gotoAndPlay(4);
  for (const int frame : {4, 5, 1, 2}) {
    EXPECT_EQ(room.frame(), frame);
    stage.advance(oneFrame);
  }
  room.gotoAndStop(5);
  room.nextFrame();
  EXPECT_EQ(room.frame(), 5);
}

TEST_F(Timelines, AClipThatAnotherHasJustStartedShowsThatFrameFirst) {
  room.gotoAndStop(2);
  room["door"].play();
  // The door is already playing and is due a step on this same display frame. It must show frame 2
  // first instead of going straight on to 3.
  room.onFrame(3, [&] { room["door"].gotoAndPlay(2); });
  room.play();
  stage.advance(oneFrame);
  EXPECT_EQ(room["door"].frame(), 2);
}

TEST_F(Timelines, ASlowTimelineKeepsItsRateAndMovesBetweenFrames) {
  Clip& slow = show(R"(<g data-name="slow" data-length="99" data-rate="12">
                         <g data-name="cart" data-move="1: 0 0; 2: 100 0"/></g>)")["slow"];
  slow.play();
  stage.advance(oneFrame);
  EXPECT_EQ(slow.frame(), 1);
  // At 12 frames a second, a thirtieth of a second is 0.4 of a frame, so the cart has gone 40 of
  // its 100. After 5 seconds the clip is 60 frames past the first, at 61.
  EXPECT_NEAR(slow["cart"].toStage().e, 40, 1e-9);
  stage.advance(5000 - oneFrame);
  EXPECT_EQ(slow.frame(), 61);
}

TEST_F(Timelines, AChildKeepsItsStateWhilePresentAndReturnsAfreshInItsPlace) {
  room.gotoAndStop(2);
  room["door"].gotoAndStop(3);
  room.gotoAndStop(3);
  EXPECT_EQ(room["door"].frame(), 3);
  room.gotoAndStop(4);
  EXPECT_THROW(room["door"], ArtError);
  room.gotoAndStop(3);
  EXPECT_EQ(room["door"].frame(), 1);
  // The bag was there all along, yet the returning door goes before it: children keep the order of
  // the drawing, not of their arrival.
  EXPECT_EQ(room.children().front()->name(), "door");
}

TEST_F(Timelines, FrameListenersSeeEveryChangeAndRestWithTheStage) {
  stage.onEveryFrame(room.life(), [&] { note(std::to_string(room.frame())); });
  stage.advance(1000);
  EXPECT_EQ(happened(), "1");
  EXPECT_EQ(stage.nextWake(), std::nullopt);
  room.onFrame(5, [&] { room.stop(); });
  room.gotoAndPlay(4);
  stage.advance(1000);
  EXPECT_THAT(happened(), testing::StartsWith("5"));
  room.gotoAndStop(1);
  stage.advance(1000);
  EXPECT_EQ(happened(), "1");
}

}  // namespace
}  // namespace platform
