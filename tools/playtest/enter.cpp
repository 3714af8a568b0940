/*
 * Brings a running game to a level by taps alone: one function pages the strip to the level's
 * tile, and the other taps it, passes the interstitial if there is one, and checks that a level
 * came up.
 */
#include "tools/playtest/enter.h"

namespace playtest {

std::string showTile(Playthrough& playthrough, int level) {
  const std::string tile = "dragger.S" + std::to_string(level);
  Finger finger = playthrough.finger();
  if (playthrough.game().screen() == "game") {
    finger.tap("Menu_bt");
    finger.tap("levelSelect");
  }
  finger.settle();
  // Pages forward as far as it goes and then back, so the tile is found from whichever page shows
  // first.
  for (const std::string arrow : {"nextlevel", "prevlevel"}) {
    while (!finger.canTap(tile) && finger.canTap(arrow)) finger.taps({arrow});
  }
  return tile;
}

void enterLevel(Playthrough& playthrough, int level) {
  const std::string number = std::to_string(level);
  Finger finger = playthrough.finger();
  finger.taps({showTile(playthrough, level)});
  if (playthrough.game().screen() != "game") throw Failure("the coins do not open level " + number);
  if (finger.canTap("interstitial")) finger.taps({"interstitial"});
  if (playthrough.game().level()) return;
  // With the level's own account of why, if it gave one.
  const std::string traces = playthrough.traces.str();
  // Searched from the end, so that of several accounts the latest is quoted, cut at the end of its
  // line.
  const std::size_t said = traces.rfind("failed to load");
  const std::string why =
      said == std::string::npos ? "" : traces.substr(said, traces.find('\n', said) - said);
  throw Failure("level " + number + " did not load" + (why.empty() ? "" : " (" + why + ')'));
}

}  // namespace playtest
