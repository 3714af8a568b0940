#include "level/game_list.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace level {
namespace {

// The deepest element, walked without recursion so that a hostile document cannot exhaust the stack.
int depthOf(const pugi::xml_node& top) {
  int deepest = 0;
  int depth = 1;
  for (pugi::xml_node node = top.first_child(); node;) {
    deepest = std::max(deepest, depth);
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    while (node != top && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == top) break;
    node = node.next_sibling();
  }
  return deepest;
}

// The length of the UTF-8 sequence that starts here, or 0 where it is not one.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t length = lead < 0x80         ? 1
                             : (lead >> 5) == 6  ? 2
                             : (lead >> 4) == 14 ? 3
                             : (lead >> 3) == 30 ? 4
                                                 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) >> 6) != 2) return 0;
  }
  if (length == 2 && lead < 0xc2) return 0;  // overlong
  if (length == 3 && lead == 0xe0 && byte(at + 1) < 0xa0) return 0;
  if (length == 3 && lead == 0xed && byte(at + 1) >= 0xa0) return 0;  // surrogates
  if (length == 4 &&
      (lead > 0xf4 || (lead == 0xf0 && byte(at + 1) < 0x90) || (lead == 0xf4 && byte(at + 1) >= 0x90)))
    return 0;
  if (length == 2 && lead == 0xc2 && byte(at + 1) < 0xa0) return 0;  // the second block of control codes
  return length;
}

// All the text directly inside an element, plain and CDATA alike.
std::string textOf(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

}  // namespace

std::optional<std::string> webAddress(std::string_view text, std::size_t longest) {
  if (text.size() > longest) return {};
  std::string lower(text.substr(0, 8));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t scheme = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
  if (scheme == 0) return {};
  // A host must follow, and nothing that a browser, a terminal or a log line could take as more.
  if (text.size() == scheme || text[scheme] == '/') return {};
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c >= 0x7f || c == '\\'; }))
    return {};
  return std::string(text);
}

std::string plainName(std::string_view text, int longest) {
  std::string name;
  int characters = 0;
  bool space = true;  // leading blanks, and runs of them, are dropped
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceAt(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    const bool blank = length == 1 && static_cast<unsigned char>(text[at]) <= ' ';
    const bool control = length == 1 && static_cast<unsigned char>(text[at]) == 0x7f;
    if (!control && !(blank && space)) {
      if (characters == longest) {
        while (name.ends_with(' ')) name.pop_back();
        return name + "\u2026";
      }
      name += blank ? std::string_view(" ") : text.substr(at, length);
      ++characters;
    }
    space = blank;
    at += length;
  }
  while (name.ends_with(' ')) name.pop_back();
  return name;
}

std::vector<OfferedGame> readGameList(std::string_view document, const GameListBounds& bounds) {
  pugi::xml_document parsed;
  // No doctype is kept, so no entity that it declares is ever expanded; only the five of XML itself and
  // character references are, and what they give is filtered like the rest.
  constexpr unsigned options = pugi::parse_escapes | pugi::parse_cdata | pugi::parse_eol;
  if (!parsed.load_buffer(document.data(), document.size(), options, pugi::encoding_utf8)) return {};
  const pugi::xml_node root = parsed.document_element();
  if (!root || depthOf(parsed) > bounds.depth) return {};
  std::vector<OfferedGame> games;
  for (const pugi::xml_node game : root.children("game")) {
    if (static_cast<int>(games.size()) == bounds.games) break;
    const auto text = [&game](const char* field) { return textOf(game.child(field)); };
    games.push_back({plainName(text("gName"), bounds.nameLength),
                     webAddress(text("gPath"), bounds.addressLength),
                     webAddress(text("iPath"), bounds.addressLength)});
  }
  return games;
}

}  // namespace level
