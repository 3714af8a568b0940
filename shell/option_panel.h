/*
 * Shows and hides the in-game menu, and hands the music switch to Music and the way out to
 * LevelHost; it keeps only references, so the parts it is given must outlive it.
 */
#pragma once

#include "shell/level_host.h"

namespace shell {

// The in-game menu.
class OptionPanel {
 public:
  OptionPanel(Context& context, Music& music, LevelHost& host, CoinsPanel& coins)
      : context_(context), music_(music), host_(host), coins_(coins) {}

  // At each entry to "game".
  void setUp();

 private:
  Clip& optionPanel() const { return context_.root["optionPanel"]; }
  void showMusicSwitch() const;

  void Menu_btfun() { optionPanel().visible = true; }
  void closebtfun() { optionPanel().visible = false; }
  void mutefun2();
  void levelSelectfun() { host_.leave(screens::level); }
  void menubtfun() { host_.leave(screens::mainpage); }

  Context& context_;
  Music& music_;
  LevelHost& host_;
  CoinsPanel& coins_;
};

}  // namespace shell
