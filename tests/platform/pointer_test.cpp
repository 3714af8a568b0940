/*
 * Sends presses, moves and releases to a stage and checks which object each event reaches, in what
 * order its listeners run and what counts as a tap. The fixture builds one room of nested objects;
 * listeners leave notes, and reading the notes with happened also empties them, so that each check
 * sees only what came since the last. Events rise from the object under the pointer to the stage,
 * whose listener sees the original target.
 */
#include "tests/platform/stage_fixture.h"

namespace platform {
namespace {

// The chest stands at 100 100 at double size, so the knob covers 120 to 140 and the chest 100 to
// 200 each way.
constexpr Point onKnob{125, 125};
constexpr Point onChest{190, 190};
constexpr Point onWall{10, 10};

class Pointers : public StageFixture {
 protected:
  void click(Point point) {
    stage.pointerDown(point);
    stage.pointerUp(point);
  }
  // Notes such events as they reach the stage, with their targets.
  void watch(Pointer type, const std::string& word) {
    stage.root().on(type, "watch",
                    [this, word](const PointerEvent& event) { note(word + ':' + event.target.name()); });
  }
  std::string nameAt(Point point) const { return stage.objectAt(point).name(); }

  Clip& room = show(R"svg(
    <g data-name="room" data-length="2" data-hit="0 0 800 480">
      <g data-name="chest" data-frames="1" transform="translate(100 100) scale(2)" data-hit="0 0 50 50">
        <g data-name="knob" data-hit="10 10 10 10" data-button=""/>
      </g>
      <g data-name="list" data-window="400 0 100 100"><g data-name="row" data-hit="400 0 300 50"/></g>
      <g data-name="wing" data-hit="800 0 100 100"/>
    </g>)svg")["room"];
  // Both stand on the room's first frame only; once it goes to frame 2 these refer to objects that
  // have left the scene.
  Clip& chest = room["chest"];
  Clip& knob = chest["knob"];
};

TEST_F(Pointers, AnEventRisesFromTheInnermostObjectInBindingOrder) {
  watch(Pointer::Tap, "stage");
  chest.on(Pointer::Tap, "z", noting("first"));
  chest.on(Pointer::Tap, "a", noting("second"));
  // The chest already has a tap listener named z, so this one is not added; the knob's z is
  // separate.
  chest.on(Pointer::Tap, "z", noting("bound-twice"));
  knob.on(Pointer::Tap, "z", noting("knob"));
  click(onKnob);
  EXPECT_EQ(happened(), "knob first second stage:knob");
}

TEST_F(Pointers, ThePathHoldsWhenAListenerDiscardsItsTarget) {
  // The chest leaves with its frame, so its listener stays silent, but the room and the stage
  // still hear the tap, with the knob as its target.
  knob.on(Pointer::Tap, "leave", [&] { room.gotoAndStop(2); });
  chest.on(Pointer::Tap, "note", noting("discarded"));
  room.on(Pointer::Tap, "note", noting("room"));
  watch(Pointer::Tap, "stage");
  click(onKnob);
  EXPECT_EQ(happened(), "room stage:knob");
}

TEST_F(Pointers, AListenerBoundMeanwhileWaitsAndARemovedOneIsSkipped) {
  knob.on(Pointer::Tap, "swap", [&] {
    knob.off(Pointer::Tap, "old");
    knob.on(Pointer::Tap, "new", noting("new"));
  });
  knob.on(Pointer::Tap, "old", noting("old"));
  click(onKnob);
  EXPECT_EQ(happened(), "");
  // The swap runs again, but new is already bound and is noted once.
  click(onKnob);
  EXPECT_EQ(happened(), "new");
}

TEST_F(Pointers, OnlyWhatShowsAndIsUncoveredTakesInput) {
  EXPECT_EQ(knob.hitBox(), (Rect{120, 120, 20, 20}));
  EXPECT_EQ(nameAt({450, 10}), "row");
  // The row reaches to 700, its window only to 500.
  EXPECT_EQ(nameAt({550, 10}), "room") << "outside its window";
  EXPECT_EQ(nameAt({850, 10}), "") << "outside the stage";

  Clip& panel = show(R"(<g data-name="panel" data-hit="0 0 800 480"/>)");
  EXPECT_EQ(nameAt(onKnob), "panel");
  panel.visible = false;
  EXPECT_EQ(nameAt(onKnob), "knob");
  chest.childrenTakeInput = false;
  EXPECT_EQ(nameAt(onKnob), "chest");
  // At scale 0 the chest has no area left to hit.
  chest.scale = 0;
  EXPECT_EQ(nameAt(onKnob), "room");
}

TEST_F(Pointers, ATapIsAPressAndAReleaseOnTheSameLivingObject) {
  watch(Pointer::Up, "up");
  watch(Pointer::Tap, "tap");
  stage.pointerDown(onKnob);
  stage.pointerUp(onChest);
  EXPECT_EQ(happened(), "up:chest");

  stage.pointerDown(onKnob);
  // Off the knob nothing counts as pressed, yet the press is remembered and a release back on the
  // knob is still a tap.
  stage.pointerMove(onWall);
  EXPECT_EQ(stage.pressed(), nullptr);
  stage.pointerUp(onKnob);
  EXPECT_EQ(happened(), "up:knob tap:knob");

  stage.pointerDown(onKnob);
  // Leaving, unlike moving off, forgets the press.
  stage.pointerLeave();
  stage.pointerUp(onKnob);
  EXPECT_EQ(happened(), "up:knob");

  stage.pointerDown(onKnob);
  room.gotoAndStop(2);
  // The knob that comes back is a new object under the old name, so the press does not carry over
  // to it.
  room.gotoAndStop(1);
  stage.pointerUp(onKnob);
  EXPECT_EQ(happened(), "up:knob");
}

TEST_F(Pointers, OverAndOutFollowThePointerTheSceneAndALiftedFinger) {
  watch(Pointer::Over, "over");
  watch(Pointer::Out, "out");
  stage.pointerMove(onKnob);
  EXPECT_TRUE(stage.showsHand());
  knob.visible = false;
  // No time passes, but the step looks again at what lies under the resting pointer, which is now
  // the chest.
  stage.advance(0);
  EXPECT_FALSE(stage.showsHand());
  stage.pointerOut();
  EXPECT_EQ(happened(), "over:knob out:knob over:chest out:chest");
}

TEST_F(Pointers, WithInputOffOnlyTheStageHears) {
  knob.on(Pointer::Tap, "note", noting("knob"));
  watch(Pointer::Tap, "stage");
  room.takesInput = false;
  click(onKnob);
  // The target is the stage itself, whose name is empty.
  EXPECT_EQ(happened(), "stage:");
  room.takesInput = true;
  click(onKnob);
  EXPECT_EQ(happened(), "knob stage:knob");
}

}  // namespace
}  // namespace platform
