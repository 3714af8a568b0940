/*
 * Gives each tile found in the clip a tap handler that carries the tile's own number, so "p3"
 * opens the prefix followed by `<list>.3`. A number with no tile in the art is skipped, which
 * makes `tiles` an upper limit.
 */
#include "level/kinds/promo_end_panel.h"

#include "level/room_clip.h"

namespace level {

void PromoEndPanel::layOut(RoomClip& room, std::span<const ClipStage>) const {
  for (int number = 1; number <= tiles; ++number) {
    platform::Clip* tile = room.clip().child('p' + std::to_string(number));
    if (!tile) continue;
    // No sound, and the page stays.
    tile->on(platform::Pointer::Tap, "clkfun", [this, &room, number] {
      room.room().openAddress(room.room().setting(list + ".pagePrefix") +
                              room.room().setting(list + '.' + std::to_string(number)));
    });
  }
}

Parts PromoEndPanel::parts() const {
  Parts parts;
  for (int number = 1; number <= tiles; ++number) parts.touched.push_back('p' + std::to_string(number));
  return parts;
}

}  // namespace level
