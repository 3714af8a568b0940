#pragma once

#include <string>
#include <vector>

#include "level/kinds/drag_maze.h"
#include "platform/clip.h"

namespace playtest {

// The pointer's way that carries the first piece still out of a maze into its box, clear of the
// obstacles, in steps short enough that none is jumped: "down", "move"s and "up" on stage coordinates.
// Nothing where there is none.
std::vector<std::string> threadMaze(const platform::Clip& maze, const level::DragMaze& kind);

}  // namespace playtest
