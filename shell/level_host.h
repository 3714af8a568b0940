#pragma once

#include <memory>

#include "platform/module.h"
#include "shell/completion.h"

namespace shell {

// Loads one level's module into the screen "game", watches it for its end, and unloads it.
class LevelHost {
 public:
  LevelHost(Context& context, Completion& completion, platform::ModuleSource source)
      : context_(context), completion_(completion), source_(std::move(source)) {}

  // At each entry to the screen: starts loading the level last tapped.
  void setUp();
  // Unloads the level in any state of its load and goes to `screen`. One that has reached its end counts
  // as finished, however it is left.
  void leave(std::string_view screen);
  platform::Module* module() const { return module_.get(); }

 private:
  void load();
  void completeHandler();
  void errorHandler(const std::string& reason);
  void checkLastFrame();
  void unload();

  Context& context_;
  Completion& completion_;
  platform::ModuleSource source_;
  platform::Owner loader;  // owns the load and the end watch
  std::unique_ptr<platform::Module> module_;
  bool won_ = false;
};

}  // namespace shell
