/*
 * Tests the strip of level tiles: the intro before it, the balance and locks read from storage,
 * buying a level, and sliding between pages. A tile's frame tells its state, 2 for open and 1 for
 * locked. Tests that restart with start() rely on the earlier purchase or balance being kept.
 */
#include <numeric>

#include "tests/shell/bench.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Strip : public Bench {
 protected:
  Clip& tile(int level) { return *root().find(tileOf(level)); }
};

TEST_F(Strip, AFirstStartShowsTheIntroAndThenOneOpenLevelInSilence) {
  launch();
  wait(3400);
  EXPECT_EQ(main->screen(), "");
  // The intro gives way to the strip between 3.4 and 3.6 seconds after launch.
  wait(200);
  ASSERT_EQ(main->screen(), "level");
  EXPECT_EQ(root()["totalcoins"].text(), "1000");
  EXPECT_EQ(tile(1).frame(), 2);
  int prices = 0;
  // Starts at 2 because level 1 is open from the beginning; one sum checks all the prices.
  for (int level = 2; level <= levelCount; ++level) prices += std::stoi(tile(level)["txt_mc"]["txt"].text());
  EXPECT_EQ(prices, 9910);
  EXPECT_FALSE(saved().isFacebookAvaiable);
  EXPECT_THAT(device.played, IsEmpty());
}

TEST_F(Strip, AStoredValueThatCannotBeUsedTakesItsDefaultAndLeavesTheOthers) {
  // The first of each pair is spliced into the JSON as it stands, so the inner quotes make "many"
  // a string, unlike null or true.
  const std::pair<std::string, std::string> balances[] = {
      {"725", "725"},   {"0", "0"},       {"-1", "1000"},          {"\"many\"", "1000"},
      {"null", "1000"}, {"true", "1000"}, {"12345678", "12345678"}};
  for (const auto& [stored, shown] : balances) {
    startWith(R"("levelopen_1": 0, "levelopen_2": "yes", "levelopen_5": true, "coinPoint": )" + stored);
    EXPECT_EQ(root()["totalcoins"].text(), shown) << stored;
    // The 0 and the "yes" are not booleans, so level 1 falls back to open and level 2 to locked,
    // while level 5 keeps its stored true.
    EXPECT_THAT((std::vector{tile(1).frame(), tile(2).frame(), tile(5).frame()}), ElementsAre(2, 1, 2));
  }
}

TEST_F(Strip, ALockedTileIsPaidForOnceAndOnlyIfTheBalanceCoversIt) {
  startWith(R"("coinPoint": 249)");
  taps({"S2"});
  EXPECT_TRUE(canTap("mc1"));
  EXPECT_FALSE(canTap("S1")) << "the panel swallows what it covers";
  EXPECT_EQ(saved().coinPoint, 249);
  EXPECT_FALSE(saved().levelopen[2]);

  startWith(R"("coinPoint": 250)");
  // Only the press, with no release or wait: the price of 250 must be taken and saved at once.
  runtime->pointerDown(finger().locate("S2"));
  EXPECT_EQ(main->screen(), "game");
  EXPECT_EQ(saved().coinPoint, 0);
  EXPECT_TRUE(saved().levelopen[2]);

  start();
  enter(2);
  EXPECT_THAT(loads, ElementsAre(2));
  EXPECT_EQ(coins(), 0);
}

TEST_F(Strip, EveryTileIsOnOnePageAndTheArrowsRestWhileItSlides) {
  start();
  EXPECT_FALSE(canTap("prevlevel"));
  std::vector<int> seen;
  for (int page = 1; page <= 8; ++page) {
    for (int level = 1; level <= levelCount; ++level) {
      if (canTap(tileOf(level))) seen.push_back(level);
    }
    if (page == 8) break;
    tap("nextlevel");
    wait(400);
    // This tap comes while the page still slides and must be ignored, or a page would be skipped
    // and its tiles missing from the list.
    taps({"nextlevel"});
  }
  std::vector<int> all(levelCount);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(seen, all);
  EXPECT_FALSE(canTap("nextlevel"));
}

TEST_F(Strip, ATileTappedDuringASlideLeavesPageAndPositionInStep) {
  start();
  tap("nextlevel");
  wait(100);
  enter(3);
  taps({"Menu_bt", "levelSelect"});
  // The resting place of the second page, though the slide was cut short after 100 ms.
  EXPECT_EQ(root()["dragger"]["dragger"].position().x, -604);
  taps({"prevlevel"});
  EXPECT_TRUE(canTap("S1"));
  EXPECT_FALSE(canTap("prevlevel"));
}

}  // namespace
}  // namespace shell
