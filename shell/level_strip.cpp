/*
 * Lets the player leaf through pages of level tiles and start or open a level. setUp places the
 * strip at the page in aa, wires the arrows and leaves two tasks with no delay, which wire the
 * tiles and write the prices. A tap on a tile puts the level in the shared state, pays for it if
 * it is closed, and moves the root to the game screen.
 */
#include "shell/level_strip.h"

#include <string>

namespace shell {
namespace {

constexpr int pageCount = 8;
constexpr double pageWidth = 604;
constexpr platform::Millis slideTime = 500;
constexpr int lockedFace = 1;
constexpr int openFace = 2;

}  // namespace

void LevelStrip::setUp() {
  const Clip& root = context_.root;
  restOnFirstFrame(root["prevlevel"]);
  restOnFirstFrame(root["nextlevel"]);
  strip().setPosition(xp());
  res();
  context_.showCoins();
  root["earn_bt"].on(Pointer::Down, "earn_btfun", [this] { coins_.earn_btfun(); });
  platform::Clock& clock = context_.runtime.stage.clock();
  clock.after(strip().life(), 0, [this] { delay1(); });
  clock.after(strip().life(), 0, [this] { delayslow1(); });
}

Clip& LevelStrip::tile(int level) const {
  return strip()['S' + std::to_string(level)];
}

platform::Point LevelStrip::xp() const {
  // Page 1 rests at 0 and page 3 at -604 * 2 = -1208.
  return {-pageWidth * (aa - 1), 0};
}

void LevelStrip::res() {
  Clip& prevlevel = context_.root["prevlevel"];
  Clip& nextlevel = context_.root["nextlevel"];
  prevlevel.on(Pointer::Down, "prevFun", [this] { prevFun(); });
  nextlevel.on(Pointer::Down, "nextlevelFun", [this] { nextlevelFun(); });
  prevlevel.visible = aa > 1;
  nextlevel.visible = aa < pageCount;
  context_.root["pageMarks"].gotoAndStop(aa);
}

void LevelStrip::turnPage(Clip& arrow, int by) {
  arrow.gotoAndPlay(2);
  aa += by;
  strip().slideTo(xp(), slideTime, [this] { res(); });
  // With both handlers off, a tap during the slide cannot move aa again, which could take it below
  // 1 or past pageCount. res puts them back when the slide ends.
  context_.root["prevlevel"].off(Pointer::Down, "prevFun");
  context_.root["nextlevel"].off(Pointer::Down, "nextlevelFun");
}

void LevelStrip::delay1() {
  coins_.hide();
  readdfun();
}

void LevelStrip::readdfun() {
  for (int level = 1; level <= levelCount; ++level) {
    if (context_.state.levelopen[level]) tile(level).gotoAndStop(openFace);
    tile(level).on(Pointer::Down, "continuefun", [this, level] { continuefun(level); });
  }
  context_.Updatefun();
}

void LevelStrip::delayslow1() {
  for (int level = 1; level <= levelCount; ++level) {
    if (tile(level).frame() == lockedFace)
      tile(level)["txt_mc"]["txt"].setText(std::to_string(checkCoinsOpen[level]));
  }
}

void LevelStrip::continuefun(int level) {
  State& state = context_.state;
  state.lev = level;
  if (!state.levelopen[level]) {
    // A balance equal to the price is enough: level 2 opens at 250 coins, while 249 lead to the
    // earn offer.
    if (state.coinPoint < checkCoinsOpen[level]) return coins_.purchaseEarn();
    // earnBalance takes the price from state.lev, so that must be set before this call.
    earnBalance();
    state.levelopen[level] = true;
    state.storeobject1();
  }
  adverts_.adblockfun();
  context_.root.gotoAndStop(screens::game);
}

void LevelStrip::earnBalance() {
  context_.runtime.log.trace("level Opened");
  context_.state.mycoinvar = 1;
  context_.addCoins(-checkCoinsOpen[context_.state.lev]);
}

}  // namespace shell
