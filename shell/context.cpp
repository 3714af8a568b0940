/*
 * Sets up the state and screens that the shell's parts share, and keeps the coin balance in step:
 * addCoins changes it, and Updatefun shows and then saves it.
 */
#include "shell/context.h"

#include <iomanip>
#include <sstream>

namespace shell {

Context::Context(platform::Runtime& runtime)
    : runtime(runtime),
      state(runtime.saves.open("room1"), runtime.device.dayOfMonth),
      art(runtime.art.load("art/shell/shell.svg")),
      root(runtime.stage.root().add(art)) {}

void Context::showCoins() const {
  std::ostringstream balance;
  // Fixed notation keeps large balances readable: 1234567 would otherwise print as 1.23457e+06.
  balance << std::fixed << std::setprecision(0) << state.coinPoint;
  for (const Clip* holder : {&root, root.child("purchasepanel"), root.child("walkpanel")}) {
    if (Clip* text = holder ? holder->child("totalcoins") : nullptr) text->setText(balance.str());
  }
}

void Context::Updatefun() {
  showCoins();
  state.storeobject();
}

void Context::addCoins(int amount) {
  state.coinPoint += amount;
  Updatefun();
}

}  // namespace shell
