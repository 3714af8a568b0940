#pragma once

#include "tools/playtest/playthrough.h"

namespace playtest {

// Goes to the strip and pages it to a level's tile, whose name it returns.
std::string showTile(Playthrough& playthrough, int level);

// Goes to a level's title page as a player would, by taps alone, from the intro, the strip or another level.
// A locked level is paid for. Throws Failure if the coins do not cover it or it does not load.
void enterLevel(Playthrough& playthrough, int level);

}  // namespace playtest
