#include "level/check.h"

#include "tests/level/workshop.h"

namespace level {
namespace {

using Check = Workshop;

TEST_F(Check, NamesEachFaultByLevelViewAndName) {
  definition.items.resize(2);
  definition.views.push_back({"main3", "", {clue(9)}});
  views["main3"] = "";
  views["main1"] += box("object1") + box("zoom7") + clip("drawer", 4, box("mc", "data-frames='2'")) +
                    "<g data-name='tiny' data-hit='0 300 80 80' transform='scale(.5)'/>"
                    "<g data-name='aside' data-hit='690 300 50 50'/>";
  views["zoom1"] += clip("lock", 5, boxes("N", 1, 2, "data-length='4'"));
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

}  // namespace
}  // namespace level
