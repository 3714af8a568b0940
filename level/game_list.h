#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list of other games that the score panel offers one of. It comes from outside, so nothing of it is
// trusted: what does not hold to the form below is dropped.
namespace level {

struct OfferedGame {
  std::string name;                 // plain text, clipped, of printable characters only
  std::optional<std::string> page;  // an absolute http or https address
  std::optional<std::string> icon;  // likewise
};

struct GameListBounds {
  int depth = 16;       // of the elements
  int games = 32;       // entries kept, in document order
  int nameLength = 32;  // characters of a shown name
  int addressLength = 2048;
};

// The direct children named "game" of the document's root, each with the text of its "gName", "gPath"
// and "iPath". Declared or external entities are never expanded; a document that is not XML or nests too
// deep gives none.
std::vector<OfferedGame> readGameList(std::string_view document, const GameListBounds& bounds = {});

// The address as it stands, if it is an absolute http or https address of printable characters.
std::optional<std::string> webAddress(std::string_view text, std::size_t longest = 2048);
// Valid UTF-8 of printable characters, at most `longest` of them, an ellipsis marking a cut.
std::string plainName(std::string_view text, int longest);

}  // namespace level
