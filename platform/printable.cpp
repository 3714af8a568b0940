/*
 * Rewrites control characters as visible escapes in one pass over the bytes and leaves all other
 * text as it is. quotedName adds the quotes and the length limit.
 */
#include "platform/printable.h"

namespace platform {
namespace {

constexpr std::size_t longestQuote = 80;

// The high four bits give the first digit and the low four the second, so byte 27 becomes \x1b.
void escape(std::string& out, unsigned char byte) {
  constexpr std::string_view digits = "0123456789abcdef";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 15];
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (byte < 0x20 || byte == 0x7f) {
      escape(out, byte);
    } else if (byte == 0xc2 && next >= 0x80 && next < 0xa0) {
      // The controls that follow DEL, in UTF-8; some terminals obey them as they obey ESC [.
      escape(out, byte);
      escape(out, next);
      // The second byte has been written as well, so the loop must not meet it again.
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

std::string quotedName(std::string_view name) {
  if (name.size() <= longestQuote) return '"' + printable(name) + '"';
  // If a two-byte character fills bytes 79 and 80, the cut moves back to 79 and drops it whole.
  std::size_t cut = longestQuote;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80) --cut;  // within a character
  return '"' + printable(name.substr(0, cut)) + "\"... (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace platform
