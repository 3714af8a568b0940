#pragma once

#include <string>
#include <vector>

#include "level/definition.h"
#include "level/level_art.h"
#include "platform/art_library.h"
#include "platform/geometry.h"

namespace level {

// What the play screen's controls leave free of the stage: below the top band, left of the inventory.
constexpr platform::Rect roomArea{0, 48, 712, 432};

// The faults of a level's definition and art, a line each, by level, view and name.
std::vector<std::string> check(platform::ArtLibrary& library, const Definition& definition);

// The part of that which a level's load asks: the objects and parts that the declaration uses and the art
// lacks, a line each, by file and name. It reads only names, and draws nothing.
std::vector<std::string> missingNames(const Definition& definition, const LevelArt& art);

}  // namespace level
