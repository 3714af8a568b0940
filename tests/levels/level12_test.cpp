// The dark house's lids that take an item once open: a second tap where the handle was must not play them
// on without the item.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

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
  playthrough.memory.files["level12/escape12.json"] =
      R"({"saved": "saved", "currentlabel": ")" + lid.label + R"("})";
  playthrough.start();
  playtest::enterLevel(playthrough, 12);
  playtest::Finger finger = playthrough.finger();
  finger.taps({"continue_btn"});
  ASSERT_EQ(playthrough.state("label"), lid.label);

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

}  // namespace
