#pragma once

#include "shell/level_host.h"

namespace shell {

// The back key's question: leave the level while one is hosted, and quit anywhere else.
class BackDialog {
 public:
  BackDialog(Context& context, LevelHost& host);

  // Hides a question that was asked for another screen, so that its yes never does something else.
  void followScreen();

 private:
  int form() const;
  void hide();

  void handleKeys();
  void yesFunclose1();
  void noFunclose1() { hide(); }

  Context& context_;
  LevelHost& host_;
  Clip& gamesClose_mc;
};

}  // namespace shell
