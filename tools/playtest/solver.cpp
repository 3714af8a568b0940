#include "tools/playtest/solver.h"

#include <algorithm>

#include "level/level_art.h"
#include "level/names.h"
#include "level/stages.h"
#include "tools/playtest/answers.h"
#include "tools/playtest/maze_path.h"

namespace playtest {

using platform::Clip;

Solver::Moves Solver::next() {
  // Whatever the shell has laid over the game goes first.
  if (Moves moves = tapFirstOf({"no_btn", "cancel", "skip", "interstitial", "close_bt", "closebt"});
      !moves.empty())
    return moves;
  level::GameClip* game = playthrough_.game().level();
  if (!game)
    return playthrough_.game().screen() == "game" ? Moves{}
                                                  : Moves{"enter " + std::to_string(definition_.number)};
  if (!game->view()) {
    if (Moves moves = tapFirstOf({"continue_btn", "play_btn", "bck_btn", "bck_btn1", "bck_btn2", "closebtn"});
        !moves.empty())
      return moves;
    // A panel over the title page's buttons.
    std::vector<std::string> panels;
    for (const level::PlacedClip& placed : definition_.clips) {
      if (placed.view == game->clip().label() && std::holds_alternative<level::Dismiss>(placed.kinds.front()))
        panels.push_back(placed.name + ".btn");
    }
    return tapFirstOf(panels);
  }

  if (Moves moves = collect(*game); !moves.empty()) return moves;
  for (const level::PlacedClip& placed : definition_.clips) {
    if (placed.view != game->view()->label && !definition_.panel(placed.view)) continue;
    if (Moves moves = operate(*game, placed); !moves.empty()) return moves;
  }
  return wander(*game);
}

bool Solver::leadsOn(level::GameClip& game, const level::SceneZoom::Spot& spot) {
  return !spot.leadsTo.empty() && !(spot.unless && game.data()[*spot.unless]);
}

Solver::Moves Solver::tapFirstOf(const std::vector<std::string>& paths) const {
  for (const std::string& path : paths) {
    if (playthrough_.finger().canTap(path)) return {"tap " + path};
  }
  return {};
}

Solver::Moves Solver::collect(level::GameClip& game) const {
  std::vector<std::string> pickups;
  game.clip().forEach([&](const Clip& clip) {
    if (level::pickupNumber(clip.name())) pickups.push_back(clip.name());
  });
  return tapFirstOf(pickups);
}

Solver::Moves Solver::operate(level::GameClip& game, const level::PlacedClip& placed) {
  const Clip* clip = game.clip().find(placed.name);
  if (!clip || clip->playing()) return {};
  if (std::holds_alternative<level::Cover>(placed.kinds.front())) return tapFirstOf({placed.name + ".btn"});
  if (const auto* panel = std::get_if<level::CluePanel>(&placed.kinds.front()))
    return game.data()[panel->flag] || clip->frame() != 1 ? Moves{} : tapFirstOf({placed.name + ".mc"});
  if (const auto* drawer = std::get_if<level::PeekDrawer>(&placed.kinds.front()))
    return peek(game, *drawer, *clip);
  // A fitted lever is pulled; one not yet fitted waits for its item below.
  if (const auto* lock = std::get_if<level::SharedComboLock>(&placed.kinds.front());
      lock && (lock->part == level::SharedComboLock::Part::Dial ||
               (lock->part == level::SharedComboLock::Part::Lever && clip->frame() != 1)))
    return turn(game, placed, *lock);
  // The score panel leads on to the end; the offer is declined.
  if (std::holds_alternative<level::ScorePanel>(placed.kinds.front())) {
    if (!clip->shown() || clip->frame() == 1) return {};
    return tapFirstOf({placed.name + (clip->frame() == 2 ? ".con" : ".N")});
  }
  // Each hot spot is looked into once a visit; zoomed in, the others of the scene get a step first.
  if (const auto* camera = std::get_if<level::SceneZoom>(&placed.kinds.front())) {
    if (game.zoomedIn()) {
      return tried_.insert(placed.name + "@in").second ? Moves{}
                                                       : tapFirstOf({placed.name + '.' + camera->back});
    }
    for (int number = 1; number <= std::ssize(camera->spots); ++number) {
      const std::string spot = placed.name + '.' + level::SceneZoom::spot(number);
      if (leadsOn(game, camera->spots[number - 1])) continue;  // a way out, taken as one
      if (playthrough_.finger().canTap(spot) && tried_.insert(spot).second)
        return {"tap " + spot, "wait 700"};
    }
    return {};
  }
  if (const auto* maze = std::get_if<level::DragMaze>(&placed.kinds.front()))
    return game.data()[maze->sets] ? Moves{} : threadMaze(*clip, *maze);
  // Of the switches that share an order, one that takes the step that the order stands at.
  if (const auto* lock = std::get_if<level::SharedSequenceLock>(&placed.kinds.front())) {
    const int step = game.room().shared()[lock->counter];
    if (clip->frame() != 2 || std::ranges::find(lock->accepts, step) == lock->accepts.end()) return {};
    return tapFirstOf({placed.name + ".mc"});
  }
  const std::vector<level::ClipStage> stages = level::stagesOf(placed);
  const auto stage = std::ranges::find(stages, clip->frame(), &level::ClipStage::rest);
  if (stage == stages.end()) return {};
  // A stage that stays where it rests shows its done state there.
  if (!stage->plays() && !stage->done.empty() && game.data().all(stage->done)) return {};
  if (const auto* finds = std::get_if<level::Collectible>(&placed.kinds[stage->kind])) {
    for (int number = 1; number <= std::ssize(finds->finds); ++number) {
      if (game.data()[finds->finds[number - 1]]) continue;
      if (Moves moves = tapFirstOf({placed.name + '.' + level::Collectible::find(number)}); !moves.empty())
        return moves;
    }
    return {};
  }
  if (const auto* clock = std::get_if<level::PressAll>(&placed.kinds[stage->kind])) {
    if (game.data()[clock->sets] || !tried_.insert(placed.name).second) return {};
    Moves moves;
    for (const std::string& button : clock->parts().touched)
      moves.push_back("tap " + placed.name + '.' + button);
    return moves;
  }

  if (const auto* handle = std::get_if<level::trigger::Handle>(&stage->trigger)) {
    return game.room().holds(handle->needs) ? tapFirstOf({placed.name + ".mc"}) : Moves{};
  }
  const auto* puzzle = std::get_if<level::Puzzle>(&placed.kinds[stage->kind]);
  if (!puzzle) return useItem(game, placed, *stage);
  const bool reachable = playthrough_.finger().canTap(placed.name + '.' + puzzle->parts().touched.front());
  if (!reachable || !game.room().holds(puzzle->needs) || !tried_.insert(placed.name).second) return {};
  // A played lamp holds input while it blinks, so each press waits for the one before.
  // So do a swap's sliding carriers.
  const auto* sequence = std::get_if<level::SequenceLock>(&puzzle->kind);
  const bool paced = (sequence && sequence->lamps && sequence->lamps->form == level::PressLamps::Played) ||
                     std::holds_alternative<level::FreeSwap>(puzzle->kind) ||
                     std::holds_alternative<level::StarSwap>(puzzle->kind);
  Moves moves;
  // A lock that turns only while an item is selected.
  const auto* cycle = std::get_if<level::CycleLock>(&puzzle->kind);
  if (cycle && cycle->whileHeld && game.room().selected() != *cycle->whileHeld) {
    if (game.inventory().count(*cycle->whileHeld) == 0) return {};
    moves.push_back("select " + std::to_string(*cycle->whileHeld));
  }
  for (const std::string& part : answerTo(*puzzle, *clip)) {
    moves.push_back("tap " + placed.name + '.' + part);
    if (paced) moves.push_back("settle");
  }
  return moves;
}

Solver::Moves Solver::useItem(level::GameClip& game, const level::PlacedClip& placed,
                              const level::ClipStage& stage) const {
  for (const level::Rule& rule : definition_.rules) {
    if (!stage.waitsFor(rule.sets) || game.inventory().count(rule.item) < rule.count.value_or(1) ||
        game.data()[rule.sets] || !game.room().holds(rule.needs))
      continue;
    if (definition_.itemUse == level::ItemUse::Drag) return dragOnto(game, placed, rule);
    Moves moves = tapFirstOf({placed.name + ".hit" + std::to_string(rule.hitArea.value_or(1))});
    // Touching a slot that glows already would put the item down again.
    const bool selected =
        game.clip().find("pos" + std::to_string(game.inventory().getspace(rule.item)))->glow.has_value();
    if (!moves.empty() && !selected) moves.insert(moves.begin(), "select " + std::to_string(rule.item));
    return moves;
  }
  return {};
}

// Onto the hit area that the rule names, else the target's own drop box.
Solver::Moves Solver::dragOnto(level::GameClip& game, const level::PlacedClip& placed,
                               const level::Rule& rule) const {
  const Clip* target = game.clip().find(placed.name);
  std::string onto = placed.name;
  for (const std::string& part : {"hit" + std::to_string(rule.hitArea.value_or(1)), std::string("hit")}) {
    const Clip* area = target->find(part);
    if (area && area->shown() && area->hitBox()) {
      onto += '.' + part;
      break;
    }
  }
  try {
    playthrough_.finger().aim(onto);
  } catch (const Failure&) {
    return {};
  }
  return {"drag pos" + std::to_string(game.inventory().getspace(rule.item)) + ' ' + onto};
}

namespace {

using Served = level::SharedComboLock::Served;

const platform::Drawing* drawingOf(const platform::Drawing& drawing, const std::string& name) {
  if (drawing.name == name) return &drawing;
  for (const platform::DrawingPtr& child : drawing.children) {
    if (const platform::Drawing* found = drawingOf(*child, name)) return found;
  }
  return nullptr;
}

// A box whose pickups have all been taken is wanted no more.
bool wanted(level::GameClip& game, const Served& box) {
  const platform::Drawing* drawing = drawingOf(*game.art().frames.at(box.box->view), box.box->name);
  if (!drawing) return true;
  const std::vector<std::string> names = level::namesIn(*drawing);
  return std::ranges::none_of(names, [&](const std::string& name) {
    const std::optional<int> pickup = level::pickupNumber(name);
    return pickup && game.data()[level::taken(*pickup)];
  });
}

// Whether a box's other positions than the lever's stand at its combination already.
bool readyButForLever(level::GameClip& game, const Served& box, const std::string& lever) {
  const auto& lock = std::get<level::SharedComboLock>(box.box->kinds.front());
  for (std::size_t index = 0; index < lock.positions.size(); ++index) {
    const int shown = game.room().shared()[level::SharedComboLock::position(lock.positions[index])];
    if (lock.positions[index] != lever && shown != lock.combination[index]) return false;
  }
  return true;
}

}  // namespace

// Turns the dials or the lever of a shared lock once a visit, to a closed box that they can still reach:
// one whose prize is wanted, else any, since opening it lets the dials start over.
Solver::Moves Solver::turn(level::GameClip& game, const level::PlacedClip& placed,
                           const level::SharedComboLock& lock) {
  if ((lock.flag && lock.part == level::SharedComboLock::Part::Dial && game.data()[*lock.flag]) ||
      !tried_.insert(placed.name).second)
    return {};
  const auto shown = [&](std::size_t index) {
    return game.room().shared()[level::SharedComboLock::position(lock.positions[index])];
  };
  const bool lever = lock.part == level::SharedComboLock::Part::Lever;
  const auto reaches = [&](const Served& box) {
    if (game.data()[box.flag]) return false;
    if (lever) return readyButForLever(game, box, lock.positions.front());
    for (std::size_t index = 0; index < lock.positions.size(); ++index) {
      if (shown(index) > box.wants[index]) return false;
    }
    return true;
  };
  const std::vector<Served> boxes = lock.serves(definition_);
  auto aim =
      std::ranges::find_if(boxes, [&](const Served& box) { return reaches(box) && wanted(game, box); });
  if (aim == boxes.end()) aim = std::ranges::find_if(boxes, reaches);
  if (aim == boxes.end()) return {};

  Moves moves;
  if (lever) {
    // Round from rest through each stop, a pull at a time, each played out before the next.
    std::vector<int> round = {0};
    round.insert(round.end(), lock.stops.begin(), lock.stops.end());
    const auto at = [&](int stop) { return std::ranges::find(round, stop) - round.begin(); };
    const auto pulls = (at(aim->wants.front()) - at(shown(0)) + std::ssize(round)) % std::ssize(round);
    for (std::ptrdiff_t pull = 0; pull < pulls; ++pull) {
      moves.push_back("tap " + placed.name + ".mc");
      moves.push_back("settle");
    }
    return moves;
  }
  for (std::size_t index = 0; index < lock.positions.size(); ++index) {
    for (int frame = shown(index); frame < aim->wants[index]; ++frame)
      moves.push_back("tap " + placed.name + '.' + lock.dial(index));
  }
  return moves;
}

// Opens a drawer that holds what is still to be taken, and takes it while it shows.
Solver::Moves Solver::peek(level::GameClip& game, const level::PeekDrawer& drawer, const Clip& clip) const {
  if (drawer.form != level::PeekDrawer::Form::PlaysThrough || clip.frame() != 1) return {};
  std::vector<std::string> held;
  for (const std::string& name : level::namesIn(clip.drawing())) {
    const std::optional<int> pickup = level::pickupNumber(name);
    if (pickup && !game.data()[level::taken(*pickup)]) held.push_back(name);
  }
  if (held.empty()) return {};
  Moves moves = tapFirstOf({clip.name() + ".mc"});
  if (moves.empty()) return {};
  constexpr platform::Millis look = 100;
  const int rate = clip.drawing().timeline ? clip.drawing().timeline->rate : platform::framesPerSecond;
  for (platform::Millis waited = 0; waited < clip.length() * 1000 / rate; waited += look) {
    moves.push_back("wait " + std::to_string(look));
    for (const std::string& name : held) moves.push_back("tap " + name);
  }
  return moves;
}

// Always to the neighbour that has gone unvisited for longest, which passes through every view in turn.
Solver::Moves Solver::wander(level::GameClip& game) {
  const level::View& here = *game.view();
  // The scene's camera, if it zooms.
  const level::PlacedClip* scene = definition_.camera(here.label);
  const auto* camera = scene ? &std::get<level::SceneZoom>(scene->kinds.front()) : nullptr;
  // An enlarged scene hides its ways out: home first, and the visit goes on with the spots not yet tried.
  if (camera && game.zoomedIn()) {
    if (Moves moves = tapFirstOf({scene->name + '.' + camera->back}); !moves.empty()) return moves;
  }
  tried_.clear();
  lastVisit_[here.label] = ++steps_;
  if (here.inspects()) return tapFirstOf({"closeBtn1"});

  std::map<std::string, Moves> ways;  // the moves to each view
  game.clip().forEach([&](const Clip& clip) {
    const bool back = clip.name() == "backbtn";
    if ((back || level::isLink(clip.name())) && reach(clip))
      ways[back ? here.back : clip.name()] = {"tap " + clip.name()};
  });
  for (int number = 1; camera && number <= std::ssize(camera->spots); ++number) {
    const std::string spot = scene->name + '.' + level::SceneZoom::spot(number);
    if (leadsOn(game, camera->spots[number - 1]) && playthrough_.finger().canTap(spot))
      ways[camera->spots[number - 1].leadsTo] = {"tap " + spot, "wait 700"};
  }
  if (ways.empty()) return {};
  for (const auto& slot : game.inventory().slots()) {
    const std::string& view = definition_.item(slot.objectId)->view;
    if (!view.empty()) ways[view] = {"select " + std::to_string(slot.objectId)};
  }
  const auto way =
      std::ranges::min_element(ways, {}, [this](const auto& way) { return lastVisit_[way.first]; });
  // Noted now, since a solved close-up returns at once.
  lastVisit_[way->first] = ++steps_;
  return way->second;
}

}  // namespace playtest
