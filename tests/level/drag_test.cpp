#include "level/play_screen.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

using platform::Point;

// Items are dragged from their slots. The pot's hit area is the box x 300 to 340, y 200 to 240 of the
// stage; a copy is 54 across, centred on the pointer.
class ItemDragging : public Workshop {
 protected:
  ItemDragging() {
    definition.itemUse = ItemUse::Drag;
    views["main1"] +=
        box("object1") + box("object2") +
        clip("pot", 5, "<g data-frames='1'><g data-name='hit1' data-hit='300 200 40 40'/></g>") +
        clip("tx", 25);
    definition.rules = {{1, "main1", "pot", hit(1)}};
    definition.clips = {{"main1", "pot", {ItemTarget{.flag = hit(1), .hint = Hint{}}}}};
  }

  void press(int item) {
    runtime->pointerDown(finger().locate("pos" + std::to_string(game().inventory().getspace(item))));
  }
  void moveTo(Point point) { runtime->pointerMove(point); }
  void release(Point point) {
    runtime->pointerUp(point);
    runtime->pointerOut();
  }
  void dragTo(int item, Point point) {
    press(item);
    moveTo(point);
    release(point);
  }
  // The copy lies over all that the game clip shows.
  const platform::Clip& topmost() { return *game().clip().children().back(); }
  Point copyCentre() { return topmost().toStage().map(Point{}); }
  bool dragging() { return game().playScreen()->dragged() != 0; }
  bool slotShowsItem(int slot) {
    const platform::Clip& picture = object("pos" + std::to_string(slot))["picture"];
    return !picture.children().empty();
  }
};

TEST_F(ItemDragging, ADropCountsByTheCopysBoxOverlappingTheTargetsNotByThePointer) {
  struct Case {
    Point at;
    bool used;
    const char* where;
  };
  const Case cases[] = {
      {{320, 220}, true, "on the target"},
      {{274, 220}, true, "beside it, the copy's edge one unit over its box"},
      {{320, 266}, true, "below it, likewise"},
      {{273, 220}, false, "the copy's edge on the box's edge"},
      {{200, 220}, false, "well beside it"},
  };
  for (const Case& drop : cases) {
    play();
    taps({"object1"});
    device.played.clear();
    dragTo(1, drop.at);
    EXPECT_EQ(isSet(hit(1)), drop.used) << drop.where;
    EXPECT_EQ(object("pot").playing(), drop.used) << drop.where;
    EXPECT_EQ(slots(), (drop.used ? Slots{} : Slots{{1, 1}})) << drop.where;
    EXPECT_EQ(device.played, drop.used ? std::vector<std::string>{"fit"} : std::vector<std::string>{})
        << drop.where;
    EXPECT_FALSE(object("tx").playing()) << drop.where << ": the copy takes the release, not the target";
    finger().settle();
    EXPECT_EQ(slotShowsItem(1), !drop.used) << drop.where << ": it flies back into its slot";
  }
}

TEST_F(ItemDragging, TheCopyFollowsThePointerCentredAndItsSlotLooksEmptyMeanwhile) {
  play();
  taps({"object1", "object2"});
  press(2);
  EXPECT_TRUE(slotShowsItem(1));
  EXPECT_FALSE(slotShowsItem(2));
  for (const Point point : {Point{100, 300}, Point{150, 320}, Point{-40, 500}}) {
    moveTo(point);
    EXPECT_EQ(copyCentre(), point);
  }
  release({150, 320});
  EXPECT_FALSE(dragging());
  finger().settle();
  EXPECT_TRUE(slotShowsItem(2));
  EXPECT_EQ(slots(), (Slots{{1, 1}, {2, 1}}));
}

// A touch on a slot, as a tap that selects elsewhere, shows the copy going towards the room and back.
TEST_F(ItemDragging, ATouchThatDoesNotMoveShowsTheWayOfADrag) {
  play();
  taps({"object1"});
  press(1);
  const Point home = copyCentre();
  release(home);
  EXPECT_FALSE(dragging());
  EXPECT_FALSE(slotShowsItem(1));
  wait(300);
  EXPECT_LT(copyCentre().x, home.x - 150) << "it did not go well into the room";
  EXPECT_EQ(copyCentre().y, home.y);
  wait(200);
  EXPECT_LT(copyCentre().x, home.x - 150) << "it rests there a moment";
  finger().settle();
  EXPECT_TRUE(slotShowsItem(1));
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
  EXPECT_FALSE(isSet(hit(1)));
}

// The instructions say how this level uses items.
TEST_F(ItemDragging, TheInstructionsSayThatItemsAreDragged) {
  for (const ItemUse use : {ItemUse::TapUseRelease, ItemUse::Drag}) {
    definition.itemUse = use;
    play();
    taps({"setbtn", "instbtn"});
    EXPECT_EQ(object("howtouse").frame(), use == ItemUse::Drag ? 2 : 1);
  }
}

// There is one pointer: whatever the window loses or the level does, the drag ends with the item at home,
// and the release that may follow does nothing.
TEST_F(ItemDragging, ALostReleaseOrAChangeOfViewEndsTheDragAndASecondPressIsIgnored) {
  play();
  taps({"object1", "object2"});
  const auto endsAtHome = [&](const char* how, const std::function<void()>& end) {
    press(1);
    moveTo({320, 220});
    end();
    EXPECT_FALSE(dragging()) << how;
    EXPECT_TRUE(slotShowsItem(1)) << how;
    release({320, 220});
    finger().settle();
    EXPECT_FALSE(isSet(hit(1))) << how;
    EXPECT_EQ(slots(), (Slots{{1, 1}, {2, 1}})) << how;
  };
  endsAtHome("a lost release or focus", [&] { runtime->pointerCancel(); });
  endsAtHome("the pointer leaving the window", [&] { runtime->pointerLeave(); });
  endsAtHome("a turn to another view", [&] { game().clip().gotoAndStop("main2"); });
  taps({"main1"});

  press(1);
  moveTo({320, 220});
  game().clip().gotoAndStop("optionpage");
  runtime->pointerUp({320, 220});
  taps({"bck_btn"});
  EXPECT_EQ(label(), "main1") << "a page";
  EXPECT_EQ(slots(), (Slots{{1, 1}, {2, 1}})) << "a page";
  EXPECT_TRUE(slotShowsItem(1)) << "a page";

  // Input that goes off during a drag, as when a lock's opening starts, takes the drop too.
  press(1);
  moveTo({320, 220});
  game().data().enablefalse();
  release({320, 220});
  game().data().enabletrue();
  finger().settle();
  EXPECT_FALSE(isSet(hit(1))) << "input off";
  EXPECT_TRUE(slotShowsItem(1)) << "input off";

  press(1);
  runtime->pointerDown(finger().locate("pos2"));
  EXPECT_EQ(game().playScreen()->dragged(), 1) << "a second press starts nothing";
  release({320, 220});
  EXPECT_TRUE(isSet(hit(1))) << "and the first drag drops as usual";
}

// A release that ends a drag is no tap; over the inventory it reaches no target, or a touch of a slot
// would use its item where a target lies under the inventory's edge.
TEST_F(ItemDragging, ADropNeitherFollowsALinkNorCollectsNorReachesUnderTheInventory) {
  views["main1"] += clip("bin", 5, "<g data-frames='1'><g data-name='hit1' data-hit='690 100 110 300'/></g>");
  definition.rules.push_back({2, "main1", "bin", hit(2)});
  definition.clips.push_back({"main1", "bin", {ItemTarget{.flag = hit(2)}}});
  play();
  taps({"object2"});
  dragTo(2, finger().locate("main2"));
  dragTo(2, finger().locate("object1"));
  finger().settle();
  EXPECT_EQ(label(), "main1");
  EXPECT_TRUE(canTap("object1"));
  dragTo(2, finger().locate("pos1"));
  EXPECT_FALSE(isSet(hit(2))) << "over the inventory";
  dragTo(2, {700, 200});
  EXPECT_TRUE(isSet(hit(2))) << "beside it";
}

// An item that opens a view opens it at the touch and is never dragged; in a view, such items do nothing,
// and the others drag as anywhere.
TEST_F(ItemDragging, AnItemWithAViewOpensItAtTheTouchAndOthersDragInIt) {
  definition.items[0].view = "iner1";
  definition.items[2].view = "iner2";
  definition.views.insert(definition.views.end(), {{"iner1"}, {"iner2"}});
  views["main1"] += box("object3");
  views["iner1"] = box("closeBtn1") +
                   clip("book", 5, "<g data-frames='1'><g data-name='hit1' data-hit='300 200 40 40'/></g>");
  views["iner2"] = box("closeBtn1");
  definition.rules.push_back({2, "iner1", "book", hit(2)});
  definition.clips.push_back({"iner1", "book", {ItemTarget{.flag = hit(2)}}});
  play();
  taps({"object1", "object2", "object3"});
  press(1);
  EXPECT_EQ(label(), "iner1");
  EXPECT_FALSE(dragging());
  release({320, 220});
  for (const int touched : {3, 1}) {
    press(touched);
    release({320, 220});
    EXPECT_EQ(label(), "iner1") << touched;
    EXPECT_FALSE(isSet(hit(2))) << touched;
  }
  EXPECT_FALSE(slotShowsItem(1)) << "it lies in its view";
  EXPECT_TRUE(slotShowsItem(3));
  dragTo(2, {320, 220});
  EXPECT_TRUE(isSet(hit(2)));
  EXPECT_TRUE(object("book").playing());
  finger().settle();
  taps({"closeBtn1"});
  EXPECT_EQ(label(), "main1");
  EXPECT_TRUE(slotShowsItem(1));
}

TEST_F(ItemDragging, APlainTapOnTheTargetPlaysItsHintAndTheNextTapLandsAtOnce) {
  play();
  taps({"object1"});
  tap("pot.hit1");
  EXPECT_TRUE(object("tx").playing());
  EXPECT_FALSE(isSet(hit(1)));
  wait(100);
  EXPECT_TRUE(canTap("object2")) << "the bubble holds no input";
  tap("object2");
  EXPECT_TRUE(object("tx").playing());
  finger().settle();
  EXPECT_TRUE(isSet(taken(2)));
}

TEST_F(ItemDragging, APickupIsSavedWholeAtTheTapSoALeaveMidFlightLosesNothing) {
  definition.pickupSave = PickupSave::EarlyPickupFlag;
  definition.items[0].stackable = true;
  definition.items[0].morePickups = {41, 41};
  views["main1"] += box("object41");
  play();
  tap("object1");
  wait(100);
  EXPECT_TRUE(isSet(taken(1)));
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
  EXPECT_FALSE(slotShowsItem(1)) << "the slot waits for the picture";
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv1":[true,1,1,1])"));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("saved":"saved")"));
  resume();
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
  EXPECT_FALSE(canTap("object1"));
  EXPECT_TRUE(slotShowsItem(1));

  // One more of a stack that is shown already: the stack stays in sight meanwhile.
  tap("object41");
  wait(100);
  EXPECT_EQ(slots(), (Slots{{1, 2}}));
  EXPECT_TRUE(slotShowsItem(1));
}

// A stackable item keeps showing its count down to 1, and stores it; the last one empties its slot at
// once, and the slots after it close up.
TEST_F(ItemDragging, AStackShrinksToOneKeepingItsCountAndTheLastOneLeavesItsSlot) {
  definition.items[0].stackable = true;
  definition.items[0].morePickups = {41, 41};
  views["main1"] += box("object41") + box("object3") +
                    clip("jar", 5, "<g data-frames='1-2'><g data-name='hit1' data-hit='300 200 40 40'/></g>");
  definition.rules = {{1, "main1", "jar", hit(1)}, {1, "main1", "jar", hit(2)}};
  definition.clips = {{"main1", "jar", {ItemTarget{.flag = hit(1), .last = 2}, ItemTarget{.flag = hit(2)}}}};
  play();
  taps({"object1", "object41", "object3"});
  dragTo(1, {320, 220});
  EXPECT_EQ(slots(), (Slots{{1, 1}, {3, 1}}));
  EXPECT_EQ(object("pos1")["txt"].text(), "1");
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv1":[true,1,1,1])"));
  finger().settle();
  dragTo(1, {320, 220});
  EXPECT_EQ(slots(), (Slots{{3, 1}}));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv1":[true,1,3,1])"));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv2":[])"));
}

}  // namespace
}  // namespace level
