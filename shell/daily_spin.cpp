/*
 * Runs one turn of the wheel from opening to payment. spinOpen starts the animation, and reaching
 * its last frame calls endspin, which pays. In between, neither the wheel nor the close button
 * takes input, so a turn can't be restarted or left halfway.
 */
#include "shell/daily_spin.h"

namespace shell {

DailySpin::DailySpin(Context& context, Callback paid)
    : context_(context),
      paid_(std::move(paid)),
      spinPanel(context.root["spinPanel"]),
      spinbt(spinPanel["spinbt"]) {
  spinPanel.visible = false;
  spinPanel["close_bt"].on(Pointer::Down, "spinclose_btfun1", [this] { spinclose_btfun1(); });
  spinbt.on(Pointer::Down, "spinOpen", [this] { spinOpen(); });
  spinbt.onFrame(spinbt.length(), [this] { endspin(); });
}

void DailySpin::doGiftBoxAction() {
  spinbt.gotoAndStop(1);
  spinbt.takesInput = true;
  spinPanel.visible = true;
}

void DailySpin::spinOpen() {
  spinbt.gotoAndPlay(2);
  spinbt.takesInput = false;
  allowClosing(false);
}

void DailySpin::endspin() {
  spinbt.stop();
  // The day must be recorded before paid_ runs, because the coins panel's callback reads it to
  // mark the tile as taken.
  context_.state.giftDay = context_.state.today;
  context_.state.storeobject1();
  context_.addCoins(freeCoins);
  paid_();
  allowClosing(true);
}

void DailySpin::allowClosing(bool allowed) {
  Clip& button = spinPanel["close_bt"];
  button.takesInput = allowed;
  button.alpha = allowed ? 1 : 0.35;
}

}  // namespace shell
