#pragma once

#include "level/kind.h"

namespace level {

// The maker's other games, one a page, on a panel that its opener brings into sight. The panel's "frm"
// shows game k on frame k; "pre" and "nxt" turn it a page without wrapping, and stay; "frm" and "it" open
// the setting `<list>.pagePrefix` followed by `<list>.<k>`; "btn" puts the panel away below the stage.
// The opener is a clip of its own whose "btn" moves the panel, named `panel`, to `open`. None of it
// sounds. Each showing parks the panel and starts it on page 1; closing and opening keep its page.
struct PromoCarousel {
  enum class Form { Panel, Opener };

  Form form = Form::Panel;
  std::string panel = "mgame";
  std::string list = "siblingGames.carousel";
  double open = 267;  // the panel's vertical position in sight
  double away = 850;  // and put away
  int pages = 4;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // A frame for each page; the opener finds its panel in the view.
  void check(KindCheck& check) const;
  Parts parts() const;
};

}  // namespace level
