#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text as a terminal can show it harmlessly: each control character, which could move the cursor, change
// the colours or end the line, as an escape such as \x1b.
std::string printable(std::string_view text);

// A name from a file, in quotes, printable and cut short if long.
std::string quotedName(std::string_view name);

}  // namespace platform
