/*
 * Serves two clips with one type, chosen by `form`: an opener that moves the panel into sight, and
 * the panel, which turns its own pages and puts itself away. The two meet only in the panel's
 * vertical position. The page is simply the current frame of "frm", so moving the panel does not
 * change it.
 */
#include "level/kinds/promo_carousel.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

// Sets an absolute height, so the same call shows or hides the panel however often it is repeated.
void moveDown(Clip& clip, double y) {
  clip.setPosition({clip.position().x, y});
}

}  // namespace

void PromoCarousel::layOut(RoomClip& room, std::span<const ClipStage>) const {
  if (form == Form::Opener) {
    room.onPart(Pointer::Tap, 1, [this, &room](const Clip& button) {
      if (button.name() != "btn") return;
      if (Clip* shown = room.find(panel)) moveDown(*shown, open);
    });
    return;
  }
  Clip& carousel = room.clip();
  moveDown(carousel, away);
  if (Clip* frm = carousel.child("frm")) {
    frm->gotoAndStop(1);
    frm->handCursor = true;
  }
  room.onPart(Pointer::Tap, 1, [this, &room, &carousel](const Clip& button) {
    Clip* frm = carousel.child("frm");
    const std::string& name = button.name();
    // Handled before the test for "frm", so the panel can be put away even without one.
    if (name == "btn") return moveDown(carousel, away);
    if (!frm) return;
    // The clamp stops the turn at both ends: with 4 pages, "nxt" on 4 stays on 4 and "pre" on 1
    // stays on 1.
    if (name == "pre" || name == "nxt")
      return frm->gotoAndStop(std::clamp(frm->frame() + (name == "nxt" ? 1 : -1), 1, pages));
    if (name == "frm" || name == "it")
      room.room().openAddress(room.room().setting(list + ".pagePrefix") +
                              room.room().setting(list + '.' + std::to_string(frm->frame())));
  });
}

void PromoCarousel::check(KindCheck& check) const {
  if (form == Form::Opener) {
    check.requireInView(panel);
    return;
  }
  if (const Clip* frm = check.requirePart("frm"))
    check.require(frm->length() >= pages, "has fewer pages than its " + std::to_string(pages) + " games");
}

Parts PromoCarousel::parts() const {
  if (form == Form::Opener) return {.touched = {"btn"}};
  return {.touched = {"frm", "it", "pre", "nxt", "btn"}};
}

}  // namespace level
