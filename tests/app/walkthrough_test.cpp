/*
 * Plays written solutions through the game's own files and checks the walkthrough made from them.
 * One test turns a solution into captioned steps of panels, whose pictures an album keeps under a
 * scratch folder. The other writes a whole page there and asks the desktop browser whether the
 * address from the game's settings can be opened, first after a solution that fails and then after
 * one that works.
 */
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "levels/catalog.h"
#include "platform/desktop/system_browser.h"
#include "tests/platform/scratch.h"
#include "tools/playtest/playthrough.h"
#include "tools/playtest/storyboard.h"
#include "tools/playtest/walkthrough_page.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Walkthrough : public testing::Test {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  const platform::Scratch home;
};

// A word for each panel: the taps on each of its marks, or "look" if it has none.
std::string outline(const Step& step) {
  std::string words;
  for (const Panel& panel : step.panels) {
    // Tap counts run together without a space, so a panel with one mark tapped twice and another
    // tapped once gives 21.
    std::string taps;
    for (const Mark& mark : panel.marks) taps += std::to_string(mark.taps);
    words += (words.empty() ? "" : " ") + (taps.empty() ? "look" : taps);
  }
  return words;
}

TEST_F(Walkthrough, PicturesEachViewEachThingRevealedAndEachClue) {
  Album album(home.path());
  // Commands ahead of the first caption belong to no step, and two caption lines in a row make one
  // caption.
  const std::vector<Step> steps = storyboard(
      art,
      {"enter 1", "taps play_btn",                                                                  //
       "# Take the", "# screwdriver.", "taps curtain.btn main5 zoom13 drawer.mc object6",           //
       "# Read the chart.", "taps backbtn main1 hallDoor.mc main2 main8 studyDoor.mc main6 zoom5",  //
       "# Try the keypad.", "taps backbtn main8 main2 cabinet.mc zoom2", "select 6",
       "taps plate.hit1 keypad.N3 keypad.N3 keypad.N7"},
      album);
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_EQ(steps[0].caption, "Take the screwdriver.");
  // The second step's eight taps give eight panels and a closing look. In the third, 21 is N3
  // tapped twice and N7 once, both marked on one picture.
  EXPECT_THAT((std::vector{outline(steps[0]), outline(steps[1]), outline(steps[2])}),
              ElementsAre("1 1 1 1 1", "1 1 1 1 1 1 1 1 look", "1 1 1 1 1 11 21 look"));
  EXPECT_NE(steps[0].panels[0].picture, steps[0].panels[1].picture);
  // Nothing changes between the closing look of one step and the start of the next, so both name
  // the same picture.
  EXPECT_EQ(steps[1].panels.back().picture, steps[2].panels.front().picture);
  // FF D8 are the bytes that begin a JPEG.
  EXPECT_THAT(home.read(steps[1].panels.back().picture), testing::StartsWith("\xff\xd8"));
}

TEST_F(Walkthrough, IsOnSaleOnceItsPageIsMadeFromASolutionThatWorks) {
  const platform::Settings settings(app::gameFiles() / "settings.json");
  const std::string address = settings.text("walkthroughs.1");
  platform::Log log(std::cout, std::cerr);
  const platform::desktop::SystemBrowser browser(home.path(), log);
  const auto make = [&](const std::string& command) {
    writeWalkthrough(art, levels::byNumber(1), {"enter 1", "taps play_btn", "# <Pull> & go", command},
                     home.path() / "walkthroughs/level01");
  };

  // The failing run has to come first: a page left by a good run would already make the address
  // openable.
  EXPECT_THROW(make("taps nothing"), Failure);
  EXPECT_FALSE(browser.canOpen(address));
  make("taps curtain.btn main5");
  EXPECT_TRUE(browser.canOpen(address));
  // The caption holds characters that mean something in HTML, so it must arrive escaped.
  EXPECT_THAT(home.read(address), HasSubstr(">&lt;Pull&gt; &amp; go<"));
  EXPECT_THAT(home.read(address), testing::ContainsRegex("class='ring'.*<b>1</b>.*class='ring'.*<b>2</b>"));
}

}  // namespace
}  // namespace playtest
