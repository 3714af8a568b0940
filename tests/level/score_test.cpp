/*
 * Checks how time becomes a score: tables pin the pure functions, then a played room drives the
 * whole chain. The lever sets opened(1), entering main2 then completes the escape, which stops the
 * clock, works out the points and shows the panel with one rank lit. From there con leads to an
 * offer of another game or to the end. The fake device holds the offer's downloads until a test
 * answers them; the last tests fetch them for real from a local server and hand the bodies back.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <regex>

#include "level/check.h"
#include "platform/desktop/curl_network.h"
#include "tests/desktop/loopback_server.h"
#include "tests/level/workshop.h"
#include "tests/platform/scratch.h"

namespace level {
namespace {

using platform::Millis;

// A picture of that size, as a PNG file holds it.
std::string png(int width, int height) {
  GdkPixbuf* pixels = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height);
  gdk_pixbuf_fill(pixels, 0x3f7a3cff);
  gchar* bytes = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixels, &bytes, &size, "png", nullptr, nullptr);
  // PNG data holds zero bytes, so the size must go along; the copy is taken before g_free()
  // releases the buffer.
  std::string file(bytes, size);
  g_free(bytes);
  g_object_unref(pixels);
  return file;
}

// A room whose lever opens the gate in main2, which completes the escape.
class Score : public Workshop {
 protected:
  Score() {
    definition.numbers = {"timeCount", "gameScore"};
    definition.pages.panels = {{"clock", LevelClock::art}, {"score", ScorePanel::art}};
    views["main1"] += box("object1") + clip("lever", 2, box("mc"));
    views["main2"] += clip("gate", 3);
    definition.clips = {
        {"clock", "time", {LevelClock{}}},
        {"score", "great", {ScorePanel{}}},
        {"main1", "lever", {Drawer{.flag = opened(1), .last = 2}}},
        {"main2",
         "gate",
         {LevelExit{.form = LevelExit::Form::Shown, .flags = {opened(1)}, .last = 3, .then = {complete()}}}}};
  }

  int counted() { return game().data().number("timeCount"); }
  int score() { return game().data().number("gameScore"); }
  std::string shown() { return object("time_txt").text(); }
  platform::Clip& panel() { return object("great"); }
  int lit() {
    int lit = 0;
    for (int rank = 1; rank <= 5; ++rank) {
      // 0 means that no rank is lit and -1 that more than one is, so two lit ranks cannot pass as
      // the right one: with 2 and 4 lit the value goes 0, 2, 2, -1, -1.
      if (object("rank" + std::to_string(rank)).frame() == 2) lit = lit ? -1 : rank;
    }
    return lit;
  }
  // The lever must come first: entering main2 with opened(1) unset would not complete the escape.
  void escape() { taps({"lever.mc", "main2"}); }
};

TEST(LevelClockFace, ShowsMinutesAndSecondsWithTheMinutesUncut) {
  const std::vector<std::pair<int, std::string>> cases{{0, "00:00"},    {59, "00:59"},   {60, "01:00"},
                                                       {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"},
                                                       {-4, "00:00"}};
  for (const auto& [seconds, face] : cases) EXPECT_EQ(LevelClock::shown(seconds), face) << seconds;
}

TEST(ScoreOfTime, IsTheWholePartOfOneAndAHalfMillionOverTheSeconds) {
  // The paired seconds sit on both sides of the score ranks' bounds: 375 s gives exactly 4000, and
  // 376 s gives 3989.36, cut to 3989, which is a rank lower. Zero seconds give 0 points, where a
  // plain division would fail.
  const std::vector<std::pair<int, int>> cases{{1, 1'500'000}, {300, 5000}, {301, 4983}, {375, 4000},
                                               {376, 3989},    {500, 3000}, {501, 2994}, {750, 2000},
                                               {751, 1997},    {0, 0}};
  for (const auto& [seconds, points] : cases) EXPECT_EQ(GameClip::score(seconds), points) << seconds;
}

TEST(ScoreRanks, EachBoundLightsItsOwnRank) {
  const ScorePanel byScore;
  const std::vector<std::pair<int, int>> scores{{1'500'000, 1}, {5000, 1}, {4999, 2}, {4000, 2}, {3999, 3},
                                                {3000, 3},      {2999, 4}, {2000, 4}, {1999, 5}, {0, 5}};
  for (const auto& [points, rank] : scores) EXPECT_EQ(byScore.rank(points, 0), rank) << points;
  const ScorePanel byTime{.ranks = ScorePanel::Ranks::ByTime};
  // A bound still belongs to its better rank: 600 s is rank 1, 601 s rank 2. 1500 s is no bound,
  // as 1500 and 1501 both give 4; that rank runs on to 1800.
  const std::vector<std::pair<int, int>> times{{0, 1},    {600, 1},  {601, 2},  {900, 2},
                                               {901, 3},  {1200, 3}, {1201, 4}, {1500, 4},
                                               {1501, 4}, {1800, 4}, {1801, 5}, {9000, 5}};
  for (const auto& [seconds, rank] : times) EXPECT_EQ(byTime.rank(0, seconds), rank) << seconds;
}

// The shared clock and panel hold all that their kinds name, and a level that stores no count is told so.
TEST_F(Score, TheCheckFindsThePanelsWholeAndTheNumbersStored) {
  writeArt();
  const auto ours = testing::AnyOf(testing::HasSubstr("clock"), testing::HasSubstr("score"));
  EXPECT_THAT(check(art, definition), testing::Each(testing::Not(ours)));
  definition.numbers = {};
  EXPECT_THAT(
      check(art, definition),
      testing::IsSupersetOf({"level 90, clock, time: keeps its count in \"timeCount\", which the level does "
                             "not store",
                             "level 90, score, great: shows \"gameScore\", which the level does not store"}));
}

TEST_F(Score, SecondsOfPlayAreCountedAndShownAndThoseOfThePagesAreNot) {
  play();
  EXPECT_EQ(counted(), 0);
  wait(10'000);
  EXPECT_EQ(counted(), 10);
  EXPECT_EQ(shown(), "00:10");
  // Nothing is saved yet, so the way back from a page starts over.
  taps({"setbtn", "bck_btn"});
  EXPECT_EQ(counted(), 0);
  taps({"object1"});
  wait(3000 - 500);
  // The taps took time too, so the count is read here and later ones are compared with it.
  const int played = counted();
  taps({"walkbtn"});
  wait(60'000);
  taps({"bck_btn1"});
  EXPECT_EQ(counted(), played);
  // Killed and continued, it counts on from the last second stored, its first second 1 s after play.
  wait(2000);
  launch();
  taps({"continue_btn"});
  EXPECT_EQ(counted(), played + 2);
  EXPECT_EQ(shown(), LevelClock::shown(played + 2));
  wait(1000);
  EXPECT_EQ(counted(), played + 3);
}

TEST_F(Score, AStoredCountThatIsNoWholeNumberReadsAsNone) {
  play();
  taps({"object1"});
  wait(5000);
  for (const char* stored : {"-12", "\"7\"", "1.5"}) {
    SCOPED_TRACE(stored);
    // The pattern ends before the next comma or brace, so the value alone is replaced and the rest
    // stays readable. Some seconds of play were stored before this; without them a count of 0
    // would prove nothing.
    savedText() = std::regex_replace(savedText(), std::regex(R"("timeCount":[^,}]*)"),
                                     std::string("\"timeCount\":") + stored);
    resume();
    EXPECT_EQ(counted(), 0);
  }
}

TEST_F(Score, TheOpenedExitStopsPlayAndTheClockAndShowsTheScoreWithItsRank) {
  play();
  taps({"object1"});
  // This ends close to 300 s, where the top rank ends too, so the expected points and rank are
  // worked out from the time counted.
  wait(296'000);
  EXPECT_FALSE(panel().visible);
  escape();
  const int time = counted();
  EXPECT_EQ(score(), GameClip::score(time));
  ASSERT_TRUE(panel().visible);
  EXPECT_EQ(panel().frame(), 2);
  EXPECT_EQ(object("score_txt").text(), std::to_string(score()));
  EXPECT_EQ(lit(), ScorePanel{}.rank(score(), time));
  wait(30'000);
  EXPECT_EQ(counted(), time);
  // Nothing of the room answers any more, its links and clips lying under the panel; the pages still do.
  EXPECT_FALSE(canTap("main1"));
  panel().visible = false;  // and play itself has stopped
  tap("main1");
  EXPECT_EQ(label(), "main2");
  panel().visible = true;
  taps({"setbtn"});
  EXPECT_EQ(label(), "optionpage");
}

TEST_F(Score, AGameContinuedWithTheExitOpenShowsThePanelAgainWithItsScore) {
  play();
  taps({"object1"});
  wait(400'000);
  escape();
  const int time = counted();
  const int points = score();
  // The second pass goes on from the game that the first one continued.
  for (const bool viaPage : {false, true}) {
    SCOPED_TRACE(viaPage);
    if (viaPage) {
      taps({"setbtn", "bck_btn"});
    } else {
      resume();
    }
    EXPECT_EQ(label(), "main2");
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(panel().frame(), 2);
    EXPECT_EQ(object("score_txt").text(), std::to_string(points));
    wait(5000);
    EXPECT_EQ(counted(), time);
  }
}

TEST_F(Score, WithoutAListTheOfferShowsNothingAndNStillEndsTheLevel) {
  play();
  taps({"object1"});
  escape();
  taps({"great.con"});
  EXPECT_EQ(panel().frame(), 3);
  EXPECT_TRUE(device.fetches.empty());
  taps({"great.Y"});
  EXPECT_TRUE(device.opened.empty());
  EXPECT_EQ(object("gName0").text(), "");
  taps({"great.N"});
  EXPECT_EQ(label(), "end");
  EXPECT_FALSE(game().data().saved());
}

TEST_F(Score, TheTimeRankedFormEndsTheLevelAtItsContinue) {
  // Index 1 is the score panel in the order the fixture lists its clips; std::get throws if
  // another kind stands there.
  std::get<ScorePanel>(definition.clips[1].kinds[0]) = {.ranks = ScorePanel::Ranks::ByTime, .offer = false};
  play();
  taps({"object1"});
  // This is 1500 s, and the few that the taps add do no harm: by time, rank 4 reaches from 1201 to
  // 1800 s.
  wait(1'500'000);
  escape();
  EXPECT_EQ(lit(), 4);
  taps({"great.con"});
  EXPECT_EQ(label(), "end");
}

TEST_F(Score, ARequestBelongsToOneShowingOfTheOffer) {
  settings.set("nextGameList", std::string("https://games.example.com/list.xml"));
  play();
  taps({"object1"});
  escape();
  taps({"great.con"});
  ASSERT_EQ(device.fetches.size(), 1u);
  EXPECT_EQ(device.fetches[0].address, "https://games.example.com/list.xml");
  taps({"setbtn"});
  // Leaving for a page ends the showing that asked, so its answer finds nobody. Coming back and
  // tapping con asks anew, and N ends that showing in its turn.
  EXPECT_FALSE(device.answer("<g><game><gName>Late</gName></game></g>"));
  taps({"bck_btn", "great.con"});
  taps({"great.N"});
  EXPECT_FALSE(device.answer("<g><game><gName>Late</gName></game></g>"));
}

// The whole way from the address through the real download layer, against a server on this machine.
class RemoteList : public Score {
 protected:
  RemoteList() { settings.set("nextGameList", server("/list.xml")); }

  // Downloads what the level asked for, for real, and hands it over as the window would.
  void serveDownloads() {
    std::erase_if(device.fetches, [](const auto& download) { return download.owner.expired(); });
    // An answered list can ask for an icon, so this goes on until no request is left. Those whose
    // owner is gone are dropped, as nobody would take their answer.
    while (!device.fetches.empty()) {
      // The outer optional tells whether the download has reported, the inner one whether it
      // brought a body, so a report without a body can be handed on as well.
      std::optional<std::optional<std::string>> body;
      const platform::Owner owner;
      const auto& asked = device.fetches.front();
      network.fetch(owner, asked.address, asked.limits, [&body](auto got) { body = std::move(got); });
      // On a timeout this leaves serveDownloads() before the empty body is read; the calling test
      // still runs on.
      ASSERT_TRUE(platform::eventually([&] {
        network.deliverReports();
        return body.has_value();
      }));
      device.answer(*body);
      std::erase_if(device.fetches, [](const auto& download) { return download.owner.expired(); });
    }
  }
  void offer(const std::string& list) {
    server.route("/list.xml", [list](const auto& reply) { reply.answer(list); });
    play();
    taps({"object1"});
    escape();
    taps({"great.con"});
    serveDownloads();
  }

  platform::desktop::LoopbackServer server;
  // Declared after the server and so destroyed before it. Its callback does nothing, because
  // serveDownloads() keeps asking for reports itself.
  platform::desktop::CurlNetwork network{[] {}};
};

TEST_F(RemoteList, TheFirstGameIsOfferedWithItsNameAndIconAndOpensItsPage) {
  // Twice as wide as high, so the 70 by 70 looked for below cannot simply be the picture's own
  // size.
  const std::string wide = png(140, 70);
  server.route("/icon.png",
               [wide](const auto& reply) { reply.answer(wide, "200 OK", "Content-Type: image/png\r\n"); });
  offer("<games><game><gName>Lantern Quay</gName><gPath>https://store.example.com/lantern</gPath><iPath>" +
        server("/icon.png") + "</iPath></game><game><gName>Second</gName></game></games>");
  EXPECT_EQ(object("gName0").text(), "Lantern Quay");
  ASSERT_NE(panel().find("icon"), nullptr);
  EXPECT_NE(panel().find("icon")->picture()->markup().find("width=\"70\" height=\"70\""), std::string::npos);
  taps({"great.Y", "great.Y", "great.iHolder0"});
  EXPECT_THAT(device.opened, testing::Each(testing::Eq("https://store.example.com/lantern")));
  EXPECT_EQ(device.opened.size(), 3u);
  EXPECT_EQ(panel().frame(), 3);
  taps({"great.N"});
  EXPECT_EQ(label(), "end");
}

TEST_F(RemoteList, AHostileListShowsOnlyItsPlainNameAndOpensNothing) {
  const std::string huge = png(4000, 4000);
  server.route("/huge.png",
               [huge](const auto& reply) { reply.answer(huge, "200 OK", "Content-Type: image/png\r\n"); });
  offer(R"(<!DOCTYPE g [<!ENTITY x "boom">]><g><game><gName><![CDATA[<b>Bold</b>]]>&x;)"
        "\x1b[2J</gName><gPath>javascript:alert(1)</gPath><iPath>" +
        server("/huge.png") + "</iPath></game></g>");
  // The name is plain text: tags from the CDATA stand as typed, the declared entity is not
  // replaced by its value, and the escape character becomes a space.
  EXPECT_EQ(object("gName0").text(), "<b>Bold</b>&x; [2J");
  EXPECT_EQ(panel().find("icon"), nullptr);
  taps({"great.Y", "great.iHolder0"});
  EXPECT_TRUE(device.opened.empty());
}

TEST_F(RemoteList, ABrokenListOrAMissingIconLeavesTheOfferAsItWas) {
  server.route("/gone.png", [](const auto& reply) { reply.answer("", "404 Not Found"); });
  // Cut off inside the name, the list gives not even "Half". In the second round the list is whole
  // and the icon alone fails, which costs neither the name nor the link.
  offer("<games><game><gName>Half");
  EXPECT_EQ(object("gName0").text(), "");
  taps({"great.N"});
  EXPECT_EQ(label(), "end");
  offer("<games><game><gName>Iconless</gName><gPath>https://store.example.com/i</gPath><iPath>" +
        server("/gone.png") + "</iPath></game></games>");
  EXPECT_EQ(object("gName0").text(), "Iconless");
  EXPECT_EQ(panel().find("icon"), nullptr);
  taps({"great.Y"});
  EXPECT_THAT(device.opened, testing::ElementsAre("https://store.example.com/i"));
}

}  // namespace
}  // namespace level
