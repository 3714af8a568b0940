/*
 * Plays a small room without a window to show what the store keeps when a game is killed,
 * abandoned or ended, and how the title and option pages hand control back to play. The tests fill
 * in `definition` and `views` first, since launch() builds the level from them, then act by taps
 * and waits. Disk and device outlive a launch, so a test can rewrite the stored text between two
 * runs and follow opened links across them.
 */
#include "tests/level/workshop.h"

namespace level {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Saving : public Workshop {
 protected:
  Saving() {
    views["main1"] += box("object1") + clip("drawer", 5, box("mc"));
    definition.clips = {{"main1", "drawer", {Drawer{opened(1)}}}};
  }
};

TEST_F(Saving, ContinueIsOfferedFromTheFirstLandingAndRestoresEverything) {
  play();
  taps({"mc"});
  // A bare tap leaves the item in flight, and 450 ms end before it lands. The drawer opened just
  // before has stored nothing either, so the title page has no game to offer.
  tap("object1");
  wait(450);
  launch();
  EXPECT_FALSE(canTap("continue_btn")) << "the flight was cut short";

  taps({"play_btn", "mc", "object1", "zoom1"});
  EXPECT_THAT(savedText(), HasSubstr(R"("inv1":[true,1,1,1])"));
  resume();
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(slots(), (Slots{{1, 1}}));
  tap("backbtn");
  EXPECT_EQ(object("drawer").frame(), 5);
  EXPECT_FALSE(canTap("object1"));
}

TEST_F(Saving, AnAbandonedVisitLeavesNothingForALaterContinue) {
  play();
  taps({"mc"});
  // This second start comes before anything has landed, so the opened drawer never reached the
  // store. The pickup that follows saves the new visit alone, whose drawer is closed.
  play();
  taps({"object1"});
  resume();
  EXPECT_FALSE(isSet(opened(1)));
}

TEST_F(Saving, ImpossibleStoredValuesTakeTheirDefaults) {
  definition.items[2].morePickups = {41, 42};
  for (const std::string stored : {R"("end")", R"("optionpage")", R"("game")", "7"}) {
    // The text "yes" is no boolean and leaves opened(1) unset, while a plain true sets opened(2).
    // Items 1, 5, 6 and 8 leave no slot, for a 99, a text, a fraction and a short array. inv2 and
    // inv7 both have 2 as their third value, and only item 2 is kept.
    savedText() = R"({"saved":"saved","open1":"yes","open2":true,"currentlabel":)" + stored + R"(,
        "inv1":[true,1,99,1], "inv2":[true,2,2,1], "inv3":[true,3,4,0], "inv4":[true,4,5,2], "inv5":"key",
        "inv6":[true,6,1.5,1], "inv7":[true,7,2,1], "inv8":[true,8,6], "inv30":[true,30,3,3]})";
    resume();
    EXPECT_EQ(label(), "main1") << stored;
    EXPECT_FALSE(isSet(opened(1)));
    EXPECT_TRUE(isSet(opened(2)));
    EXPECT_EQ(slots(), (Slots{{2, 1}, {3, 3}}));
  }
}

TEST_F(Saving, TheEndWipesTheStoreEvenWithAnItemInFlight) {
  definition.playAgain = true;
  play();
  tap("object1");
  game().removel();
  // This gives the item time to land after the wipe; a landing that saved again would show in the
  // text.
  wait(1000);
  EXPECT_EQ(savedText(), "{}\n");
  taps({"plagain"});
  EXPECT_FALSE(canTap("continue_btn"));
}

TEST_F(Saving, FlagRangesHoldOnlyWhenEveryFlagIsDeclaredAndSet) {
  play();
  // The workshop declares hit 1 to 4. Thus 2 to 4 holds, 1 to 4 fails as 1 is unset, 2 to 5 fails
  // as 5 is undeclared though set here, and the backward range 3 to 2 fails instead of holding
  // emptily.
  for (int number = 2; number <= 5; ++number) game().data().set(hit(number));
  EXPECT_TRUE(game().data().checkvariables(2, 4, "obj_hit"));
  EXPECT_FALSE(game().data().checkvariables(1, 4, "obj_hit"));
  EXPECT_FALSE(game().data().checkvariables(2, 5, "obj_hit"));
  EXPECT_FALSE(game().data().checkvariables(3, 2, "obj_hit"));
}

using Pages = Saving;

TEST_F(Pages, TheRoomTakesNoTapUntilThePlayScreenIsSetUp) {
  launch();
  tap("play_btn");
  EXPECT_EQ(label(), "game");
  EXPECT_THAT(finger().tappable(), testing::IsEmpty());
  wait(1);
  EXPECT_TRUE(canTap("object1"));
  EXPECT_TRUE(canTap("setbtn"));
}

TEST_F(Pages, LeadBackToTheSameViewAndKeepTheSoundSwitch) {
  play();
  taps({"object1", "zoom1"});
  select(1);
  // Only the sounds from here on count: setbtn and soundbtn give the two but1 expected below, and
  // with the switch off the later buttons stay silent.
  device.played.clear();
  taps({"setbtn", "soundbtn", "instbtn", "bck_btn2"});
  EXPECT_EQ(object("soundbtn").frame(), 2);
  tap("bck_btn");
  EXPECT_THAT(finger().tappable(), testing::IsEmpty()) << "the play screen is not built yet";
  wait(1);
  EXPECT_EQ(label(), "zoom1");
  EXPECT_FALSE(object("pos1").glow);
  taps({"walkbtn", "video_button", "bck_btn1", "backbtn"});
  EXPECT_EQ(label(), "main1");
  EXPECT_THAT(device.played, ElementsAre("but1", "but1")) << "the tap that silences the level still sounds";
  EXPECT_THAT(device.opened, testing::IsEmpty());
}

TEST_F(Pages, ShowOnlyTheOutsideLinksThatTheLevelHas) {
  definition.clips.push_back({titlePage, "more_btn", {PromoLink{"links.makerSite"}}});
  launch();
  EXPECT_FALSE(canTap("more1"));
  taps({"more_btn", "play_btn", "walkbtn"});
  EXPECT_FALSE(canTap("helpbtn"));

  definition.clips.pop_back();
  definition.moreGamesLink = true;
  launch();
  EXPECT_FALSE(canTap("more_btn"));
  taps({"more1"});
  // The device keeps its list over both launches, so the link opened before the second launch
  // comes first.
  EXPECT_THAT(device.opened,
              ElementsAre(settings.text("links.makerSite"), settings.text("links.developerPage")));
}

// Nothing keeps the panel away: shown again, it is back.
TEST_F(Pages, ATitlePanelGoesForItsShowingAndALinkMaySoundFirst) {
  views["title"] = clip("panel", 1, box("btn"));
  definition.clips = {
      {titlePage, "panel", {Dismiss{}}},
      {titlePage, "more_btn", {PromoLink{.setting = "links.makerSite", .sound = Sound::Page}}}};
  launch();
  tap("btn");
  EXPECT_FALSE(canTap("btn"));
  EXPECT_THAT(device.played, testing::IsEmpty());
  taps({"more_btn"});
  EXPECT_THAT(device.played, ElementsAre("but1"));
  EXPECT_THAT(device.opened, ElementsAre(settings.text("links.makerSite")));
  launch();
  EXPECT_TRUE(canTap("btn"));
}

// Parked on each showing; its opener brings it into sight, and closing and opening again keep its page.
TEST_F(Pages, TheCarouselTurnsWithoutWrappingAndOpensTheGameOfItsPage) {
  views["title"] =
      clip("mgame", 1, box("frm", "data-length='4'") + box("it") + box("pre") + box("nxt") + box("btn")) +
      clip("mopen", 1, box("btn"));
  definition.clips = {{titlePage, "mgame", {PromoCarousel{}}},
                      {titlePage, "mopen", {PromoCarousel{.form = PromoCarousel::Form::Opener}}}};
  const auto page = [&] { return object("frm").frame(); };
  const auto store = [&](int game) {
    return settings.text("siblingGames.carousel.pagePrefix") +
           settings.text("siblingGames.carousel." + std::to_string(game));
  };
  launch();
  EXPECT_FALSE(canTap("frm")) << "parked";
  taps({"mopen.btn", "pre"});
  EXPECT_EQ(page(), 1);
  // From page 1 two steps reach 3, which frm opens before the panel is closed. Reopened at 3, the
  // next three steps stop at 4, the length of frm, and that game is opened last.
  taps({"nxt", "nxt", "frm", "mgame.btn"});
  EXPECT_FALSE(canTap("frm"));
  taps({"mopen.btn", "nxt", "nxt", "nxt", "it"});
  EXPECT_EQ(page(), 4);
  EXPECT_TRUE(canTap("pre") && canTap("nxt")) << "the arrows stay";
  EXPECT_THAT(device.opened, ElementsAre(store(3), store(4)));
  EXPECT_THAT(device.played, testing::IsEmpty());
  launch();
  EXPECT_FALSE(canTap("frm"));
  taps({"mopen.btn"});
  EXPECT_EQ(page(), 1);
}

}  // namespace
}  // namespace level
