#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/stages.h"
#include "tools/playtest/playthrough.h"

namespace playtest {

// Gets a level nearer to its end from any state at all. It knows the level's definition, as a player knows
// the clues, but it acts only on what a finger can reach and finds its way by walking.
class Solver {
 public:
  using Moves = std::vector<std::string>;  // script lines

  Solver(Playthrough& playthrough, const level::Definition& definition)
      : playthrough_(playthrough), definition_(definition) {}

  // What to do next; nothing while nothing can be done.
  Moves next();

 private:
  Moves tapFirstOf(const std::vector<std::string>& paths) const;
  Moves collect(level::GameClip& game) const;
  Moves operate(level::GameClip& game, const level::PlacedClip& placed);
  Moves useItem(level::GameClip& game, const level::PlacedClip& placed, const level::ClipStage& stage) const;
  Moves dragOnto(level::GameClip& game, const level::PlacedClip& placed, const level::Rule& rule) const;
  Moves peek(level::GameClip& game, const level::PeekDrawer& drawer, const platform::Clip& clip) const;
  Moves turn(level::GameClip& game, const level::PlacedClip& placed, const level::SharedComboLock& lock);
  Moves wander(level::GameClip& game);
  // A hot spot that goes on to a close-up is a way out of its scene.
  static bool leadsOn(level::GameClip& game, const level::SceneZoom::Spot& spot);

  Playthrough& playthrough_;
  const level::Definition& definition_;
  std::set<std::string> tried_;           // the puzzles attempted since the view was entered
  std::map<std::string, int> lastVisit_;  // of each view, counted in steps
  int steps_ = 0;
};

}  // namespace playtest
