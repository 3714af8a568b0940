/*
 * Expands the level list twice, to declare each level's function and then to call it, and makes a
 * level's root by number.
 */
#include "levels/catalog.h"

#include "level/level_root.h"

namespace levels {

// The build lists the level folders in level_list.inc.
#define LEVEL(name) level::Definition name();
#include "level_list.inc"
#undef LEVEL

std::vector<level::Definition> all() {
  return {
#define LEVEL(name) name(),
#include "level_list.inc"
#undef LEVEL
  };
}

level::Definition byNumber(int number) {
  for (level::Definition& definition : all()) {
    if (definition.number == number) return std::move(definition);
  }
  throw std::runtime_error("there is no level " + std::to_string(number));
}

platform::ModuleSource source(platform::Runtime& runtime) {
  // Keeps `runtime` by reference, so it must outlive the returned source; an unknown number throws
  // here.
  return [&runtime](int number) { return std::make_unique<level::LevelRoot>(runtime, byNumber(number)); };
}

}  // namespace levels
