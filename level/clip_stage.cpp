/*
 * Turns the kinds of a placed clip into one chain of stages, each with its trigger, its end and
 * its actions. Speller holds a case for each kind, and stagesOf() joins the results so that each
 * stage rests where the one before it ended.
 */
#include "level/clip_stage.h"

#include <algorithm>

namespace level {
namespace {

using Stages = std::vector<ClipStage>;

// Spells one kind out as stages.
struct Speller {
  bool isLastKind;

  Stages operator()(const ItemTarget& target) const {
    return {{.trigger = trigger::ItemRule{target.flag, target.hint},
             .done = {target.flag},
             .last = target.last,
             .then = target.then}};
  }

  Stages operator()(const AssemblyTarget& target) const {
    // The stage is done only once the flag of each socket is set.
    Flags filled;
    for (const AssemblyTarget::Socket& socket : target.sockets) filled.push_back(socket.flag);
    return {{.trigger = target, .done = filled, .last = target.last, .then = target.then}};
  }

  // Only the clip's last kind may close again, since a later stage would rest on this one's last
  // frame and a tap there is its own.
  Stages operator()(const Drawer& drawer) const {
    const trigger::Handle handle{.sets = drawer.flag,
                                 .closes = isLastKind && drawer.form == Drawer::Form::Flip};
    return {{.trigger = handle, .done = {drawer.flag}, .last = drawer.last, .then = drawer.then}};
  }

  Stages operator()(const Reveal& reveal) const {
    ClipStage stage{
        .trigger = trigger::Outside{}, .done = reveal.watches, .last = reveal.last, .then = reveal.then};
    if (reveal.keeps) {
      stage.trigger = trigger::Watch{reveal.watches};
      // With the watched flags set but this one not, the stage still counts as undone and can
      // play; arriving then sets the flag, and later showings jump to the end.
      stage.done.push_back(*reveal.keeps);
      stage.once = {set(*reveal.keeps)};
    }
    return {stage};
  }

  Stages operator()(const Switch& handle) const {
    ClipStage stage{.trigger = trigger::Handle{.needs = handle.needs},
                    .done = {handle.flag},
                    .last = handle.last,
                    .once = handle.starts};
    stage.once.push_back(set(handle.flag));
    return {stage};
  }

  Stages operator()(const LevelExit& exit) const {
    ClipStage unlocking{
        .trigger = trigger::Outside{}, .done = exit.flags, .last = exit.last, .then = {finish()}};
    if (exit.form == LevelExit::Form::Item) unlocking.trigger = trigger::ItemRule{exit.flags.at(0)};
    if (exit.form != LevelExit::Form::Tap) return {unlocking};
    // The second stage has no done flags, so a restore stops on frame 2 and the way out must be
    // tapped again.
    return {{.trigger = trigger::Outside{}, .done = exit.flags, .last = 2},
            {.trigger = trigger::Handle{}, .last = exit.last, .then = {finish()}}};
  }

  Stages operator()(const Puzzle& puzzle) const {
    return {{.trigger = puzzle, .done = {puzzle.sets}, .last = puzzle.last, .then = puzzle.then}};
  }

  Stages operator()(const Cover&) const { return {}; }
  Stages operator()(const Decor&) const { return {}; }
  Stages operator()(const PromoLink&) const { return {}; }
};

}  // namespace

bool ClipStage::waitsFor(const Flag& flag) const {
  const bool takesItems =
      std::holds_alternative<trigger::ItemRule>(trigger) || std::holds_alternative<AssemblyTarget>(trigger);
  return takesItems && std::ranges::find(done, flag) != done.end();
}

Stages stagesOf(const PlacedClip& clip) {
  Stages stages;
  for (const Kind& kind : clip.kinds) {
    for (ClipStage& stage : std::visit(Speller{&kind == &clip.kinds.back()}, kind)) {
      // Kinds that end on frames 10 and 25 give stages that rest on 1 and 10. A kind without
      // stages leaves the chain as it is.
      stage.rest = stages.empty() ? 1 : stages.back().last;
      stages.push_back(std::move(stage));
    }
  }
  return stages;
}

}  // namespace level
