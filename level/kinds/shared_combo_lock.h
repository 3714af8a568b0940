#pragma once

#include "level/kind.h"
#include "level/shared_values.h"

namespace level {

struct Definition;
struct PlacedClip;

// A lock spread over clips that meet only through unsaved shared whole numbers, one for each position.
//
// A dial part shows its dials "mc1".. ("mc" when there is one) at their kept positions, and a tap steps a
// dial one frame, without wrapping, and keeps its new position; with `sounds` every such tap, even on a
// dial's last frame, sounds the level's button sound. With a `flag` it stops turning once that is set (as
// it stands when shown). Each time it is shown while it turns, if no box that it serves is both closed and
// within reach of its kept positions (a dial stands past what that box wants), its dials start over at 1.
//
// A lever part is fitted by the rule that sets `flag`, playing to its resting frame `last`. From there a
// tap on its "mc" plays it to the next of its `stops`, and from the last one on through one more frame back
// to rest. Its one position is the stop it stands on, 0 at rest, and changes only as it arrives, so that
// while it moves a box reads the stop it left. Shown again it stands at the kept stop. It never holds input.
//
// A box part is a drawer whose handle "mc" answers, to open and to close, only while every position is the
// box's combination. A box serves the dial and lever parts whose positions are all among its own.
//
// A face part shows its dials, named as a dial part's, at their kept positions each time it is shown, and
// answers no tap: a room's picture of the dials that its close-up turns.
struct SharedComboLock {
  enum class Part { Dial, Box, Lever, Face };

  // What one box that a dial or lever part serves wants of each of that part's positions, in its order.
  struct Served {
    const PlacedClip* box;
    std::vector<int> wants;
    Flag flag;
  };

  Part part;
  std::vector<std::string> positions;  // the shared values, declared in the level's `.shared`
  std::vector<int> combination = {};   // a box's, and a dial part's that turns until `flag`
  std::optional<Flag> flag = {};
  int last = 8;                 // the box's open frame; the lever's resting frame
  std::vector<int> stops = {};  // the lever's, in the order that it reaches them
  bool sounds = false;

  Stages stages(const Spelling&) const;
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // The positions are declared, and each box and lever has its flag. A dial with a combination of its own
  // has exactly so many frames, so that one tap too many cannot leave it past the combination; every dial
  // has frames enough for what each box wants of it. A lever has its handle.
  void check(KindCheck& check) const;
  Parts parts() const;

  std::string dial(std::size_t index) const {
    return positions.size() == 1 ? "mc" : "mc" + std::to_string(index + 1);
  }
  std::vector<Served> serves(const Definition& definition) const;
  // The frame after the last stop, which returns the lever to rest.
  int returns() const { return stops.empty() ? last : stops.back() + 1; }
  static Shared<int> position(const std::string& name) { return {name, 1}; }
};

}  // namespace level
