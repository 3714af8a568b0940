#pragma once

#include <string_view>

#include "platform/runtime.h"
#include "shell/state.h"

namespace shell {

using platform::Callback;
using platform::Clip;
using platform::Pointer;

// The labels of the shell's timeline. The intro before them has none.
namespace screens {
inline constexpr std::string_view mainpage = "mainpage";  // passes straight on
inline constexpr std::string_view level = "level";        // the strip
inline constexpr std::string_view game = "game";          // hosts a level
}  // namespace screens

// What a spin, a video or a share pays.
inline constexpr int freeCoins = 25;

// What all parts of the shell share: the runtime, the saved state and the timeline of screens.
class Context {
 public:
  explicit Context(platform::Runtime& runtime);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { root.remove(); }

  bool shows(std::string_view screen) const { return root.label() == screen; }

  // Writes the balance into every text that shows it.
  void showCoins() const;
  // Shows and saves the balance.
  void Updatefun();
  void addCoins(int amount);

  platform::Runtime& runtime;
  State state;
  const platform::DrawingPtr art;
  Clip& root;
};

// Makes a clip that is played stop when it comes round to frame 1.
inline void restOnFirstFrame(Clip& clip) {
  clip.onFrame(1, [&clip] { clip.stop(); });
}

}  // namespace shell
