/*
 * Builds one stage that counts as done once the watched flags, and the kept one if given, are set.
 */
#include "level/kinds/reveal.h"

namespace level {

Stages Reveal::stages(const Spelling&) const {
  ClipStage stage{.trigger = trigger::Outside{}, .done = watches, .last = last, .then = then};
  if (keeps) {
    stage.trigger = trigger::Watch{watches};
    stage.done.push_back(*keeps);
    stage.once = {set(*keeps)};
  }
  return {stage};
}

}  // namespace level
