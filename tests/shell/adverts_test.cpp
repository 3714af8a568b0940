/*
 * Plays the shell against a fake advertising service and checks when an interstitial is asked for
 * and when the cover that blocks input goes away. Tapping a level puts the cover up and the
 * request follows 300 ms later; after that, events sent by the test decide.
 */
#include "tests/shell/bench.h"

namespace shell {
namespace {

class Advertisements : public Bench {
 protected:
  bool covered() { return canTap("adblock"); }
};

TEST_F(Advertisements, TheCoverStaysUntilAnEventThatLiftsIt) {
  // The last member tells whether the event lifts the cover. Banner and video events must not,
  // even when the same event would do so for an interstitial.
  const std::tuple<AdEvent, AdKind, bool> cases[] = {
      {AdEvent::Received, AdKind::Banner, false},
      {AdEvent::VideoClosed, AdKind::RewardedVideo, false},
      {AdEvent::FailedToReceive, AdKind::Banner, true},
      {AdEvent::Received, AdKind::Interstitial, true},
      {AdEvent::ScreenPresented, AdKind::Interstitial, true},
      {AdEvent::ScreenDismissed, AdKind::Interstitial, true},
      {AdEvent::LeftApplication, AdKind::Interstitial, true},
  };
  for (const auto& [event, kind, lifts] : cases) {
    ads.interstitials = 0;
    start();
    tap("S1");
    wait(299);
    EXPECT_EQ(ads.interstitials, 0);
    wait(1);
    EXPECT_EQ(ads.interstitials, 1);
    ASSERT_TRUE(covered());
    ads.send(event, kind);
    EXPECT_EQ(covered(), !lifts) << static_cast<int>(event);
  }
}

TEST_F(Advertisements, TheCoverIsLiftedWheneverNoEventWillCome) {
  // Each mishap falls within the 300 ms before the request. The broken service has to come last,
  // because nothing resets that flag between the cases.
  const Callback mishaps[] = {[this] { report(AppEvent::Deactivate); },
                              [this] {
                                report(AppEvent::BackKey);
                                tap("yes_btn");
                              },
                              [this] { ads.broken = true; }};
  for (const Callback& mishap : mishaps) {
    start();
    tap("S1");
    mishap();
    wait(300);
    EXPECT_FALSE(covered());
    EXPECT_EQ(ads.interstitials, 0);
  }
}

TEST_F(Advertisements, TheHoldStopsInterstitialsButNotTheBannerOrAVideoThatIsAskedFor) {
  start();
  wait(240'000);
  EXPECT_EQ(ads.refreshes, 2);
  tap("earn_bt");
  report(AppEvent::Deactivate);
  taps({"mc2", "close_bt"});
  EXPECT_EQ(ads.videos, 1);
  EXPECT_EQ(coins(), 1000) << "only the reward pays";

  report(AppEvent::Deactivate);
  // With the hold on, the cover does not even appear for the 300 ms before a request would be due.
  tap("S1");
  EXPECT_FALSE(covered());
  wait(300);
  EXPECT_EQ(ads.interstitials, 0);
}

}  // namespace
}  // namespace shell
