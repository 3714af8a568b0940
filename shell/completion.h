#pragma once

#include "shell/coins_panel.h"

namespace shell {

// What finishing a level brings: its reward with the banner, or the record that all are completed.
class Completion {
 public:
  Completion(Context& context, CoinsPanel& coins);

  // For the level last tapped, once the strip shows again.
  void grant();
  void hideBanner();

 private:
  void leveCompleteAction();

  Context& context_;
  Clip& levelCompletedPlay;  // the banner
};

}  // namespace shell
