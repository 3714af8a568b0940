/*
 * Earns and spends coins through the wheel, the shares and the walkthroughs, using fake services
 * whose answers the test sends by hand. Each reward has its own rule for when it pays again, so
 * the tests change the day, restart from the save and compare the coins on screen or on disk. In
 * these tests a tile's frame 2 stands for a reward already taken.
 */
#include "tests/shell/bench.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = platform::Social::Outcome;

class Coins : public Bench {
 protected:
  int face(const std::string& tile) { return root().find(tile)->frame(); }
  // Closes the refusal panel again if it came up, so the test can go on tapping. On a tile that
  // does not refuse, the tap has its full effect.
  bool refuses(const std::string& tile) {
    tap(tile);
    const bool refused = canTap("giftnotget.close_bt");
    if (refused) tap("giftnotget.close_bt");
    return refused;
  }
};

TEST_F(Coins, TheWheelPaysAtItsEndAndTakesNoInputWhileItTurns) {
  start();
  taps({"earn_bt", "mc1"});
  // The places are looked up beforehand so that later clicks land there whether or not the buttons
  // can be tapped at that moment.
  const platform::Point wheel = finger().locate("spinbt");
  const platform::Point close = finger().locate("spinPanel.close_bt");
  finger().click(wheel);
  wait(2000);
  finger().click(wheel);
  finger().click(close);
  EXPECT_TRUE(root()["spinPanel"].shown());
  EXPECT_EQ(coins(), 1000);
  // At 2000 ms the wheel was still turning and the clicks did nothing; by 3100 ms it has paid 25,
  // and the save already holds it.
  wait(1100);
  EXPECT_EQ(saved().coinPoint, 1025);
  EXPECT_EQ(saved().giftDay, 15);

  finger().click(wheel);
  finger().settle();
  finger().click(close);
  EXPECT_EQ(face("mc1"), 2);
  EXPECT_TRUE(refuses("mc1"));
  EXPECT_EQ(root()["purchasepanel"]["totalcoins"].text(), "1025");
}

TEST_F(Coins, TheSpinGoesByTheDayOfTheMonthAlone) {
  // Only equality with the saved day refuses a spin: 31 against 1 is allowed although 1 is
  // smaller. A save without a day refuses on the 1st.
  const struct {
    std::string save;
    int today;
    bool refused;
  } cases[] = {{"", 1, true}, {"", 2, false}, {R"("giftDay": 31)", 1, false}, {R"("giftDay": 5)", 5, true}};
  for (const auto& [save, today, refused] : cases) {
    day = today;
    startWith(save);
    tap("earn_bt");
    EXPECT_EQ(refuses("mc1"), refused) << save << " on " << today;
  }
}

TEST_F(Coins, TheNetworkShareLogsInFirstAndPaysOnlyAFinishedShareOnceADay) {
  start();
  taps({"earn_bt", "bt2", "mc3", "mc4"});
  EXPECT_EQ(social.logins, 1);
  EXPECT_THAT(social.open, IsEmpty());
  for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) {
    tap("mc3");
    social.answerAll(outcome);
  }
  EXPECT_EQ(coins(), 1000);
  // Two shares are open at once and both finish, but only one is paid.
  taps({"mc3", "mc3"});
  social.answerAll(Outcome::Finished);
  wait(0);
  EXPECT_EQ(coins(), 1025);
  EXPECT_EQ(face("mc3"), 2);

  for (const int today : {15, 16, 15}) {
    // The exchange yields the day of the previous pass, so the results are true, false, false. The
    // return to the 15th is not refused, since only the latest day counts and the 16th has come
    // between.
    const bool sameDay = std::exchange(day, today) == today;
    start();
    taps({"earn_bt", "bt2"});
    EXPECT_EQ(refuses("mc3"), sameDay);
  }
}

TEST_F(Coins, TheGenericSharePaysOnceOnAnyReport) {
  social.genericShare = false;
  start();
  taps({"earn_bt", "bt3", "mc10", "mc11", "notsup.close_bt"});
  EXPECT_THAT(social.open, IsEmpty());

  social.genericShare = true;
  taps({"mc11", "mc11"});
  // Even a cancelled share pays here, unlike the network share, and the second answer adds
  // nothing.
  social.answerAll(Outcome::Cancelled);
  EXPECT_EQ(face("mc11"), 1) << "until the panel is opened again";
  EXPECT_TRUE(refuses("mc11"));
  EXPECT_EQ(saved().coinPoint, 1025);
  EXPECT_TRUE(saved().commanShare);
}

TEST_F(Coins, AWalkthroughIsEarnedForBoughtOnceAndKept) {
  startWith(R"("coinPoint": 0, "levelopen_2": true)");
  enter(1);
  taps({"walkthrough_bt", "btnearn"});
  ads.send(AdEvent::VideoRewarded, AdKind::RewardedVideo);
  taps({"purchasepanel.close_bt", "walkthrough_bt"});
  EXPECT_THAT(device.opened, IsEmpty());
  tap("btnok");
  // Starting from no coins, the reward for one video covers the price and leaves nothing over.
  EXPECT_EQ(saved().coinPoint, 0);

  start();
  enter(1);
  taps({"walkthrough_bt", "Menu_bt", "menubt"});
  EXPECT_THAT(device.opened,
              ElementsAre("walkthroughs/level01/index.html", "walkthroughs/level01/index.html"));
  // The purchase holds for level 1 alone; level 2 still offers to earn coins.
  enter(2);
  tap("walkthrough_bt");
  EXPECT_TRUE(canTap("btnearn"));
}

TEST_F(Coins, AWalkthroughCostsNothingIfThereIsNoneOrAllLevelsAreCompleted) {
  settings.set("walkthroughs.1", std::string());
  start();
  enter(1);
  tap("walkthrough_bt");
  EXPECT_FALSE(canTap("btnok"));
  tap("walkpanel.close_bt");

  // Level 2 is opened in the save so that it can be entered. Its walkthrough then opens without a
  // purchase, and the 1000 coins stay.
  startWith(R"("alllevelCompleted": true, "levelopen_2": true)");
  enter(2);
  tap("walkthrough_bt");
  EXPECT_THAT(device.opened, ElementsAre("walkthroughs/level02/index.html"));
  EXPECT_EQ(coins(), 1000);
}

}  // namespace
}  // namespace shell
