#pragma once

#include "level/definition.h"

namespace level {

// A clip's stages, kind by kind in order, each resting where the one before it ended. Empty for a clip
// whose kinds have none.
Stages stagesOf(const PlacedClip& clip);

}  // namespace level
