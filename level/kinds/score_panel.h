#pragma once

#include <string>

#include "level/kind.h"
#include "platform/device.h"

namespace level {

// The reward over the scene once the escape is complete (the exit's `complete()`): frame 1 hides it;
// frame 2 shows the score in "score_txt" and lights one of "rank1" to "rank5" (frame 2 lit, 1 dark); a
// touch on "con" ends the level, or turns to the offer of another game on frame 3. There the first game
// of the list at the setting `list` shows its name in "gName0" and its icon in "iHolder0"; "Y" and the
// icon open its page, "N" ends the level. The list is fetched afresh for each showing of the offer, and
// what has not arrived when it ends is dropped. An empty setting fetches nothing and offers nothing.
struct ScorePanel {
  static constexpr const char* art = "art/play/score.svg";

  enum class Ranks {
    ByScore,  // 5000, 4000, 3000 and 2000 points are the bounds of the first four
    ByTime,   // 600, 900, 1200 and 1800 seconds are
  };

  Ranks ranks = Ranks::ByScore;
  bool offer = true;
  std::string list = "nextGameList";  // the setting of its address
  platform::FetchLimits listLimits = {};
  platform::FetchLimits iconLimits = {.bytes = 512 * 1024};
  double iconSide = 70;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // Five ranks of two faces each; the level stores the score.
  void check(KindCheck& check) const;
  Parts parts() const { return {}; }

  // Which of the five is lit, from 1.
  int rank(int score, int seconds) const;
};

}  // namespace level
