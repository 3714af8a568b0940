/*
 * Wires the in-game menu at each entry to the game screen, with the panel hidden until its button
 * is tapped.
 */
#include "shell/option_panel.h"

namespace shell {

void OptionPanel::setUp() {
  Clip& panel = optionPanel();
  panel.visible = false;
  showMusicSwitch();
  context_.root["Menu_bt"].on(Pointer::Down, "Menu_btfun", [this] { Menu_btfun(); });
  panel["mute_mc"].on(Pointer::Up, "mutefun2", [this] { mutefun2(); });
  panel["levelSelect"].on(Pointer::Up, "levelSelectfun", [this] { levelSelectfun(); });
  panel["menubt"].on(Pointer::Up, "menubtfun", [this] { menubtfun(); });
  panel["closebt"].on(Pointer::Up, "closebtfun", [this] { closebtfun(); });
  panel["earn_bt"].on(Pointer::Down, "earn_btfun", [this] { coins_.earn_btfun(); });
}

void OptionPanel::showMusicSwitch() const {
  optionPanel()["mute_mc"].gotoAndStop(context_.state.muteVar ? 2 : 1);
}

void OptionPanel::mutefun2() {
  // The flag must flip first, because Music::restart reads it and would otherwise stay silent when
  // the music is switched on.
  context_.state.muteVar = !context_.state.muteVar;
  if (context_.state.muteVar) {
    music_.stopAllSounds();
  } else {
    music_.restart();
  }
  showMusicSwitch();
}

}  // namespace shell
