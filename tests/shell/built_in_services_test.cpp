/*
 * Plays the whole game with the services it carries itself, where the video, login, share and
 * interstitial are clips that a finger can tap. The tests go through the coins panel, then check
 * the coins, the clipboard and what is on the stage.
 */
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/playthrough.h"

namespace {

using testing::HasSubstr;

// The whole game, as it is shipped.
class BuiltInServices : public testing::Test {
 protected:
  void openCoinsPanel() {
    playthrough.start();
    playthrough.finger().settle();
    taps({"earn_bt"});
  }
  void taps(const std::vector<std::string>& paths) { playthrough.finger().taps(paths); }
  double coins() { return playthrough.game().coins(); }
  // Null while no banner is on the stage.
  const platform::Clip* banner() { return playthrough.runtime().stage.root().find("banner"); }

  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

TEST_F(BuiltInServices, TheVideoPaysEachTimeThatItIsWatchedToTheEnd) {
  openCoinsPanel();
  playthrough.finger().tap("mc2");
  playthrough.runtime().advance(2900);
  // Skipping at 2900 ms, before the end, pays nothing; only the videos watched afterwards add to
  // the 1000 coins.
  taps({"skip"});
  EXPECT_EQ(coins(), 1000);
  taps({"mc2", "mc2"});
  EXPECT_EQ(coins(), 1050);
}

TEST_F(BuiltInServices, ASharedNoteGoesToTheClipboardAndTheLoginIsKept) {
  openCoinsPanel();
  taps({"bt2", "mc3", "login.cancel", "mc3", "login.accept", "mc3", "share.cancel"});
  EXPECT_EQ(playthrough.device.clipboard, "");
  EXPECT_EQ(coins(), 1000);

  // Starts the game a second time. The taps that follow go from the tile straight to the share,
  // with no login between, so the login accepted in the first run must have been kept.
  openCoinsPanel();
  taps({"bt2", "mc3", "share.accept"});
  EXPECT_THAT(playthrough.device.clipboard, HasSubstr("Brindlecove\nCongrats...If you feel excited"));
  taps({"bt3", "mc11", "share.accept"});
  EXPECT_EQ(playthrough.device.clipboard,
            "Brindlecove Intersting Game\nhttps://store.example.com/apps/com.example.brindlecove");
  EXPECT_EQ(coins(), 1050);
}

TEST_F(BuiltInServices, TheCardBeforeALevelYieldsToOneTapOrToTheBackKey) {
  openCoinsPanel();
  EXPECT_NE(banner(), nullptr);
  taps({"close_bt", "S1", "interstitial", "Menu_bt", "levelSelect", "S1"});
  // The first card was tapped away. This one is left standing and keeps the level's menu button
  // out of reach until the back key is reported.
  EXPECT_FALSE(playthrough.finger().canTap("Menu_bt"));
  playthrough.runtime().report(platform::Application::Event::BackKey);
  taps({"yes_btn"});
  EXPECT_EQ(playthrough.game().screen(), "level");
}

TEST_F(BuiltInServices, SwitchedOffTheyShowNothingAndPayNothing) {
  playthrough.options.services = false;
  openCoinsPanel();
  taps({"mc2", "bt2", "mc3", "mc4", "bt3", "mc11", "close_bt"});
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(banner(), nullptr);
  taps({"S1"});
  // The level can be used right after the tap on its tile, with no card to dismiss first.
  EXPECT_TRUE(playthrough.finger().canTap("Menu_bt"));
}

}  // namespace
