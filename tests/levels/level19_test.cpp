// The lake house's rooms show what was done in their close-ups, its lids and doors come to rest inside the
// room, and the phone and the flowerpot answer a tap with a picture of what they want next.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "levels/catalog.h"
#include "tests/levels/continued.h"
#include "tools/playtest/overspill.h"

namespace {

const char* const store = "level19/escape19.json";

using level_tests::frameOf;

void continueAt(playtest::Playthrough& playthrough, const std::string& label, const std::string& keys) {
  level_tests::continueAt(playthrough, 19, store, label, keys);
}

struct DoneInScene {
  std::string scene;
  std::string clip;
  std::string keys;  // what the close-up saved when it was done
};

void PrintTo(const DoneInScene& done, std::ostream* out) {
  *out << done.scene << '.' << done.clip;
}

class Level19Scenes : public testing::TestWithParam<DoneInScene> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level19Scenes, ShowWhatTheirCloseUpsDid) {
  const DoneInScene& done = GetParam();
  {
    playtest::Playthrough playthrough(art);
    continueAt(playthrough, done.scene, "");
    EXPECT_EQ(frameOf(playthrough, done.clip), 1) << "untouched";
  }
  playtest::Playthrough playthrough(art);
  continueAt(playthrough, done.scene, done.keys);
  EXPECT_EQ(frameOf(playthrough, done.clip), 2) << "done";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Level19Scenes,
    testing::Values(DoneInScene{"main1", "chest", R"("obj_hit5": true)"},
                    DoneInScene{"main2", "bricks", R"("open1": true)"},
                    DoneInScene{"main2", "dials", R"("puzzlesolved1": true)"},
                    DoneInScene{"main2", "cupboard", R"("obj_hit10": true)"},
                    DoneInScene{"main3", "crocklid", R"("open2": true)"},
                    DoneInScene{"main3", "meterbat", R"("obj_hit3": true)"},
                    DoneInScene{"main3", "meterbars", R"("obj_hit3": true, "Clue1_saw": true)"},
                    DoneInScene{"main4", "potlid", R"("open4": true)"},
                    DoneInScene{"main4", "potball", R"("open4": true, "obj_hit6": true)"},
                    DoneInScene{"main5", "mirror", R"("obj_hit1": true)"},
                    DoneInScene{"main5", "buttonbox", R"("puzzlesolved2": true)"},
                    DoneInScene{"main5", "pillar", R"("obj_hit8": true)"},
                    DoneInScene{"main6", "jug", R"("obj_taken14": true)"},
                    DoneInScene{"main6", "ironbox", R"("puzzlesolved3": true)"},
                    DoneInScene{"main6", "postbox", R"("puzzlesolved4": true)"}),
    [](const testing::TestParamInfo<DoneInScene>& info) { return info.param.scene + info.param.clip; });

// Lifted lids lie on the floor and opened doors stand beside their cupboards: none rests over the coins
// or under the inventory, where a player would take it for cut off or flung away.
TEST(Level19Rest, EveryMovingThingRestsInsideTheRoom) {
  platform::ArtLibrary art{app::gameFiles()};
  EXPECT_THAT(playtest::overspills(art, levels::byNumber(19)), testing::IsEmpty());
}

// A tap on a target that waits for an item plays the bubble of that item, and only that one.
struct Wish {
  std::string label;
  std::vector<std::string> way;  // from the continued label to the target
  std::string keys;
  std::string tap;
  std::string bubble;
  std::string other;  // a bubble of the same view that stays shut
};

void PrintTo(const Wish& wish, std::ostream* out) {
  *out << wish.tap << " -> " << wish.bubble;
}

class Level19Wishes : public testing::TestWithParam<Wish> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level19Wishes, ATapShowsWhatTheTargetWants) {
  const Wish& wish = GetParam();
  playtest::Playthrough playthrough(art);
  continueAt(playthrough, wish.label, wish.keys);
  playtest::Finger finger = playthrough.finger();
  for (const std::string& step : wish.way) {
    if (step == "slot1")
      finger.touchSlot(1);
    else
      finger.tap(step);
    finger.settle();
  }
  finger.tap(wish.tap);
  playthrough.runtime().advance(200);
  EXPECT_GT(frameOf(playthrough, wish.bubble), 1);
  if (!wish.other.empty()) {
    EXPECT_EQ(frameOf(playthrough, wish.other), 1);
  }
}

const char* const mobile = R"("inv1": [true, 1, 2, 1], "obj_taken2": true)";

INSTANTIATE_TEST_SUITE_P(Targets, Level19Wishes,
                         testing::Values(
                             // The flat phone wants the power bank; the woken one wants the code card.
                             Wish{"main1", {"slot1"}, mobile, "mob.hit1", "tx", "tx1"},
                             Wish{"main1",
                                  {"slot1"},
                                  std::string(mobile) + R"(, "obj_hit11": true, "open6": true)",
                                  "mob.hit1",
                                  "tx1",
                                  "tx"},
                             // The open flowerpot wants the iron ball.
                             Wish{"zoom10", {}, R"("open4": true)", "pot.hit1", "tx", ""}));

}  // namespace
