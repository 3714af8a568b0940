#pragma once

#include <string>
#include <vector>

#include "level/kinds.h"
#include "platform/clip.h"

namespace playtest {

// The parts to tap to solve a puzzle from how its clip stands. Empty if only a fresh start can solve it.
// What was pressed before does not show, so a code is given as if nothing had been.
std::vector<std::string> answerTo(const level::Puzzle& puzzle, const platform::Clip& clip);

}  // namespace playtest
