/*
 * Finds a way for a dragged piece through a maze by breadth-first search and returns it as pointer
 * commands. The target and the obstacles' hit boxes are gathered once, then the shown pieces are
 * tried in number order, and the first that can reach the target decides the result. Each search
 * walks a grid of offsets from that piece's own starting place.
 */
#include "tools/playtest/maze_path.h"

#include <algorithm>
#include <deque>
#include <map>

#include "level/check.h"

namespace playtest {

using platform::Point;
using platform::Rect;

namespace {

constexpr double step = 4;    // well under any obstacle's thickness
constexpr double margin = 3;  // kept from each obstacle, against rounding

// Truncates to whole numbers, so a printed point can lie almost one unit off the searched one. The
// margin around the obstacles is wider than that.
std::string at(const char* command, Point point) {
  return std::string(command) + ' ' + std::to_string(static_cast<int>(point.x)) + ' ' +
         std::to_string(static_cast<int>(point.y));
}

}  // namespace

std::vector<std::string> threadMaze(const platform::Clip& maze, const level::DragMaze& kind) {
  const platform::Clip* box = maze.child("box1");
  const std::optional<Rect> target = box ? box->hitBox() : std::nullopt;
  if (!target) return {};
  std::vector<Rect> walls;
  for (int number = 1; number <= kind.obstacles; ++number) {
    const platform::Clip* wall = maze.child(level::DragMaze::obstacle(number));
    // An obstacle that is missing or has no hit box blocks nothing.
    if (const std::optional<Rect> hit = wall ? wall->hitBox() : std::nullopt)
      walls.push_back({hit->x - margin, hit->y - margin, hit->width + 2 * margin, hit->height + 2 * margin});
  }
  for (int number = 1; number <= kind.pieces; ++number) {
    const platform::Clip* piece = maze.child(level::DragMaze::piece(number));
    const std::optional<Rect> shape = piece && piece->shown() ? piece->hitBox() : std::nullopt;
    if (!shape) continue;
    // The piece is held by its middle, so it goes wherever that goes: a breadth-first search over a grid.
    const Point start{shape->x + shape->width / 2, shape->y + shape->height / 2};
    // Cell {0, 0} is where the piece starts; {2, -1} puts it 8 further in x and 4 less in y.
    const auto placed = [&](int column, int row) {
      return Rect{start.x + column * step - shape->width / 2, start.y + row * step - shape->height / 2,
                  shape->width, shape->height};
    };
    using Cell = std::pair<int, int>;
    // Maps each reached cell to the one it was reached from, so it serves both as the visited set
    // and as the trail back. The start maps to itself.
    std::map<Cell, Cell> from{{{0, 0}, {0, 0}}};
    for (std::deque<Cell> waiting{{0, 0}}; !waiting.empty(); waiting.pop_front()) {
      const Cell cell = waiting.front();
      const Rect here = placed(cell.first, cell.second);
      if (!here.intersection(*target).empty()) {
        // The trail is followed from the goal to the start, hence the reversed walk below.
        std::vector<Cell> way{cell};
        while (way.back() != Cell{0, 0}) way.push_back(from.at(way.back()));
        std::vector<std::string> moves{at("down", start)};
        for (auto next = way.rbegin(); next != way.rend(); ++next)
          moves.push_back(at("move", {start.x + next->first * step, start.y + next->second * step}));
        moves.push_back(at("up", {start.x + cell.first * step, start.y + cell.second * step}));
        return moves;
      }
      for (const Cell& next : {Cell{cell.first + 1, cell.second}, Cell{cell.first - 1, cell.second},
                               Cell{cell.first, cell.second + 1}, Cell{cell.first, cell.second - 1}}) {
        const Rect there = placed(next.first, next.second);
        const Point middle{there.x + there.width / 2, there.y + there.height / 2};
        // Only the piece's middle has to stay in the room, its edges may leave it. This bound also
        // keeps the grid finite, so a piece with no way out ends its search.
        if (from.contains(next) || !level::roomArea.contains(middle)) continue;
        if (std::ranges::any_of(walls, [&](const Rect& wall) { return !wall.intersection(there).empty(); }))
          continue;
        from.emplace(next, cell);
        waiting.push_back(next);
      }
    }
  }
  return {};
}

}  // namespace playtest
