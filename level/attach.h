#pragma once

#include <memory>

#include "platform/clip.h"

namespace level {

// Makes an object that serves a clip and stays in memory as long as the clip does. So it, too, outlasts
// an action of its own that discards the clip.
template <typename Behaviour, typename... Arguments>
Behaviour& attach(platform::Clip& clip, Arguments&&... arguments) {
  const auto behaviour = std::make_shared<Behaviour>(clip, std::forward<Arguments>(arguments)...);
  clip.onDiscard([behaviour] {});
  return *behaviour;
}

}  // namespace level
