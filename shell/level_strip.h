#pragma once

#include <array>

#include "shell/coins_panel.h"

namespace shell {

// The coins that open each level, by its number.
inline constexpr std::array<int, levelCount + 1> checkCoinsOpen = {0,   0,   250, 300, 400, 425, 450, 550,
                                                                   500, 450, 425, 550, 530, 560, 570, 450,
                                                                   400, 450, 500, 450, 400, 450, 400, 450};

// The screen "level": pages of tiles that start a level, or open it for coins.
class LevelStrip {
 public:
  LevelStrip(Context& context, Adverts& adverts, CoinsPanel& coins)
      : context_(context), adverts_(adverts), coins_(coins) {}

  // At each entry to the screen.
  void setUp();
  // Shows the balance and which levels are open, and makes the tiles answer.
  void readdfun();

 private:
  Clip& strip() const { return context_.root["dragger"]["dragger"]; }
  Clip& tile(int level) const;
  // The strip's position on the current page.
  platform::Point xp() const;

  void res();  // shows the arrows that the page has, and lets them answer
  void prevFun() { turnPage(context_.root["prevlevel"], -1); }
  void nextlevelFun() { turnPage(context_.root["nextlevel"], +1); }
  void turnPage(Clip& arrow, int by);

  void delay1();
  void delayslow1();  // writes the prices
  void continuefun(int level);
  void earnBalance();  // pays for the level last tapped

  Context& context_;
  Adverts& adverts_;
  CoinsPanel& coins_;
  int aa = 1;  // the page
};

}  // namespace shell
