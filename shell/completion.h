#pragma once

#include "shell/coins_panel.h"

namespace shell {

// What finishing a level brings: its reward with the banner, or the record that all are completed.
class Completion {
 public:
  Completion(Context& context, CoinsPanel& coins);

  // For the level last tapped.
  void grant();
  // Once the strip shows again: plays the banner if a reward was paid.
  void announce();
  void hideBanner();

 private:
  void leveCompleteAction();

  Context& context_;
  Clip& levelCompletedPlay;  // the banner
  bool bannerDue_ = false;
};

}  // namespace shell
