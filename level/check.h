#pragma once

#include <string>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace level {

// The faults of a level's definition and art, a line each, by level, view and name.
std::vector<std::string> check(platform::ArtLibrary& library, const Definition& definition);

}  // namespace level
