#include "tools/playtest/enter.h"

namespace playtest {

std::string showTile(Session& session, int level) {
  const std::string tile = "dragger.S" + std::to_string(level);
  Finger finger = session.finger();
  if (session.game().screen() == "game") {
    finger.tap("Menu_bt");
    finger.tap("levelSelect");
  }
  finger.settle();
  for (const std::string arrow : {"nextlevel", "prevlevel"}) {
    while (!finger.canTap(tile) && finger.canTap(arrow)) finger.taps({arrow});
  }
  return tile;
}

void enterLevel(Session& session, int level) {
  const std::string number = std::to_string(level);
  Finger finger = session.finger();
  finger.taps({showTile(session, level)});
  if (session.game().screen() != "game") throw Failure("the coins do not open level " + number);
  if (finger.canTap("interstitial")) finger.taps({"interstitial"});
  if (!session.game().level()) throw Failure("level " + number + " did not load");
}

}  // namespace playtest
