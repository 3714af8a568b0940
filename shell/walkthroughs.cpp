/*
 * Offers the walkthrough of the level last tapped. The button takes the first case that fits: no
 * page to open, already paid for or all levels completed, enough coins, too few coins. The second
 * opens the page at once, and the others show the panel on a matching frame.
 */
#include "shell/walkthroughs.h"

namespace shell {
namespace {

constexpr int price = 25;

// The frames of the panel's `opt`.
constexpr int payChoice = 1;
constexpr int earnChoice = 2;
constexpr int noWalkthrough = 3;

}  // namespace

void Walkthroughs::setUp() {
  walkpanel().visible = false;
  walkpanel()["close_bt"].on(Pointer::Up, "walkpanelclose_btfun1", [this] { walkpanelclose_btfun1(); });
  context_.root["walkthrough_bt"].on(Pointer::Down, "walkthrough_Func", [this] { walkthrough_Func(); });
}

std::string Walkthroughs::address() const {
  // Level 4 reads the setting "walkthroughs.4".
  return context_.runtime.settings.text("walkthroughs." + std::to_string(context_.state.lev));
}

void Walkthroughs::walkthrough_Func() {
  const State& state = context_.state;
  context_.Updatefun();
  Clip& opt = walkpanel()["opt"];
  if (!context_.runtime.device.browser.canOpen(address())) {
    opt.gotoAndStop(noWalkthrough);
  } else if (state.Walkthrough[state.lev] || state.alllevelCompleted) {
    return walkfuncomman();
  } else if (state.coinPoint >= price) {
    opt.gotoAndStop(payChoice);
    opt["btnok"].on(Pointer::Down, "btnok_btfun1", [this] { btnok_btfun1(); });
  } else {
    opt.gotoAndStop(earnChoice);
    opt["btnearn"].on(Pointer::Down, "btnearn_btfun1", [this] { btnearn_btfun1(); });
  }
  walkpanel().visible = true;
}

void Walkthroughs::btnok_btfun1() {
  State& state = context_.state;
  // Checked again at the moment of payment: once the flag is set, another tap returns here and
  // does not pay twice.
  if (state.Walkthrough[state.lev] || state.coinPoint < price) return;
  walkpanel().visible = false;
  state.Walkthrough[state.lev] = true;
  state.storeobject1();
  context_.addCoins(-price);
  walkfuncomman();
}

void Walkthroughs::btnearn_btfun1() {
  walkpanel().visible = false;
  coins_.purchaseEarn();
}

void Walkthroughs::walkfuncomman() {
  context_.runtime.device.browser.open(address());
}

}  // namespace shell
