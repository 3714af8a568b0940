/*
 * Plays small levels to check an item's whole life: picked up, shown in a slot, selected, used on
 * a target or opened as a view, and spent. Each test adds boxes and clips to the views, then
 * rules, which say what item a target takes and what flag that sets, and clips, which say how the
 * target reacts. It must do so before play(), which starts the level from the definition. The
 * tests then tap, and read flags, slots, clip frames and the saved text. Slots close up when an
 * item leaves, so the same slot name can mean another item later in a test.
 */
#include "platform/paint/painter.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

using Items = Workshop;

// Slots come in pages of five and hold 30 kinds, which makes six pages. Pickup 41 is a second
// piece of item 1, so it needs no slot of its own.
TEST_F(Items, StackPageAndRefuseAThirtyFirstKind) {
  definition.items[0].stackable = true;
  definition.items[0].morePickups = {41, 41};
  views["main1"] += boxes("object", 1, 31) + box("object41") + box("main9");
  play();
  taps({"object1", "object2", "downbtn"});
  EXPECT_EQ(object("pos1")["txt"].text(), "1");
  EXPECT_EQ(object("pos2")["txt"].text(), "");
  EXPECT_TRUE(canTap("pos1")) << "there is no second page yet";

  for (int pickup = 3; pickup <= 30; ++pickup) taps({"object" + std::to_string(pickup)});
  // With all slots taken the pickup is refused and stays in the room, where it can still be
  // tapped.
  tap("object31");
  EXPECT_TRUE(canTap("object31"));
  // A full inventory still accepts one more of a kind that it already holds.
  taps({"object41", "main9"});
  EXPECT_EQ(label(), "main1") << "a link to no view does nothing";
  EXPECT_EQ(object("pos1")["txt"].text(), "2");

  // Five turns reach the last page, slots 26 to 30; the other two must leave it there and not run
  // past the end.
  for (int turn = 0; turn < 7; ++turn) tap("downbtn");
  EXPECT_TRUE(canTap("pos26") && canTap("pos30") && !canTap("pos25"));
  tap("upbtn");
  EXPECT_TRUE(canTap("pos21") && !canTap("pos26"));
  runtime->pointerMove(finger().locate("pos22"));
  EXPECT_TRUE(object("name_txt").visible);
  EXPECT_EQ(object("name_txt").text(), "Item 22");
  runtime->pointerOut();
  EXPECT_FALSE(object("name_txt").visible || object("name_plate").visible);
}

// Using up the last items of a page leaves no empty column on the screen: the page before it shows.
TEST_F(Items, APageEmptiedByItsItemsUseGivesWayToTheOneBefore) {
  // Seven items fill the first page and put items 6 and 7 on the second, so two uses empty that
  // page.
  views["main1"] += boxes("object", 1, 7);
  views["main2"] += clip("door", 5, box("hit1")) + clip("gate", 5, box("hit1"));
  definition.rules = {{6, "main2", "door", hit(1)}, {7, "main2", "gate", hit(2)}};
  definition.clips = {{"main2", "door", {ItemTarget{hit(1)}}}, {"main2", "gate", {ItemTarget{hit(2)}}}};
  play();
  for (int pickup = 1; pickup <= 7; ++pickup) taps({"object" + std::to_string(pickup)});
  taps({"main2", "downbtn"});
  EXPECT_TRUE(canTap("pos6") && !canTap("pos1"));
  taps({"pos6", "door.hit1"});
  EXPECT_TRUE(canTap("pos6")) << "item 7 moved up into the page's first slot";
  taps({"pos6", "gate.hit1"});
  EXPECT_TRUE(isSet(hit(1)) && isSet(hit(2)));
  EXPECT_TRUE(canTap("pos1") && canTap("pos5")) << "the first page shows again";
  // Five items fit on one page, so neither button has anywhere to turn and both must look alike.
  EXPECT_EQ(object("upbtn").alpha, object("downbtn").alpha) << "both pagers idle";
}

// The room is x 0 to 712, y 48 to 480 of the stage, and the name must hide none of it.
TEST_F(Items, TheNameUnderThePointerShowsOnAPlateThatHidesNothingOfTheRoom) {
  views["main1"] += box("object1");
  play();
  taps({"object1"});
  // Half the stage's 800 by 480, so the room's edges fall on whole pixels: x 712 becomes 356 and y
  // 48 becomes 24.
  constexpr int width = 400;
  constexpr int height = 240;
  platform::paint::Painter painter(width, height);
  using Pixels = std::vector<std::uint32_t>;
  // Paints the stage and sorts its pixels into those of the room and those around it. They are
  // copied, because the one painter is used again for each later picture. Cairo gives the stride
  // in bytes and a row may be padded, hence the division by 4 to step in pixels.
  const auto picture = [&] {
    painter.paint(runtime->stage);
    cairo_surface_t* image = painter.image();
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    std::pair<Pixels, Pixels> roomAndRest;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool room = x < 712 * width / 800 && y >= 48 * height / 480;
        (room ? roomAndRest.first : roomAndRest.second)
            .push_back(pixels[y * cairo_image_surface_get_stride(image) / 4 + x]);
      }
    }
    return roomAndRest;
  };
  const auto unnamed = picture();

  runtime->pointerMove(finger().locate("pos1"));
  EXPECT_EQ(object("name_txt").text(), "Item 1");
  EXPECT_TRUE(object("name_txt").visible && object("name_plate").visible);
  const auto named = picture();
  EXPECT_TRUE(named.first == unnamed.first) << "it covers some of the room";
  EXPECT_TRUE(named.second != unnamed.second) << "it does not show";

  runtime->pointerMove(finger().locate("pos2"));
  EXPECT_EQ(object("name_txt").text(), "");
  EXPECT_FALSE(object("name_plate").visible) << "an empty slot has no name to back";
  // The whole picture must match the one taken before any name was shown, so the plate leaves no
  // trace either.
  EXPECT_TRUE(picture() == unnamed);
}

// The lock opens at its first press, but its jump to main1 comes only later. The item is picked up
// in between, so the view changes while the picture is still flying.
TEST_F(Items, AFlightBlocksInputAndHidesItsPickupWhateverALockDoesMeanwhile) {
  views["main1"] += box("object1") + box("object2");
  views["zoom1"] += box("object1") + clip("lock", 5, box("N1"));
  definition.clips = {
      {"zoom1",
       "lock",
       {Puzzle{.kind = SequenceLock{1, {1}}, .needs = {}, .sets = solved(1), .then = {goTo("main1")}}}}};
  play();
  taps({"zoom1"});
  tap("N1");
  wait(200);
  tap("object1");
  wait(400);
  ASSERT_EQ(label(), "main1");
  // Both views draw object1. The pickup was tapped in zoom1, yet its twin in main1 has to be
  // hidden too, or the item would be seen twice.
  EXPECT_FALSE(object("object1").visible);
  // The lock is done by now, but its end must not give back the input that the flight still holds.
  EXPECT_FALSE(canTap("object2"));
  wait(100);
  taps({"object2"});
  EXPECT_EQ(slots(), (Slots{{1, 1}, {2, 1}}));
}

// Item 1 opens iner1, and showing that view sets clue 2. Taking object2 from it is what spends the
// container.
TEST_F(Items, AContainerOpensItsViewAndLeavesOnceItIsSpent) {
  definition.items[0].view = "iner1";
  definition.items[0].spentBy = {taken(2)};
  definition.views.push_back({"iner1", "", {clue(2)}});
  views["main1"] += box("object1");
  views["iner1"] = box("closeBtn1") + box("object2");
  play();
  // The repeated touches of pos1 come while its view is already open. They must not make iner1 its
  // own way back, so closing still leads to zoom1.
  taps({"object1", "zoom1", "pos1", "pos1", "pos1"});
  EXPECT_EQ(label(), "iner1");
  EXPECT_TRUE(isSet(clue(2)));
  EXPECT_TRUE(object("pos1")["picture"].children().empty());
  taps({"closeBtn1"});
  EXPECT_EQ(label(), "zoom1");
  EXPECT_FALSE(object("pos1")["picture"].children().empty());

  taps({"pos1", "object2"});
  // Saved when the container is spent but its view is still open. Resuming from this text must
  // come out as closing did: back in zoom1, with the container gone.
  const std::string beforeClosing = savedText();
  taps({"closeBtn1"});
  EXPECT_EQ(slots(), (Slots{{2, 1}}));
  savedText() = beforeClosing;
  resume();
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(slots(), (Slots{{2, 1}}));
}

// Either piece opens the paper's view, and lies on it only while the view is open from it: not when
// touched in another view, and not after the view is left by its close button or through a page.
TEST_F(Items, APieceThatOpensItsViewLiesThereOnlyWhileItIsOpenFromIt) {
  for (const int id : {1, 2}) {
    definition.items[id - 1].view = "iner1";
    // The mark is the same flag that the piece's rule sets, so a piece lying in its view and one
    // placed for good show through the same socket.
    definition.items[id - 1].marks = hit(id);
  }
  definition.items[2].view = "iner2";
  definition.views.insert(definition.views.end(), {{"iner1"}, {"iner2"}});
  views["main1"] += boxes("object", 1, 3);
  views["iner1"] = box("closeBtn1") + clip("pap", 3, box("hit1") + clip("s1", 2) + clip("s2", 2));
  views["iner2"] = box("closeBtn1");
  definition.rules = {{1, "iner1", "pap", hit(1)}, {2, "iner1", "pap", hit(2)}};
  definition.clips = {{"iner1", "pap", {AssemblyTarget{{{"s1", hit(1)}, {"s2", hit(2)}}}}}};
  play();
  taps({"object1", "object2", "object3"});
  select(3);
  // Item 1 is touched while the view of item 3 is open, so it is only selected. Its own view does
  // not open and its mark stays off.
  select(1);
  EXPECT_EQ(label(), "iner2");
  EXPECT_TRUE(object("pos1").glow) << "selected as any item";
  EXPECT_FALSE(isSet(hit(1)));
  taps({"closeBtn1"});

  select(1);
  EXPECT_EQ(label(), "iner1");
  EXPECT_EQ(object("s1").frame(), 2);
  // The socket shows the piece, but the flag must stay out of the save, or a restart would find it
  // placed while it is also in its slot.
  EXPECT_THAT(savedText(), testing::Not(testing::HasSubstr(R"("obj_hit1":true)")));
  // Piece 2 is placed by its rule, not by opening the view, so its flag is saved and the item is
  // used up.
  taps({"pos2", "hit1"});
  EXPECT_TRUE(isSet(hit(2)));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("obj_hit2":true)"));
  taps({"setbtn", "bck_btn"});
  EXPECT_FALSE(isSet(hit(1)));
  EXPECT_EQ(slots(), (Slots{{1, 1}, {3, 1}}));

  select(1);
  taps({"closeBtn1"});
  EXPECT_FALSE(isSet(hit(1)));
  EXPECT_EQ(object("pos1")["picture"].children().size(), 1) << "the piece is back in its slot";
}

// The fire hints only at the item that it takes later; the pipe at every release, also on a bare area.
TEST_F(Items, AHintMayWaitForAnItemOrListenOnABareArea) {
  views["main1"] += boxes("object", 1, 2) + clip("fire", 5, box("hit1") + clip("tx", 25)) +
                    clip("pipe", 5, box("hit2") + box("hit") + clip("tx", 25));
  // The fire's rule takes item 1 while its hint asks for item 2 to be held. A bare tap therefore
  // shows nothing, and item 2 brings up the bubble without being used.
  definition.rules = {{.item = 1, .at = "main1", .target = "fire", .sets = hit(1), .hitArea = 1},
                      {.item = 2, .at = "main1", .target = "pipe", .sets = hit(2), .hitArea = 2}};
  definition.clips = {
      {"main1", "fire", {ItemTarget{.flag = hit(1), .hint = Hint{.whileHeld = 2}}}},
      {"main1", "pipe", {ItemTarget{.flag = hit(2), .hint = Hint{.areas = {"hit2", "hit"}}}}}};
  play();
  taps({"object1", "object2", "fire.hit1"});
  EXPECT_FALSE(object("fire")["tx"].playing());
  select(2);
  tap("fire.hit1");
  EXPECT_TRUE(object("fire")["tx"].playing());
  finger().settle();
  // Item 2 is still selected from the fire. The area "hit" is in the hint's list but not in the
  // rule, so the release there only hints.
  tap("pipe.hit");
  EXPECT_TRUE(object("pipe")["tx"].playing());
  EXPECT_FALSE(isSet(hit(2))) << "a bare area takes no item";
  finger().settle();
  tap("pipe.hit2");
  EXPECT_TRUE(isSet(hit(2)));
  EXPECT_FALSE(object("pipe")["tx"].playing());
}

// A nest of two hollows asks for what it wants as an item target does, until both are filled.
TEST_F(Items, AnAssemblyHintsAtWhatItTakes) {
  views["main1"] +=
      boxes("object", 1, 2) + clip("nest", 3, box("hit1") + clip("s1", 2) + clip("s2", 2) + clip("tx", 25));
  definition.rules = {{1, "main1", "nest", hit(1)}, {2, "main1", "nest", hit(2)}};
  definition.clips = {
      {"main1", "nest", {AssemblyTarget{.sockets = {{"s1", hit(1)}, {"s2", hit(2)}}, .hint = Hint{}}}}};
  play();
  tap("nest.hit1");
  EXPECT_TRUE(object("nest")["tx"].playing()) << "a bare tap gave no hint";
  finger().settle();
  taps({"object1", "object2"});
  // The first item fills one socket and the nest goes on waiting; the second completes it and lets
  // it reach its last frame.
  for (const int item : {1, 2}) {
    select(item);
    tap("nest.hit1");
    finger().settle();
  }
  EXPECT_TRUE(isSet(hit(1)) && isSet(hit(2)));
  EXPECT_EQ(object("nest").frame(), 3);
}

// A bubble that stays up for 75 frames gives the input back after 25 of them.
TEST_F(Items, AHintMayStayUpWithTheInputBack) {
  views["main1"] += clip("fire", 5, box("hit1") + clip("tx", 75));
  definition.clips = {
      {"main1", "fire", {ItemTarget{.flag = hit(1), .hint = Hint{.last = 75, .inputOn = 25}}}}};
  play();
  tap("fire.hit1");
  const platform::Clip& tx = object("fire")["tx"];
  // The waits add up to 500, 1100 and 2600: input returns between the first two, and the bubble
  // ends between the last two.
  wait(500);
  EXPECT_FALSE(canTap("main2")) << "the input is off at first";
  wait(600);
  EXPECT_TRUE(canTap("main2"));
  EXPECT_TRUE(tx.playing()) << "while the bubble stays up";
  wait(1500);
  EXPECT_EQ(tx.frame(), 1);
  EXPECT_FALSE(tx.playing());
}

// A doll, then three candles on any of the stand's areas in any order, then the stick.
TEST_F(Items, AStandTakesOneItemThenItsSocketsThenAnotherAndRestoresBetween) {
  views["main1"] += boxes("object", 1, 5);
  views["main2"] += clip("stan", 4,
                         box("hit1") + "<g data-frames='2,3'>" + boxes("hit", 2, 5) + clip("s2", 2) +
                             clip("s3", 2) + clip("s4", 2) + "</g>");
  // These rules name no hit area, so an item counts on whichever area the stand shows at the time.
  definition.rules = {{1, "main2", "stan", hit(1)}, {5, "main2", "stan", opened(1)}};
  std::vector<AssemblyTarget::Socket> sockets;
  for (const int id : {2, 3, 4}) {
    definition.rules.push_back({id, "main2", "stan", hit(id)});
    sockets.push_back({"s" + std::to_string(id), hit(id)});
  }
  // The targets run in order, each starting from the frame where the one before it ends: 1 to 2
  // for the doll, 2 to 3 for the candles, 3 to 4 for the stick.
  definition.clips = {
      {"main2",
       "stan",
       {ItemTarget{.flag = hit(1), .last = 2}, AssemblyTarget{.sockets = sockets, .delay = 100, .last = 3},
        ItemTarget{.flag = opened(1), .last = 4}}}};
  play();
  taps({"object1", "object2", "object3", "object4", "object5", "main2", "pos5", "hit1"});
  EXPECT_FALSE(isSet(opened(1))) << "the stick before the candles";
  // Slots close up after each use. The first pos1 is item 1; pos3 is then item 4, out of 2, 3, 4
  // and 5; the second pos1 is item 2. Socket s3 is left empty.
  taps({"pos1", "hit1", "pos3", "hit5", "pos1", "hit2"});
  EXPECT_EQ(object("stan").frame(), 2);
  resume();
  EXPECT_EQ(object("s2").frame(), 2);
  EXPECT_EQ(object("s3").frame(), 1);
  EXPECT_EQ(object("s4").frame(), 2);
  taps({"pos1"});
  tap("hit4");
  // The delay of 100 runs from the last candle: after 50 the stand still waits, after 150 it has
  // moved on.
  wait(50);
  EXPECT_EQ(object("stan").frame(), 2);
  wait(100);
  EXPECT_EQ(object("stan").frame(), 3);
  taps({"pos1", "hit3"});
  EXPECT_EQ(object("stan").frame(), 4);
}

// A level where the man wants three of item 1, taken as a whole stack, and the door wants item 2.
// Each has its own hit area, so the wrong item, too few of the right one and the wrong place can
// be tried apart.
class Rules : public Workshop {
 protected:
  Rules() {
    // With object1 itself this makes three pickups of item 1, just the count that the rule asks
    // for.
    definition.items[0].morePickups = {41, 42};
    views["main1"] += box("object1") + boxes("object", 41, 42) + box("object2");
    views["main2"] += clip("man", 5, box("hit1") + clip("tx", 25)) + clip("door", 5, box("hit2"));
    definition.rules = {{.item = 1,
                         .at = "main2",
                         .target = "man",
                         .sets = hit(1),
                         .hitArea = 1,
                         .count = 3,
                         .consumes = Rule::Consumes::Stack},
                        {.item = 2, .at = "main2", .target = "door", .sets = hit(2), .hitArea = 2}};
    definition.clips = {{"main2", "man", {ItemTarget{.flag = hit(1), .hint = Hint{}}}},
                        {"main2", "door", {ItemTarget{hit(2)}}}};
  }

  // As one touch that starts on the slot and lifts over the target.
  void drag(const std::string& slot, const std::string& target) {
    runtime->pointerDown(finger().locate(slot));
    runtime->pointerUp(finger().locate(target));
  }
};

TEST_F(Rules, FireOnlyForTheRightItemCountAndHitAreaAndOtherwiseHint) {
  play();
  // Item 1 is also tried on the door here, and has to stay in hand for the tap on the man.
  taps({"object1", "object41", "object2", "pos1", "main2", "hit2"});
  tap("hit1");
  EXPECT_TRUE(object("tx").playing()) << "two of three";
  EXPECT_FALSE(canTap("main1"));
  finger().settle();
  EXPECT_EQ(object("tx").frame(), 1);
  EXPECT_TRUE(object("pos1").glow) << "a refused item stays selected";
  taps({"pos2", "hit1"});
  EXPECT_EQ(slots(), (Slots{{1, 2}, {2, 1}}));

  // The third piece completes the count. All three leave together, and item 2 moves up into the
  // first slot.
  taps({"main1", "object42", "main2", "pos1"});
  tap("hit1");
  EXPECT_FALSE(object("tx").playing());
  EXPECT_TRUE(isSet(hit(1)));
  EXPECT_EQ(device.played.back(), "fit");
  EXPECT_FALSE(object("pos1").glow);
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv1":[true,1,2,1])"));
  EXPECT_THAT(savedText(), testing::HasSubstr(R"("inv2":[])"));
}

TEST_F(Rules, ActAsTheFingerLiftsOrAsItTouches) {
  play();
  taps({"object2", "main2"});
  drag("pos1", "hit2");
  EXPECT_TRUE(isSet(hit(2)));

  // The second play() starts the level afresh, so hit 2 is unset again. Lifting over the door now
  // does nothing; it takes a new press there.
  definition.itemUse = ItemUse::TapUsePress;
  play();
  taps({"object2", "main2"});
  drag("pos1", "hit2");
  EXPECT_FALSE(isSet(hit(2)));
  runtime->pointerDown(finger().locate("hit2"));
  EXPECT_TRUE(isSet(hit(2)));
}

TEST_F(Items, AnAssemblyWithNoDelayPlaysOnInTheSameTouch) {
  views["main1"] += box("object1");
  views["zoom1"] += clip("box", 3, "<g data-frames='1'>" + box("hit1") + clip("d1", 20) + "</g>");
  definition.rules = {{1, "zoom1", "box", hit(1)}};
  definition.clips = {{"zoom1", "box", {AssemblyTarget{.sockets = {{"d1", hit(1)}}, .delay = 0}}}};
  play();
  taps({"object1", "zoom1", "pos1"});
  // Checked straight after a single tap with no wait, so the box must have left frame 1 without
  // the socket's 20 frames being played out.
  tap("hit1");
  EXPECT_EQ(object("box").frame(), 2);
}

// Item 2, spent by what item 1 does to the stem, leaves with it.
TEST_F(Items, ARuleWaitsForItsNeedsAndAKeptItemLeavesAfterItsLastUse) {
  definition.items[0].spentBy = {hit(1), hit(2)};
  definition.items[1].spentBy = {hit(2)};
  views["main1"] += boxes("object", 1, 2) + clip("leaf", 5, box("hit1")) + clip("stem", 5, box("hit2"));
  // The rule itself consumes nothing, so item 1 can leave only through its spentBy flags, once
  // both the leaf and the stem are cut.
  const auto cut = [](const std::string& target, int area, Condition needs) {
    return Rule{.item = 1,
                .at = "main1",
                .target = target,
                .sets = hit(area),
                .hitArea = area,
                .consumes = Rule::Consumes::None,
                .needs = std::move(needs)};
  };
  definition.rules = {cut("leaf", 1, {opened(1)}), cut("stem", 2, {})};
  definition.clips = {{"main1", "leaf", {ItemTarget{hit(1)}}}, {"main1", "stem", {ItemTarget{hit(2)}}}};
  play();
  taps({"object1", "object2", "pos1", "hit1"});
  EXPECT_FALSE(isSet(hit(1)));
  EXPECT_TRUE(object("pos1").glow) << "refused, and still selected";
  // Item 1 is still in hand after the refusal, so the next tap on the leaf needs no new selection.
  game().data().set(opened(1));
  taps({"hit1"});
  EXPECT_TRUE(isSet(hit(1)));
  EXPECT_EQ(slots(), (Slots{{1, 1}, {2, 1}}));
  EXPECT_TRUE(object("pos1").glow) << "kept, and still selected";
  taps({"hit2"});
  EXPECT_TRUE(isSet(hit(2)));
  EXPECT_TRUE(slots().empty()) << "its last use spends it";
  EXPECT_FALSE(object("pos1").glow);
}

TEST_F(Items, AnAssemblyFillsInAnyOrderAndRestoresAtEveryPoint) {
  views["main1"] += boxes("object", 1, 2);
  views["zoom1"] +=
      clip("box", 3, "<g data-frames='1'>" + box("hit1") + clip("d1", 20) + clip("d2", 20) + "</g>");
  definition.rules = {{1, "zoom1", "box", hit(1)}, {2, "zoom1", "box", hit(2)}};
  definition.clips = {{"zoom1", "box", {AssemblyTarget{{{"d1", hit(1)}, {"d2", hit(2)}}}}}};
  play();
  // Item 2 goes in first, and the game is resumed with the box half filled.
  taps({"object1", "object2", "zoom1", "pos2", "hit1"});
  resume();
  EXPECT_EQ(object("d1").frame(), 1);
  // A restored socket stands on its last frame at once; its animation is not played again.
  EXPECT_EQ(object("d2").frame(), 20);
  taps({"pos1", "hit1"});
  EXPECT_EQ(object("box").frame(), 3);
  taps({"backbtn"});  // although the box cut the socket's animation short
  tap("zoom1");
  EXPECT_EQ(object("box").frame(), 3);
}

TEST_F(Items, SocketsDrawnOnTheLastFrameShowFilledWhenTheTargetIsShownAgainDone) {
  views["main1"] += boxes("object", 1, 2);
  // The tap area is on frame 1 only, but the sockets are drawn on both frames, so they stay in
  // sight when the box is done.
  views["zoom1"] += clip("box", 2, box("hit1", "data-frames='1'") + clip("d1", 20) + clip("d2", 20));
  definition.rules = {{1, "zoom1", "box", hit(1)}, {2, "zoom1", "box", hit(2)}};
  definition.clips = {
      {"zoom1", "box", {AssemblyTarget{.sockets = {{"d1", hit(1)}, {"d2", hit(2)}}, .last = 2}}}};
  play();
  // The second pos1 is item 2, which moved up when item 1 was used.
  taps({"object1", "object2", "zoom1", "pos1", "hit1", "pos1", "hit1"});
  EXPECT_EQ(object("box").frame(), 2);
  taps({"backbtn", "zoom1"});
  EXPECT_EQ(object("d1").frame(), 20);
  EXPECT_EQ(object("d2").frame(), 20);
  resume();
  EXPECT_EQ(object("box").frame(), 2);
  EXPECT_EQ(object("d1").frame(), 20) << "and so after a restart";
}

}  // namespace
}  // namespace level
