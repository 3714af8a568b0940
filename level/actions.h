#pragma once

#include <string>
#include <vector>

#include "level/condition.h"

namespace level {

// Something that a rule or a clip makes happen. The functions below say what.
struct Action {
  enum class Verb { Set, Play, Hide, GoTo, Finish, Complete, ZoomOut };

  Verb verb;
  std::string name = {};
  int frame = 0;
  Condition condition = {};
};

using Actions = std::vector<Action>;

inline Action set(Flag flag) {
  return {Action::Verb::Set, std::move(flag.name)};
}
// Another clip of the same view.
inline Action play(std::string clip, int from = 2) {
  return {Action::Verb::Play, std::move(clip), from};
}
inline Action hide(std::string clip) {
  return {Action::Verb::Hide, std::move(clip)};
}
inline Action goTo(std::string label) {
  return {Action::Verb::GoTo, std::move(label)};
}
// The level is won.
inline Action finish() {
  return {Action::Verb::Finish};
}

// The escape is over: play and the clock stop, the score is stored, and the panel of that name shows it.
inline Action complete(std::string panel = "great") {
  return {Action::Verb::Complete, std::move(panel)};
}

// The scene's camera goes home, as a solved puzzle of it sends it.
inline Action zoomOut() {
  return {Action::Verb::ZoomOut};
}

inline Action when(Condition condition, Action action) {
  action.condition = std::move(condition);
  return action;
}

}  // namespace level
