/*
 * Builds the drawer's one stage, whose handle closes only in the flip form on a last stage.
 */
#include "level/kinds/drawer.h"

namespace level {

Stages Drawer::stages(const Spelling& spelling) const {
  const trigger::Handle handle{.sets = flag, .closes = spelling.isLast && form == Form::Flip};
  return {{.trigger = handle, .done = {flag}, .last = last, .then = then}};
}

}  // namespace level
