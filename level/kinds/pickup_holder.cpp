/*
 * Does its only work in check, which looks through the names in the clip's drawing for at least
 * one that yields a pickup number.
 */
#include "level/kinds/pickup_holder.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/level_art.h"
#include "level/names.h"

namespace level {

void PickupHolder::check(KindCheck& check) const {
  const std::vector<std::string> names = namesIn(check.clip().drawing());
  check.require(
      std::ranges::any_of(names, [](const std::string& name) { return pickupNumber(name).has_value(); }),
      "holds no pickup");
}

}  // namespace level
