#pragma once

#include "level/kind.h"

namespace level {

// The panel of the maker's other games, on the menu page and the end page: one page a frame, page k holding
// the tiles "p<5k-4>".."p<5k>". A tile "p<n>" opens the setting `<list>.pagePrefix` followed by `<list>.<n>`,
// without a sound. The arrows "fwd" and "bwd" beside the panel turn it a page without wrapping, and the one
// that could turn no further is hidden. Each showing starts on page 1.
struct PagedPromo {
  // Pages that have it, "spot", with its arrows: the menu page (with "closebtn") and the end page.
  static constexpr const char* menuArt = "art/play/menu.svg";
  static constexpr const char* endArt = "art/play/end_paged.svg";

  std::string list = "siblingGames.pagedPanel";
  int pages = 7;

  static constexpr int tilesPerPage = 5;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // A frame for each page, and both arrows beside it.
  void check(KindCheck& check) const;
  Parts parts() const;
};

}  // namespace level
