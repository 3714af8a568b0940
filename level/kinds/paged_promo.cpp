/*
 * Turns a panel that has one frame for each page, using arrows found in the view and tiles found
 * in the panel. The panel's current frame is the only record of the page: an arrow changes it, and
 * showArrows then reads it back to decide which arrows show.
 */
#include "level/kinds/paged_promo.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

void PagedPromo::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& panel = room.clip();
  panel.gotoAndStop(1);
  const auto showArrows = [&room, &panel, this] {
    if (Clip* bwd = room.find("bwd")) bwd->visible = panel.frame() > 1;
    if (Clip* fwd = room.find("fwd")) fwd->visible = panel.frame() < pages;
  };
  showArrows();
  for (const auto& [arrow, step] : {std::pair{"fwd", 1}, std::pair{"bwd", -1}}) {
    Clip* button = room.find(arrow);
    if (!button) continue;
    button->handCursor = true;
    // The handler refers to the panel but sits on another clip, so it is given the panel's life.
    button->on(Pointer::Tap, "nxt_fun1", panel.life(), [&room, &panel, showArrows, step, this](const auto&) {
      room.sound(Sound::Page);
      // The clamp holds the page in range whatever the arrow shows: with 7 pages, a step on from 7
      // gives 8 and is cut back to 7.
      panel.gotoAndStop(std::clamp(panel.frame() + step, 1, pages));
      showArrows();
    });
  }
  for (int page = 1; page <= pages; ++page) {
    room.onPart(Pointer::Tap, page, [&room, this](const Clip& tile) {
      const std::optional<int> number = numberAfter("p", tile.name());
      // Tile numbers run on from page to page, so 7 pages of 5 tiles allow 1 to 35. The number
      // alone picks the setting: "p12" uses `<list>.12`.
      if (!number || *number < 1 || *number > pages * tilesPerPage) return;
      room.room().openAddress(room.room().setting(list + ".pagePrefix") +
                              room.room().setting(list + '.' + std::to_string(*number)));
    });
  }
}

void PagedPromo::check(KindCheck& check) const {
  check.require(check.clip().length() >= pages,
                "has fewer frames than its " + std::to_string(pages) + " pages");
  check.requireInView("fwd");
  check.requireInView("bwd");
}

// Names the tiles of the first page only.
Parts PagedPromo::parts() const {
  Parts parts;
  for (int number = 1; number <= tilesPerPage; ++number)
    parts.touched.push_back('p' + std::to_string(number));
  return parts;
}

}  // namespace level
