/*
 * Tests what the shell does around a level: loading it, paying for its end, leaving it, and
 * handling music, the back key and the network sign meanwhile. Each test drives the bench with
 * taps, application events and waits, then looks at the clips, the saved values and the device. A
 * repeated start() goes on from what was saved, while startWith() sets the saved values first, and
 * several sums below depend on that difference.
 */
#include "tests/shell/bench.h"

namespace shell {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Host : public Bench {
 protected:
  bool bannerShows() { return root()["levelCompletedPlay"].shown(); }
  // Without letting any time pass.
  void leaveBy(const std::string& button) {
    // The quit question has to be raised by the back key before it can be answered; the other
    // exits are reached through the menu button.
    if (button == "yes_btn") {
      report(AppEvent::BackKey);
    } else {
      tap("Menu_bt");
    }
    tap(button);
  }

  const std::vector<std::string> exits{"levelSelect", "menubt", "yes_btn"};
};

TEST_F(Host, AFinishedLevelPaysOnceWithItsBannerAndTheLastOneNever) {
  start();
  finish(5);
  EXPECT_EQ(main->screen(), "level");
  EXPECT_EQ(main->hostedModule(), nullptr);
  EXPECT_TRUE(bannerShows());
  // Level 5 costs 425 of the first 1000 coins, and its end pays 20, which leaves 595.
  EXPECT_EQ(saved().coinPoint, 1000 - 425 + 20);
  EXPECT_TRUE(canTap("S5")) << "the page is kept";
  finger().settle();
  EXPECT_FALSE(bannerShows());

  start();
  // Level 5 is open and paid by now, so it changes nothing. Level 23 costs 450 and its end pays
  // nothing: 595 - 450 = 145.
  for (const int level : {5, 23}) {
    finish(level);
    EXPECT_FALSE(bannerShows());
  }
  EXPECT_EQ(coins(), 1000 - 425 + 20 - 450);
}

TEST_F(Host, OnceTwentyTwoLevelsAreOpenAnEndCompletesThemAllAndPaysNothing) {
  std::string open = R"("coinPoint": 400)";
  // With level 1 open by default, this makes 21 open levels, one short of the number that
  // completes the game.
  for (int level = 2; level <= 21; ++level) open += ", \"levelopen_" + std::to_string(level) + "\": true";
  startWith(open);
  finish(1);
  EXPECT_FALSE(saved().alllevelCompleted);
  finish(22);
  EXPECT_TRUE(saved().alllevelCompleted);
  // The end of level 1 brings 400 to 420, level 22 costs 400, and its own end adds nothing, so 20
  // remain.
  EXPECT_EQ(coins(), 20);
  EXPECT_FALSE(bannerShows());
}

TEST_F(Host, AnEndIsPaidWhateverComesBeforeTheNextLook) {
  std::vector<std::string> ways = exits;
  ways.insert(ways.end(), {"play again", "a kill"});
  for (const std::string& way : ways) {
    // Sets the saved values anew, so that every way begins at 1000 and can earn the 20 again.
    startWith("");
    enter(1);
    // No time passes between this and the way out, except for the kill, so the end has to be
    // noticed even if the clip has already left that frame.
    gameMc().gotoAndStop("end");
    if (way == "play again") {
      gameMc().gotoAndStop("start");
    } else if (way == "a kill") {
      // Lets the shell look once without moving the clock; the payment must be saved by then to
      // survive the restart.
      wait(0);
      start();
    } else {
      leaveBy(way);
    }
    finger().settle();
    EXPECT_EQ(main->screen(), "level") << way;
    EXPECT_EQ(saved().coinPoint, 1020) << way;
  }
}

TEST_F(Host, TheBannerEndsWhenALevelIsStartedUnderIt) {
  start();
  finish(1);
  tap("S1");
  // Looks before the first wait and then every 100 ms for three seconds, so a banner that returns
  // late is caught too.
  for (int step = 0; step < 30; ++step, wait(100)) ASSERT_FALSE(bannerShows());
}

TEST_F(Host, EveryExitWorksInEveryStateOfTheLoadAndPaysNothing) {
  services = {};
  for (const std::string load : {"pending", "failed", "done"}) {
    for (const std::string& exit : exits) {
      SCOPED_TRACE(load + ' ' + exit);
      missingLevel = load == "failed" ? 1 : 0;
      start();
      tap("S1");
      // Without this wait the load is still pending when the exit is taken.
      if (load != "pending") wait(2000);
      EXPECT_EQ(root()["LoaderAnim"].shown(), load != "done");
      leaveBy(exit);
      finger().settle();
      EXPECT_TRUE(canTap("S1"));
      EXPECT_EQ(main->hostedModule(), nullptr);
      EXPECT_EQ(coins(), 1000);
      EXPECT_THAT(device.looping, IsEmpty());
    }
  }
  EXPECT_THAT(traces.str(), HasSubstr("In IO ErrorEvent Handler"));
}

TEST_F(Host, TheBackKeyQuitsOnlyOutsideALevelAndItsQuestionEndsWithTheLevel) {
  start();
  enter(1);
  report(AppEvent::BackKey);
  EXPECT_FALSE(canTap("gameMc"));
  tap("no_btn");
  EXPECT_TRUE(canTap("gameMc"));
  report(AppEvent::BackKey);
  // The level ends while the question is open, which must take the question away without quitting.
  gameMc().gotoAndStop("end");
  finger().settle();
  EXPECT_FALSE(canTap("yes_btn"));
  EXPECT_FALSE(runtime->application.quitting());

  launch();
  report(AppEvent::BackKey);
  finger().settle();  // a question asked during the intro still stands on the strip
  tap("yes_btn");
  EXPECT_TRUE(runtime->application.quitting());
}

TEST_F(Host, OneLoopOfMusicPlaysWhileThePlayerIsThereAndWantsIt) {
  start();
  enter(1);
  EXPECT_THAT(device.looping, SizeIs(1));
  wait(40'000);
  EXPECT_THAT(device.looping, IsEmpty());
  report(AppEvent::Activate);
  tap("Menu_bt");  // also ends the idleness
  // Activation, the tap and the end of a video can each bring the music back, yet together they
  // must leave one loop.
  ads.send(AdEvent::VideoRewarded, AdKind::RewardedVideo);
  EXPECT_THAT(device.looping, SizeIs(1));

  taps({"mute_mc", "levelSelect"});
  enter(1);
  report(AppEvent::Deactivate);
  report(AppEvent::Activate);
  EXPECT_THAT(device.looping, IsEmpty());
  EXPECT_EQ(root()["optionPanel"]["mute_mc"].frame(), 2);
  taps({"Menu_bt", "mute_mc"});
  EXPECT_THAT(device.looping, SizeIs(1));
}

TEST_F(Host, OnlyTheNewestMonitorMovesTheNoConnectionSign) {
  start();
  EXPECT_FALSE(root()["netcheck"].shown());
  report(AppEvent::NetworkChange);
  device.reportReachable(false);
  EXPECT_TRUE(root()["netcheck"].shown());
  // Compares the whole trace, so a second monitor hearing the same report would show as a repeated
  // status line.
  EXPECT_EQ(traces.str(), "network change\nStatus change. Current status: false\n");
  device.reportReachable(true);
  EXPECT_FALSE(root()["netcheck"].shown());
}

TEST_F(Host, NothingKeepsTheAppAwakeOnTheStripOrBehindALevel) {
  // True if the stage needs no waking for the next five seconds, so a timer or animation left
  // running by a closed panel fails the test.
  const auto sleeps = [this] { return runtime->stage.nextWake() > runtime->stage.clock().now() + 5000; };
  start();
  taps({"earn_bt", "mc2", "mc1", "spinbt", "spinPanel.close_bt", "close_bt", "nextlevel"});
  EXPECT_TRUE(sleeps());
  enter(4);
  EXPECT_TRUE(sleeps());
}

// A level hears every tap on the stage, and goes by the target's name.
TEST_F(Host, NoControlHasANameThatALevelWouldActOn) {
  // A std::function, since the check calls itself for the children. The pattern matches anywhere
  // in a name: "domain" would fail for its "main", while "close_bt" passes.
  const std::function<void(const platform::Drawing&)> check = [&](const platform::Drawing& drawing) {
    EXPECT_THAT(drawing.name, Not(testing::ContainsRegex("backbtn|closeBtn1|zoom|main|object")));
    for (const platform::DrawingPtr& child : drawing.children) check(*child);
  };
  check(*art.load("art/shell/shell.svg"));
  for (const auto& file : std::filesystem::directory_iterator(app::gameFiles() / "art/services")) {
    check(*art.load("art/services/" + file.path().filename().string()));
  }
}

}  // namespace
}  // namespace shell
