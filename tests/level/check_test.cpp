/*
 * Builds small levels with deliberate faults and compares the complaints from check with a full
 * list, in any order, so one complaint too many fails a test just as a missing one does. A test
 * first changes the fixture's views and definition, then calls writeArt, and only then runs check
 * on the art and the definition together. Items are cut down or cleared in the tests so that
 * unplaced ones add no complaints beyond those expected.
 */
#include "level/check.h"

#include "tests/level/workshop.h"

namespace level {
namespace {

using Check = Workshop;

TEST_F(Check, NamesEachFaultByLevelViewAndName) {
  // Of the two items left, main1 places object1 below, so only Item 2 is reported as having no
  // view.
  definition.items.resize(2);
  // This view earns two complaints: its clue flag is not declared, and no part of the art is named
  // main3 to lead to it.
  definition.views.push_back({"main3", "", {clue(9)}});
  views["main3"] = "";
  // The drawer has 4 frames where 5 are wanted, and its mc lies on frame 2 only, so it is missing
  // on frame 1. The part tiny is 80 x 80 before its scale of .5, which leaves 40 x 40, under the
  // least size of 44.
  views["main1"] += box("object1") + box("zoom7") + clip("drawer", 4, box("mc", "data-frames='2'")) +
                    "<g data-name='tiny' data-hit='0 300 80 80' transform='scale(.5)'/>"
                    "<g data-name='aside' data-hit='690 300 50 50'/>";
  // Both dials have 4 faces. The targets below are 4 and 5, so N1 just suffices and N2 falls one
  // short.
  views["zoom1"] += clip("lock", 5, boxes("N", 1, 2, "data-length='4'"));
  // This rule sets hit(1) at the drawer, but the drawer's only stage waits for opened(1), so the
  // use of the item would lead nowhere.
  definition.rules = {{1, "main1", "drawer", hit(1)}};
  definition.clips = {{"main1", "drawer", {Drawer{opened(1)}}},
                      {"main2", "ghost", {Decor{}}},
                      {"zoom1", "lock", {Puzzle{.kind = CycleLock{{4, 5}}, .needs = {}, .sets = solved(1)}}}};
  writeArt();
  EXPECT_THAT(
      check(art, definition),
      testing::UnorderedElementsAre(
          "level 90, main3: Clue9_saw is not declared", "level 90, main3: nothing leads here",
          "level 90, main1, zoom7: leads to zoom7, which is no view",
          "level 90, main1, tiny: is smaller than 44 x 44",
          "level 90, main1, aside: lies under the play screen's controls or off the stage",
          "level 90, main1, drawer: must have 5 frames",
          "level 90, main1, drawer: lacks its part mc on frame 1",
          "level 90, main1, drawer: no stage waits for obj_hit1",
          "level 90, main2, ghost: the art has no ghost", "level 90, zoom1, lock: N2 has fewer than 5 faces",
          "level 90, items, Item 2: no view has object2"));
}

TEST_F(Check, NamesWhatTheLaterBoardsAndPanelsLack) {
  definition.items.clear();
  // A box without data-length has a single face, which is why all nine dots of the phone are
  // reported. The tiles stop at N2 and M2 though three pairs need a third of both, and the spot
  // has 6 frames for 7 pages and neither of its arrows.
  views["zoom1"] += clip("phone", 5, boxes("N", 11, 13) + boxes("N", 21, 23) + boxes("N", 31, 33)) +
                    clip("tiles", 5, boxes("N", 1, 2, "data-length='2'") + boxes("M", 1, 2)) +
                    clip("row", 5, boxes("N", 1, 3, "data-length='3'")) +
                    clip("spot", 6, box("p1") + boxes("p", 2, 5)) +
                    clip("holder", 1, "<rect width='9' height='9'/>") +
                    clip("dials", 5, boxes("N", 1, 1) + boxes("M", 1, 1));
  // The swipe from N11 to N13 passes over N12. The row's targets 1, 1, 3 use tile 1 twice and tile
  // 2 not at all, so no run of swaps could reach them. The dials give the same letter to steps and
  // taps, which may not both be named; N1 draws no complaint, as its target is 1.
  definition.clips = {
      {"zoom1",
       "phone",
       {Puzzle{.kind = SwipePattern{.answer = {"N11", "N13"}}, .needs = {}, .sets = solved(1)}}},
      {"zoom1", "tiles", {Puzzle{.kind = PairMatch{.pairs = 3}, .needs = {}, .sets = solved(2)}}},
      {"zoom1",
       "row",
       {Puzzle{.kind = AdjacentSwap{.adj = {{2}, {1, 3}, {2}}, .targets = {1, 1, 3}},
               .needs = {},
               .sets = solved(3)}}},
      {"zoom1", "spot", {PagedPromo{}}},
      {"zoom1", "holder", {PickupHolder{}}},
      {"zoom1",
       "dials",
       {Puzzle{
           .kind = CycleLock{.targets = {1}, .steps = "M", .taps = "M"}, .needs = {}, .sets = opened(1)}}}};
  writeArt();
  EXPECT_THAT(check(art, definition),
              testing::UnorderedElementsAre(
                  "level 90, zoom1, phone: N11 has fewer than 2 faces",
                  "level 90, zoom1, phone: N12 has fewer than 2 faces",
                  "level 90, zoom1, phone: N13 has fewer than 2 faces",
                  "level 90, zoom1, phone: N21 has fewer than 2 faces",
                  "level 90, zoom1, phone: N22 has fewer than 2 faces",
                  "level 90, zoom1, phone: N23 has fewer than 2 faces",
                  "level 90, zoom1, phone: N31 has fewer than 2 faces",
                  "level 90, zoom1, phone: N32 has fewer than 2 faces",
                  "level 90, zoom1, phone: N33 has fewer than 2 faces",
                  "level 90, zoom1, phone: has an answer that jumps from N11 to N13",
                  "level 90, zoom1, tiles: lacks its part N3 on frame 1",
                  "level 90, zoom1, tiles: lacks its part M3 on frame 1",
                  "level 90, zoom1, row: has an answer that is not an arrangement of its tiles",
                  "level 90, zoom1, spot: has fewer frames than its 7 pages",
                  "level 90, zoom1, spot: the art has no fwd", "level 90, zoom1, spot: the art has no bwd",
                  "level 90, zoom1, holder: holds no pickup",
                  "level 90, zoom1, dials: names both the dials and the knobs",
                  "level 90, zoom1, dials: M1 has fewer than 2 faces"));
}

TEST_F(Check, NamesWhatTheSharedLocksCountersAndHintsLack) {
  definition.items.resize(1);
  // Only mcfrm is declared, so the box, which reads pos, names no shared value, and the dial,
  // which turns mcfrm, is left without a box that reads it.
  definition.shared = {Shared<int>{"mcfrm", 1}};
  // The dial's 7 faces are one too many, as this kind wants exactly 6. The doll's N parts have 3
  // faces but need 4, one more than the 3 values they can be given. The flow has three buttons for
  // two counts, and the pipe has the hint area hit1 but not hit.
  views["zoom1"] += box("object1") + clip("dial", 1, box("mc", "data-length='7'")) +
                    clip("box", 8, box("mc")) +
                    clip("doll", 5, boxes("N", 1, 2, "data-length='3'") + boxes("M", 1, 3)) +
                    clip("flow", 5, boxes("N", 1, 3)) + clip("pipe", 5, box("hit1") + clip("tx", 25));
  // The pipe's ItemTarget waits for this same flag, so the rule itself draws no complaint here.
  definition.rules = {{1, "zoom1", "pipe", hit(1)}};
  definition.clips = {
      {"zoom1",
       "dial",
       {SharedComboLock{.part = SharedComboLock::Part::Dial,
                        .positions = {"mcfrm"},
                        .combination = {6},
                        .flag = opened(1)}}},
      {"zoom1",
       "box",
       {SharedComboLock{
           .part = SharedComboLock::Part::Box, .positions = {"pos"}, .combination = {6}, .flag = opened(1)}}},
      {"zoom1",
       "doll",
       {Puzzle{.kind = PickAssign{.targets = {3, 3}, .values = 3}, .needs = {}, .sets = solved(1)}}},
      {"zoom1", "flow", {Puzzle{.kind = PressCounter{{1, 2}}, .needs = {}, .sets = solved(2)}}},
      {"zoom1", "pipe", {ItemTarget{.flag = hit(1), .hint = Hint{.areas = {"hit1", "hit"}}}}}};
  writeArt();
  EXPECT_THAT(check(art, definition),
              testing::UnorderedElementsAre("level 90, zoom1, dial: serves no box",
                                            "level 90, zoom1, dial: mc must have exactly 6 frames",
                                            "level 90, zoom1, box: pos is no shared value",
                                            "level 90, zoom1, doll: gives a value twice",
                                            "level 90, zoom1, doll: N1 has fewer than 4 faces",
                                            "level 90, zoom1, doll: N2 has fewer than 4 faces",
                                            "level 90, zoom1, flow: has more buttons than counts",
                                            "level 90, zoom1, pipe: lacks its part hit on frame 1"));
}

// A bank's dials need faces for the most that a box wants of them; a lever wants a handle and its stops in
// order, and like the bank it must serve a box.
TEST_F(Check, NamesWhatTheBanksAndLeversOfBoxesLack) {
  definition.items.resize(1);
  definition.shared = {Shared<int>{"d1", 1}, Shared<int>{"d2", 1}, Shared<int>{"stop", 0}};
  // The chest below wants 2 of d1 and 4 of d2, so with 3 faces on both dials only mc2 falls short.
  // The rod has no mc to pull.
  views["zoom1"] += box("object1") + clip("bank", 1, boxes("mc", 1, 2, "data-length='3'")) +
                    clip("rod", 9, box("hit1")) + clip("stray", 5, box("hit1") + box("mc")) +
                    clip("chest", 3, box("mc"));
  definition.rules = {{1, "zoom1", "rod", hit(1)}, {1, "zoom1", "stray", hit(2)}};
  using Lock = SharedComboLock;
  // The rod's stops 8, 6 run backwards, and its frame count is reckoned from the last one listed:
  // 6 and one more to return on make 7, not the 9 it has. The stray's frames are right by the same
  // sum, 4 and 1 making 5, but its value lever is neither declared nor read by a box.
  definition.clips = {
      {"zoom1", "bank", {Lock{.part = Lock::Part::Dial, .positions = {"d1", "d2"}}}},
      {"zoom1",
       "rod",
       {Lock{.part = Lock::Part::Lever, .positions = {"stop"}, .flag = hit(1), .last = 4, .stops = {8, 6}}}},
      {"zoom1",
       "stray",
       {Lock{.part = Lock::Part::Lever, .positions = {"lever"}, .flag = hit(2), .last = 2, .stops = {4}}}},
      {"zoom1",
       "chest",
       {Lock{.part = Lock::Part::Box,
             .positions = {"d1", "d2", "stop"},
             .combination = {2, 4, 6},
             .flag = opened(1),
             .last = 3}}}};
  writeArt();
  EXPECT_THAT(check(art, definition),
              testing::UnorderedElementsAre("level 90, zoom1, bank: mc2 has fewer than 4 faces",
                                            "level 90, zoom1, rod: must have 7 frames",
                                            "level 90, zoom1, rod: has no handle mc",
                                            "level 90, zoom1, rod: wants stops past its resting frame, each "
                                            "after the one before",
                                            "level 90, zoom1, stray: lever is no shared value",
                                            "level 90, zoom1, stray: serves no box"));
}

// A lit lamp for each step of the code, and a count with a face for each press up to its target.
TEST_F(Check, NamesTheLampsAndCountsThatButtonsLack) {
  definition.items.clear();
  // Lamps go by the steps of the code, not by the buttons: 1, 2, 1 has three steps, so l3 is
  // missing although there are only two buttons. A count also needs a face for no presses, so a
  // target of 1 takes 2 faces and a target of 2 takes 3, one more than c2 has.
  views["zoom1"] += clip("order", 5, boxes("N", 1, 2) + clip("l1", 2) + clip("l2", 2)) +
                    clip("tally", 5, boxes("N", 1, 2) + clip("c1", 2) + clip("c2", 2));
  definition.clips = {
      {"zoom1",
       "order",
       {Puzzle{.kind = SequenceLock{.buttons = 2, .code = {1, 2, 1}, .lamps = PressLamps{"l"}},
               .needs = {},
               .sets = solved(1)}}},
      {"zoom1", "tally", {Puzzle{.kind = PressCounter{{1, 2}}, .needs = {}, .sets = solved(2)}}}};
  writeArt();
  EXPECT_THAT(check(art, definition),
              testing::UnorderedElementsAre("level 90, zoom1, order: lacks its part l3 on frame 1",
                                            "level 90, zoom1, tally: c2 has fewer than 3 faces"));
}

// A panel's pickup is placed, and an item that only a find shows needs none.
TEST_F(Check, CountsAPanelsPickupsAndAFindsPictureAsPlaced) {
  // Item 1 is shown only as the nest's picture and Item 2 lies in the panel, so just Item 3 is
  // left unplaced.
  definition.items.resize(3);
  // With one find to count, n needs faces for 0 and 1; b has both, n only the first.
  views["counter"] =
      clip("bug", 2, clip("b", 2) + clip("n", 1) + "<g data-frames='2'>" + box("object2") + "</g>");
  views["main1"] += clip("nest", 1, box("pt1")) + clip("den", 1, box("pt1"));
  // The panel is called eggs while its art is the view counter, and complaints use the panel's
  // name.
  definition.pages.panels = {{"eggs", "levels/level90/counter.svg"}};
  // The den's picture 40 lies beyond the three items.
  definition.clips = {{"eggs", "bug", {CollectCounter{.finds = {taken(31)}}}},
                      {"main1", "nest", {Collectible{.finds = {taken(31)}, .picture = 1}}},
                      {"main1", "den", {Collectible{.finds = {taken(31)}, .picture = 40}}}};
  writeArt();
  EXPECT_THAT(check(art, definition),
              testing::UnorderedElementsAre("level 90, eggs, bug: n has fewer than 2 faces",
                                            "level 90, main1, den: shows the unknown item 40",
                                            "level 90, items, Item 3: no view has object3"));
}

}  // namespace
}  // namespace level
