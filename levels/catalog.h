#pragma once

#include <vector>

#include "level/definition.h"
#include "platform/module.h"
#include "platform/runtime.h"

namespace levels {

// Every level that is built, in order.
std::vector<level::Definition> all();
// Throws std::runtime_error for a level that is not built.
level::Definition byNumber(int number);

platform::ModuleSource source(platform::Runtime& runtime);

}  // namespace levels
