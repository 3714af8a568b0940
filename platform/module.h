#pragma once

#include <functional>
#include <memory>

#include "platform/clip.h"

namespace platform {

// A level as its host sees it. Destroying it takes its root off the stage and ends all that it started.
class Module {
 public:
  virtual ~Module() = default;

  // Puts the module's root into the host's container, once, and returns it. The root has a child named
  // "gameMc", whose label "end" means that the level is won. The module hides the "LoaderAnim" of the
  // container's holder.
  virtual Clip& place(Clip& container) = 0;
};

// Makes a fresh module for a level's number. Throws std::runtime_error if it is missing or broken.
using ModuleSource = std::function<std::unique_ptr<Module>(int level)>;

}  // namespace platform
