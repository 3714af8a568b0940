#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// What an object's instance name means to the framework.
namespace level {

// 12 for "object12" after "object"; nothing for a name of another form.
inline std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
  if (!name.starts_with(prefix)) return std::nullopt;
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [rest, error] = std::from_chars(name.data() + prefix.size(), end, number);
  return error == std::errc{} && rest == end ? std::optional(number) : std::nullopt;
}

inline bool linksToCloseUp(std::string_view name) {
  return name.find("zoom") != name.npos;
}
inline bool isLink(std::string_view name) {
  return linksToCloseUp(name) || name.find("main") != name.npos;
}
inline std::optional<int> pickupNumber(std::string_view name) {
  return numberAfter("object", name);
}
inline std::optional<int> hitAreaNumber(std::string_view name) {
  return numberAfter("hit", name);
}
// A puzzle's dial, tile, button or key.
inline std::string partName(int number) {
  return 'N' + std::to_string(number);
}

}  // namespace level
