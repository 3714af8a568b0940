/*
 * Builds a single handle stage that does `starts` before it sets the flag.
 */
#include "level/kinds/switch.h"

namespace level {

Stages Switch::stages(const Spelling&) const {
  ClipStage stage{.trigger = trigger::Handle{.needs = needs}, .done = {flag}, .last = last, .once = starts};
  stage.once.push_back(set(flag));
  return {stage};
}

}  // namespace level
