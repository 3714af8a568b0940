#pragma once

#include <variant>
#include <vector>

#include "level/definition.h"

namespace level {

// What can move a stage on from its resting frame.
namespace trigger {

// Only an action of another clip or a rule.
struct Outside {};
// A tap on "mc".
struct Handle {
  Flags needs = {};
  std::optional<Flag> sets = {};
  bool closes = false;  // a tap on the last frame undoes it
};
// Being shown while these flags are set.
struct Watch {
  Flags flags;
};
// The rule that sets this flag.
struct ItemRule {
  Flag flag;
  std::optional<Hint> hint = {};
};

}  // namespace trigger

// The one form that all staged kinds are short ways of writing.
struct ClipStage {
  std::variant<trigger::Outside, trigger::Handle, trigger::Watch, trigger::ItemRule, AssemblyTarget, Puzzle>
      trigger;
  Flags done = {};  // restore past the stage; none means never
  int last;
  Actions once = {};  // on arriving at `last` while `done` is not yet set
  Actions then = {};  // on every arrival there
  int rest = 1;

  // Whether the rule that sets this flag uses its item here.
  bool waitsFor(const Flag& flag) const;
};

// Empty for a clip whose kind has no stages.
std::vector<ClipStage> stagesOf(const PlacedClip& clip);

// For std::visit.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

}  // namespace level
