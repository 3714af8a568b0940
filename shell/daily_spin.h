#pragma once

#include "shell/context.h"

namespace shell {

// The wheel that pays once a day. Where it stops decides nothing.
class DailySpin {
 public:
  DailySpin(Context& context, Callback paid);

  // Opens the spin panel.
  void doGiftBoxAction();

 private:
  void spinOpen();  // sets the wheel turning
  void endspin();
  void spinclose_btfun1() { spinPanel.visible = false; }
  void allowClosing(bool allowed);

  Context& context_;
  Callback paid_;
  Clip& spinPanel;
  Clip& spinbt;  // the wheel
};

}  // namespace shell
