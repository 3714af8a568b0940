#pragma once

#include <string>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace playtest {

struct SoakRun {
  std::string failure;              // empty if the level was won
  std::vector<std::string> script;  // all that was done, to replay it
};

// Follows the level's solution part of the way, plays on like a restless child, and must then win.
SoakRun soak(platform::ArtLibrary& art, const level::Definition& definition, unsigned seed);

}  // namespace playtest
