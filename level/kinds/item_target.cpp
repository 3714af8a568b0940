/*
 * Describes one stage, in which the flag that the item rule uses also marks the stage done.
 */
#include "level/kinds/item_target.h"

namespace level {

Stages ItemTarget::stages(const Spelling&) const {
  return {{.trigger = trigger::ItemRule{.uses = {flag}, .hint = hint},
           .done = {flag},
           .last = last,
           .then = then,
           .played = played}};
}

}  // namespace level
