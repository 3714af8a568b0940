#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "level/actions.h"

namespace level {

class RoomClip;
struct ClipStage;

// A picture of what a target wants, played when a touch on it fired no rule. The clip is the target's
// child or lies elsewhere in the view, shows nothing on frame 1, and returns there from `last`. Input is
// off while it plays, or only up to `inputOn`, so that a bubble may stay up without holding the player.
struct Hint {
  std::string clip = "tx";
  int from = 2;
  int last = 25;
  std::optional<int> inputOn = {};
  std::optional<int> whileHeld = {};    // only while this item is selected
  std::vector<std::string> areas = {};  // the parts whose release plays it; by default the hit areas
};

// What can move a stage on from its resting frame. A kind's own `layOut` may arm more.
namespace trigger {

// Only an action of another clip, a rule, or the kind itself.
struct Outside {};
// A tap on "mc", which does nothing unless `needs` hold.
struct Handle {
  Condition needs = {};
  std::optional<Flag> sets = {};
  bool closes = false;  // a tap on the last frame undoes it
};
// Being shown while these flags are set.
struct Watch {
  Flags flags;
};
// The rules that set these flags, on its hit areas.
struct ItemRule {
  using Receive = std::function<void(RoomClip& room, const ClipStage& stage, const Flag& use)>;

  Flags uses;
  std::optional<Hint> hint = {};
  Receive receive = {};  // shows a use whose flag has just been set; by default the stage plays on
};

}  // namespace trigger

// The frames between which a stage keeps the level's input off. Without `off` it never does; without
// `on` it holds until its clip is discarded.
struct InputOff {
  std::optional<int> off;
  std::optional<int> on;
};

// A stage rests on one frame (1, or where the stage before it ended) until its trigger comes, then plays
// to its `last` frame, by default with input off from the first frame played to the last but one. Shown
// again with `done` set, it jumps to `last`. Either way it does `then` on arriving there. A stage whose
// `last` is its rest never plays: its kind only arms what stands on that frame.
struct ClipStage {
  std::variant<trigger::Outside, trigger::Handle, trigger::Watch, trigger::ItemRule> trigger;
  Flags done = {};  // restore past the stage; none means never
  int last;
  Actions once = {};    // on arriving at `last` while `done` is not yet set
  Actions then = {};    // on every arrival there
  Actions played = {};  // on arriving there by playing, not by a restore
  std::optional<InputOff> input = {};
  int rest = 1;
  bool stays = false;    // it ends where it rests, wherever that is: `last` is set to `rest`
  std::size_t kind = 0;  // which of its clip's kinds it belongs to

  // Whether the rule that sets this flag uses its item here.
  bool waitsFor(const Flag& flag) const;
  bool plays() const { return last > rest; }
  InputOff inputOff() const { return input.value_or(InputOff{rest + 1, last - 1}); }
};

using Stages = std::vector<ClipStage>;

// For std::visit.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

}  // namespace level
