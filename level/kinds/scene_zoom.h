#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/kind.h"
#include "platform/clock.h"
#include "platform/geometry.h"

namespace level {

// A scene that is one picture, "baseImage", enlarged about its hot spots. The clip holds the picture at
// its origin, the hot spots "zhit1".. (each placed at the point that it centres) and the back button, all
// in the units of a view of `view` units, which the art scales into the stage. A touch on hot spot k
// turns input off, hides the hot spots, the back button and the links `hides`, and tweens the picture in
// 0.5 s to its factor with that point in the middle of the view; 600 ms after the touch the back button
// shows, input comes back, and the scene counts as zoomed in (`ZoomedIn`), or a spot that leads on goes
// to its close-up. The back button tweens it home in 0.5 s with input off, and shows the hot spots and
// the links again, each link only where its condition holds. `zoomOut()`, done by a puzzle of the scene,
// takes it home in 0.2 s and leaves input as it is. Each showing starts at home.
struct SceneZoom {
  struct Spot {
    double factor;
    std::string leadsTo = {};         // a close-up that the spot goes on to, once zoomed in
    std::optional<Flag> unless = {};  // but not once this is set
  };
  struct Link {
    std::string name;
    Condition shows = {};
  };

  static constexpr platform::Millis tween = 500;
  static constexpr platform::Millis settled = 600;
  static constexpr platform::Millis autoTween = 200;

  std::vector<Spot> spots;
  std::string back;
  std::vector<Link> hides = {};
  platform::Point view = {1147, 659};

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // The picture stands at the origin, and no enlarged view shows past its edge.
  void check(KindCheck& check) const;
  Parts parts() const;

  static std::string spot(int number) { return "zhit" + std::to_string(number); }
  // Where the picture goes, at that factor, to centre a point of the view.
  platform::Point target(platform::Point spot, double factor) const {
    return {view.x / 2 - factor * spot.x, view.y / 2 - factor * spot.y};
  }
};

}  // namespace level
