/*
 * Checks how a downloaded game list becomes entries that can be shown and opened. readGameList
 * takes the XML text and returns games with a name, an optional page and an optional icon.
 * webAddress and plainName are also tested alone, as the filters for addresses and names. Bad
 * input shows up as an empty list, a missing address or a shortened name.
 */
#include <gmock/gmock.h>

#include "level/game_list.h"

namespace level {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

TEST(GameList, ReadsTheDirectGamesInOrderWithMissingFieldsEmpty) {
  const auto games = readGameList(R"(<?xml version="1.0"?>
    <anything>
      <game><gName>Harbour Nights</gName><gPath>https://store.example.com/a</gPath>
            <iPath>http://img.example.com/a.png</iPath></game>
      <note>not a game</note>
      <game><gName>Second</gName></game>
      <wrap><game><gName>Too deep</gName></game></wrap>
      <game/>
    </anything>)");
  // The three are the two named games and the bare <game/>. The one inside <wrap> is not a direct
  // child of the root, so it does not count.
  ASSERT_THAT(games, SizeIs(3));
  EXPECT_EQ(games[0].name, "Harbour Nights");
  EXPECT_EQ(games[0].page, "https://store.example.com/a");
  EXPECT_EQ(games[0].icon, "http://img.example.com/a.png");
  EXPECT_EQ(games[1].name, "Second");
  EXPECT_EQ(games[1].page, std::nullopt);
  EXPECT_EQ(games[2].name, "");
}

TEST(GameList, BrokenOrEmptyDocumentsOfferNothing) {
  // The cut-off document has already begun a game, yet it yields none: a document that does not
  // parse gives no partial list.
  for (const char* document : {"", "not xml", "<games><game><gName>open", "<games></games>", "<a/><b/>",
                               "<games><wrap><game><gName>x</gName></game></wrap></games>"}) {
    SCOPED_TRACE(document);
    EXPECT_THAT(readGameList(document), IsEmpty());
  }
}

// A document from outside may try to make the parser read files, grow without end or exhaust the stack.
TEST(GameList, HostileDocumentsExpandNothingAndStayBounded) {
  const auto external = readGameList(R"(<?xml version="1.0"?>
    <!DOCTYPE games [<!ENTITY secret SYSTEM "file:///etc/hostname"><!ENTITY lol "lollollol">]>
    <games><game><gName>&secret;&lol;</gName><gPath>https://a.example/&lol;</gPath></game></games>)");
  // The game itself is still read; only the entity's text must be absent from its name and page.
  ASSERT_THAT(external, SizeIs(1));
  EXPECT_EQ(external[0].name.find("lollollol"), std::string::npos);
  EXPECT_EQ(external[0].page.value_or("").find("lollollol"), std::string::npos);

  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  // A complete game stands before the deep nesting, and it is dropped with the rest.
  EXPECT_THAT(readGameList("<games><game><gName>x</gName></game>" + deep + "</games>"), IsEmpty());

  std::string many = "<games>";
  for (int i = 0; i < 1000; ++i) many += "<game><gName>g</gName></game>";
  // Too many games shorten the list to its bound instead of emptying it.
  EXPECT_THAT(readGameList(many + "</games>"), SizeIs(GameListBounds{}.games));
}

TEST(GameList, OnlyAbsoluteWebAddressesOfPrintableCharactersAreKept) {
  for (const char* good :
       {"https://store.example.com/app?id=7&x=1", "HTTP://Example.com", "http://a.b:8080/p"})
    EXPECT_EQ(webAddress(good), good) << good;
  // A backslash is read as a slash by some programs and not by others, so the host of such an
  // address would depend on its reader.
  for (const char* bad :
       {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://a.example/", "//a.example/x", "/relative",
        "https://", "https:///path", "https://a.example/ two", "https://a.example/\x01",
        "https://a.example/\t", "https://a.example/\x7f", "https://a.example/\xc3\xa9",
        "https://a.example\\@b.example", " https://a.example"})
    EXPECT_EQ(webAddress(bad), std::nullopt) << bad;
  // An address that is too long is refused, not clipped, since a shortened one would lead
  // elsewhere.
  EXPECT_EQ(webAddress("https://a.example/" + std::string(3000, 'x')), std::nullopt);
}

TEST(GameList, NamesArePlainClippedText) {
  EXPECT_EQ(plainName("  Two \n\t Words  ", 32), "Two Words");
  EXPECT_EQ(plainName("Bell\x07 and\x1b[31m red\x7f", 32), "Bell and [31m red");
  EXPECT_EQ(plainName("<b>&amp;</b>", 32), "<b>&amp;</b>");  // shown as it stands, never as markup
  // The ellipsis comes on top of the limit, so a name clipped to 4 has 5 characters, while one of
  // exactly 4 stays whole.
  EXPECT_EQ(plainName("abcdefghij", 4), "abcd\u2026");
  EXPECT_EQ(plainName("abcd", 4), "abcd");
  // Characters, not bytes, are counted, and a broken sequence or a control of the second block is dropped.
  EXPECT_EQ(plainName("\xc3\xa9t\xc3\xa9 caf\xc3\xa9", 4), "\xc3\xa9t\xc3\xa9\u2026");
  // Only the broken byte before the bracket goes, not the bracket. The control U+0085 and the
  // encoded surrogate go whole.
  EXPECT_EQ(plainName("a\xc3\x28z\xc2\x85!\xed\xa0\x80", 32), "a(z!");
  const auto clipped = readGameList("<g><game><gName>" + std::string(500, 'W') + "</gName></game></g>");
  ASSERT_THAT(clipped, SizeIs(1));
  EXPECT_EQ(clipped[0].name, std::string(GameListBounds{}.nameLength, 'W') + "\u2026");
}

}  // namespace
}  // namespace level
