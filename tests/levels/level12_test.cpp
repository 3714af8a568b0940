// The dark house: lids that take an item once open must not play on at a second tap without the item; the
// attic's arrows answer where they are drawn; the parlour shows what was opened there after a restart.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

// A game continued at `label`, with these flags already stored.
void continueAt(playtest::Playthrough& playthrough, const std::string& label, const std::string& flags = "") {
  playthrough.memory.files["level12/escape12.json"] =
      R"({"saved": "saved", )" + flags + R"("currentlabel": ")" + label + R"("})";
  playthrough.start();
  playtest::enterLevel(playthrough, 12);
  playthrough.finger().taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), label);
}

struct SecondTap {
  std::string label;  // where a continued game resumes
  std::string clip;   // the lid, opened by its handle "mc"
};

void PrintTo(const SecondTap& lid, std::ostream* out) {
  *out << lid.clip;
}

class Level12SecondTap : public testing::TestWithParam<SecondTap> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level12SecondTap, WaitsForTheItem) {
  const SecondTap& lid = GetParam();
  playtest::Playthrough playthrough(art);
  ASSERT_NO_FATAL_FAILURE(continueAt(playthrough, lid.label));
  playtest::Finger finger = playthrough.finger();

  const platform::Point handle = finger.locate(lid.clip + ".mc");
  finger.click(handle);
  finger.settle();
  finger.click(handle);
  finger.settle();
  // Wherever the open picture still shows the handle.
  if (finger.canTap(lid.clip + ".mc")) finger.taps({lid.clip + ".mc"});

  EXPECT_EQ(playthrough.state("label"), lid.label);
  EXPECT_TRUE(finger.canTap(lid.clip + ".hit1"));
  // Neither the mat's Diamond, nor the book's clue, nor the end.
  EXPECT_THAT(finger.tappable(), testing::Not(testing::Contains("object36")));
  const std::string& store = playthrough.memory.files["level12/escape12.json"];
  EXPECT_THAT(store, testing::Not(testing::HasSubstr("obj_hit")));
  EXPECT_THAT(store, testing::Not(testing::HasSubstr("Clue5_saw")));
}

INSTANTIATE_TEST_SUITE_P(Lids, Level12SecondTap,
                         testing::Values(SecondTap{"zoom5", "wood"}, SecondTap{"main4", "mat"},
                                         SecondTap{"zoom6", "book"}));

struct DrawnArrow {
  std::string scene;
  platform::Point where;  // on the arrow's roundel as drawn
  std::string leadsTo;
};

void PrintTo(const DrawnArrow& arrow, std::ostream* out) {
  *out << arrow.scene << " (" << arrow.where.x << ", " << arrow.where.y << ")";
}

class Level12Arrows : public testing::TestWithParam<DrawnArrow> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level12Arrows, AnswerWhereTheyAreDrawn) {
  const DrawnArrow& arrow = GetParam();
  playtest::Playthrough playthrough(art);
  ASSERT_NO_FATAL_FAILURE(continueAt(playthrough, arrow.scene));
  playtest::Finger finger = playthrough.finger();
  finger.click(arrow.where);
  finger.settle();
  EXPECT_EQ(playthrough.state("label"), arrow.leadsTo);
}

// The centre and the edges of the stair's up-arrow and of the attic's arrow to the box room.
INSTANTIATE_TEST_SUITE_P(
    Attic, Level12Arrows,
    testing::Values(DrawnArrow{"main8", {430, 170}, "main9"}, DrawnArrow{"main8", {430, 147}, "main9"},
                    DrawnArrow{"main8", {450, 170}, "main9"}, DrawnArrow{"main9", {600, 375}, "main10"},
                    DrawnArrow{"main9", {620, 375}, "main10"}, DrawnArrow{"main9", {600, 395}, "main10"}));

TEST(Level12Parlour, ShowsTheBoxAndTheBookAsTheyWereLeft) {
  platform::ArtLibrary art{app::gameFiles()};
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "shut");
    playtest::Playthrough playthrough(art);
    ASSERT_NO_FATAL_FAILURE(
        continueAt(playthrough, "main2", opened ? R"("open5": true, "open6": true, )" : ""));
    const platform::Clip& root = playthrough.runtime().stage.root();
    for (const char* picture : {"woodbox", "lectern"}) {
      const platform::Clip* clip = root.find(picture);
      ASSERT_NE(clip, nullptr) << picture;
      EXPECT_EQ(clip->frame(), opened ? 2 : 1) << picture;
    }
  }
}

}  // namespace
