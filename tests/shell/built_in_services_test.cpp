#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/session.h"

namespace {

using testing::HasSubstr;

// The whole game, as it is shipped.
class BuiltInServices : public testing::Test {
 protected:
  void openCoinsPanel() {
    session.start();
    session.finger().settle();
    taps({"earn_bt"});
  }
  void taps(const std::vector<std::string>& paths) { session.finger().taps(paths); }
  double coins() { return session.game().coins(); }
  const platform::Clip* banner() { return session.runtime().stage.root().find("banner"); }

  platform::ArtLibrary art{app::gameFiles()};
  playtest::Session session{art};
};

TEST_F(BuiltInServices, TheVideoPaysEachTimeThatItIsWatchedToTheEnd) {
  openCoinsPanel();
  session.finger().tap("mc2");
  session.runtime().advance(2900);
  taps({"skip"});
  EXPECT_EQ(coins(), 1000);
  taps({"mc2", "mc2"});
  EXPECT_EQ(coins(), 1050);
}

TEST_F(BuiltInServices, ASharedNoteGoesToTheClipboardAndTheLoginIsKept) {
  openCoinsPanel();
  taps({"bt2", "mc3", "login.cancel", "mc3", "login.accept", "mc3", "share.cancel"});
  EXPECT_EQ(session.device.clipboard, "");
  EXPECT_EQ(coins(), 1000);

  openCoinsPanel();
  taps({"bt2", "mc3", "share.accept"});
  EXPECT_THAT(session.device.clipboard, HasSubstr("Brindlecove\nCongrats...If you feel excited"));
  taps({"bt3", "mc11", "share.accept"});
  EXPECT_EQ(session.device.clipboard,
            "Brindlecove Intersting Game\nhttps://store.example.com/apps/com.example.brindlecove");
  EXPECT_EQ(coins(), 1050);
}

TEST_F(BuiltInServices, TheCardBeforeALevelYieldsToOneTapOrToTheBackKey) {
  openCoinsPanel();
  EXPECT_NE(banner(), nullptr);
  taps({"close_bt", "S1", "interstitial", "Menu_bt", "levelSelect", "S1"});
  EXPECT_FALSE(session.finger().canTap("Menu_bt"));
  session.runtime().report(platform::Application::Event::BackKey);
  taps({"yes_btn"});
  EXPECT_EQ(session.game().screen(), "level");
}

TEST_F(BuiltInServices, SwitchedOffTheyShowNothingAndPayNothing) {
  session.options.services = false;
  openCoinsPanel();
  taps({"mc2", "bt2", "mc3", "mc4", "bt3", "mc11", "close_bt"});
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(banner(), nullptr);
  taps({"S1"});
  EXPECT_TRUE(session.finger().canTap("Menu_bt"));
}

}  // namespace
