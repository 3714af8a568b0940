#pragma once

#include <string>
#include <vector>

#include "level/definition.h"
#include "level/level_art.h"
#include "platform/art_library.h"

namespace level {

// The faults of a level's definition and art, a line each, by level, view and name.
std::vector<std::string> check(platform::ArtLibrary& library, const Definition& definition);

// The part of that which a level's load asks: the objects and parts that the declaration uses and the art
// lacks, a line each, by file and name. It reads only names, and draws nothing.
std::vector<std::string> missingNames(const Definition& definition, const LevelArt& art);

}  // namespace level
