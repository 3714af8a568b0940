#pragma once

#include <string_view>

#include "platform/module.h"
#include "platform/services/services.h"
#include "shell/back_dialog.h"
#include "shell/level_strip.h"
#include "shell/lifecycle.h"
#include "shell/option_panel.h"
#include "shell/walkthroughs.h"

namespace shell {

// The shell object: it joins the shell's parts and tells each of the screen that is entered.
class Main {
 public:
  Main(platform::Runtime& runtime, const platform::Services& services, platform::ModuleSource levels);

  // The label of the screen; empty during the intro.
  std::string_view screen() const { return context_.root.label(); }
  const State& state() const { return context_.state; }
  // Null unless a level is loaded.
  platform::Module* hostedModule() const { return host_.module(); }

 private:
  void playIntro();
  void enterLevel();
  void enterGame();
  void clearForScreen();

  Context context_;
  // What the art shows on the strip's frame, with the banner of a reward, and on a level's.
  const platform::DrawingPtr stripScreen_;
  const platform::DrawingPtr levelScreen_;
  Music music_{context_};
  Lifecycle lifecycle_{context_, music_};
  Adverts adverts_;
  CoinsPanel coins_;
  LevelStrip strip_{context_, adverts_, coins_};
  Completion completion_{context_, coins_};
  LevelHost host_;
  OptionPanel options_{context_, music_, host_, coins_};
  BackDialog backDialog_{context_, host_};
  Walkthroughs walkthroughs_{context_, coins_};
};

}  // namespace shell
