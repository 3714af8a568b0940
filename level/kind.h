#pragma once

#include <concepts>
#include <span>
#include <string>
#include <vector>

#include "level/clip_stage.h"

// What every kind of clip says about itself, in its own file under level/kinds/.
namespace level {

class KindCheck;

// The named children of a kind's clip that must stand on its first resting frame.
struct Parts {
  std::vector<std::string> touched = {};  // each with a hit box
  std::vector<std::string> shown = {};
  int frames = 0;  // the clip's length, where the kind draws past the last frame of its stages
};

// Where a kind stands among the kinds of its clip.
struct Spelling {
  bool isLast;
};

// A kind says, each in one member:
// - `stages`: where its clip rests, what restores it past a stage and which trigger moves it on;
// - `layOut`: what it makes of its art and binds each time its clip is shown, with its own stages;
// - `check`: what `playtest check` must find in its art, beyond its parts and stages;
// - `parts`: the children that it names.
// A kind that leaves one out is refused where the list in kinds.h names it.
template <typename Kind>
concept ClipKind = requires(const Kind& kind, const Spelling& spelling, RoomClip& room,
                            std::span<const ClipStage> own, KindCheck& check) {
  { kind.stages(spelling) } -> std::same_as<Stages>;
  { kind.layOut(room, own) } -> std::same_as<void>;
  { kind.check(check) } -> std::same_as<void>;
  { kind.parts() } -> std::same_as<Parts>;
};

// A kind in the list of kinds.h: naming one that is not a whole kind fails here, with what it lacks.
template <ClipKind Kind>
struct Registered {
  using type = Kind;
};

}  // namespace level
