/*
 * Refills a map of named values from a level's declared starts and finds them by name, null for an
 * undeclared one.
 */
#include "level/shared_values.h"

namespace level {

void SharedValues::reset(const std::vector<SharedStart>& starts) {
  values_.clear();
  for (const SharedStart& start : starts) values_[start.name] = start.start;
}

const SharedValue* SharedValues::find(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace level
