/*
 * Builds SVG markup by joining strings. A picture keeps its body and its shared definitions apart
 * until markup() puts them together, definitions first. withText makes a new picture and leaves
 * the old one as it was.
 */
#include "platform/picture.h"

#include <array>
#include <charconv>

namespace platform {

// The body names its definitions by ids that are unique in the library, so it identifies the picture.
Picture::Picture(std::string body, Definitions definitions)
    : body_(std::move(body)), definitions_(std::move(definitions)), id_(std::hash<std::string>{}(body_)) {}

std::string Picture::markup() const {
  std::string markup = "<defs>";
  for (const auto& definition : definitions_) markup += *definition;
  return markup + "</defs>" + body_;
}

PicturePtr Picture::withText(std::string_view text) const {
  std::string body = body_;
  // Only the first mark is replaced. Without one, the new picture has the same body and so the
  // same id.
  if (const auto mark = body.find(textMark); mark != std::string::npos) body.replace(mark, 1, escaped(text));
  return std::make_shared<Picture>(std::move(body), definitions_);
}

std::string escaped(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == '&') {
      result += "&amp;";
    } else if (c == '<') {
      result += "&lt;";
    } else if (c == '>') {
      result += "&gt;";
    } else if (c == '"') {
      result += "&quot;";
    } else {
      // Tabs and line ends become spaces too. The cast keeps the bytes of UTF-8 characters, which
      // are negative where char is signed, from passing for controls.
      result += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
  }
  return result;
}

std::string svgNumber(double value) {
  std::array<char, 32> digits{};
  // to_chars gives the shortest digits that read back as the same double, whatever the locale.
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::string svgTransform(const Matrix& matrix) {
  std::string text = "matrix(";
  for (const double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f})
    text += svgNumber(value) + ' ';
  // The last number's space becomes the bracket, as in "matrix(1 0 0 1 5 7)".
  text.back() = ')';
  return text;
}

}  // namespace platform
