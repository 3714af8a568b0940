// What must hold of each level. A new level is covered by having its folder.
#include <gmock/gmock.h>

#include <fstream>

#include "app/game_files.h"
#include "level/check.h"
#include "levels/catalog.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/script.h"
#include "tools/playtest/soak.h"

namespace {

// The parameter is a level's number. GoogleTest builds a fresh fixture for each test, so no loaded
// art carries over from one test to the next.
class EveryLevel : public testing::TestWithParam<int> {
 protected:
  const level::Definition definition = levels::byNumber(GetParam());
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(EveryLevel, HasNoFaults) {
  EXPECT_THAT(level::check(art, definition), testing::IsEmpty());
}

// A win must also leave the level's store as an empty JSON object, so no saved key outlives the
// finished game.
TEST_P(EveryLevel, IsWonByItsSolution) {
  std::ifstream solution(app::gameFiles() / "levels" / definition.folder() / "solution.txt");
  ASSERT_TRUE(solution);
  playtest::Playthrough playthrough(art);
  playthrough.start();
  playtest::runScript(playthrough, solution, std::cout);
  EXPECT_THAT(playthrough.traces.str(), testing::HasSubstr("level is Completed"));
  EXPECT_EQ(playthrough.memory.files[definition.folder() + '/' + definition.store + ".json"], "{}\n");
}

// The seeds are fixed, so a failure repeats, and its message gives the command that replays that
// seed alone.
TEST_P(EveryLevel, IsWonAfterRestlessPlay) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    EXPECT_EQ(playtest::soak(art, definition, seed).failure, "")
        << "playtest soak " << GetParam() << " --runs 1 --seed " << seed;
  }
}

// The pointer is weak so that the test itself does not keep the drawing alive.
TEST_P(EveryLevel, LetsGoOfAllItReadOnceItIsLeft) {
  playtest::Playthrough playthrough(art);
  playthrough.start();
  playtest::enterLevel(playthrough, GetParam());
  // The frame of a view, and the view's art file in it.
  const std::weak_ptr<const platform::Drawing> view =
      playthrough.runtime().stage.expected().back()->children.at(0);
  // Were it already expired here, the last check would pass without proving anything.
  ASSERT_FALSE(view.expired());
  playthrough.finger().taps({"Menu_bt", "levelSelect"});
  EXPECT_TRUE(view.expired());
}

std::vector<int> numbers() {
  std::vector<int> all;
  for (const level::Definition& definition : levels::all()) all.push_back(definition.number);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::ValuesIn(numbers()), testing::PrintToStringParamName());
// Without this, an empty catalog would itself be reported as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);

}  // namespace
