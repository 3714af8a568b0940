/*
 * Picks the flag terms out of a condition, keeping their order.
 */
#include "level/condition.h"

namespace level {

Flags Condition::flags() const {
  Flags flags;
  for (const Term& term : terms) {
    if (const Flag* flag = std::get_if<Flag>(&term)) flags.push_back(*flag);
  }
  return flags;
}

}  // namespace level
