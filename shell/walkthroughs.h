#pragma once

#include <string>

#include "shell/coins_panel.h"

namespace shell {

// Sells the hosted level's walkthrough, once, and opens its page.
class Walkthroughs {
 public:
  Walkthroughs(Context& context, CoinsPanel& coins) : context_(context), coins_(coins) {}

  // At each entry to "game".
  void setUp();

 private:
  Clip& walkpanel() const { return context_.root["walkpanel"]; }
  std::string address() const;

  void walkthrough_Func();
  void btnok_btfun1();
  void btnearn_btfun1();
  void walkpanelclose_btfun1() { walkpanel().visible = false; }
  void walkfuncomman();  // opens the page

  Context& context_;
  CoinsPanel& coins_;
};

}  // namespace shell
