#pragma once

#include "level/kind.h"

namespace level {

// Tiles "p1".. on the end page, each of which opens the store page of one of the maker's other games:
// the setting `<list>.pagePrefix` followed by the setting `<list>.<n>` for the tile "p<n>".
struct PromoEndPanel {
  static constexpr const char* art = "art/play/end_tiles.svg";  // the end page that has them, in "tiles"

  std::string list = "siblingGames.endPanel";
  int tiles = 8;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck&) const {}
  Parts parts() const;
};

}  // namespace level
