#pragma once

#include <string>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace playtest {

// The moving clips that, on a frame where they rest, draw past the room into the top band or under the
// inventory column where their first frame does not: a lid flung up over the coins, a door cut off by the
// column. A line each, by level, view and name.
std::vector<std::string> overspills(platform::ArtLibrary& library, const level::Definition& definition);

}  // namespace playtest
