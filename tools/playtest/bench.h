#pragma once

#include <iosfwd>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace playtest {

// Plays the solutions with real drawing, in a window if there is a display, and prints how long a player
// would wait. `verbose` also names each wait that is over its goal.
void bench(platform::ArtLibrary& art, const std::vector<level::Definition>& levels, bool verbose,
           std::ostream& out);

}  // namespace playtest
