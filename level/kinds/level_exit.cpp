/*
 * Builds one stage that runs to `last` and swaps its trigger by form; the tap form gets two
 * instead, the first ending on frame 2, where the handle of the second takes over.
 */
#include "level/kinds/level_exit.h"

namespace level {

Stages LevelExit::stages(const Spelling&) const {
  ClipStage unlocking{.trigger = trigger::Outside{}, .done = flags, .last = last, .then = then};
  if (form == Form::Item) unlocking.trigger = trigger::ItemRule{.uses = {flags.at(0)}, .hint = hint};
  if (form == Form::Shown) {
    unlocking.trigger = trigger::Watch{flags};
    unlocking.done = {};
  }
  if (form != Form::Tap) return {unlocking};
  return {{.trigger = trigger::Outside{}, .done = flags, .last = 2},
          {.trigger = trigger::Handle{}, .last = last, .then = then}};
}

}  // namespace level
