#pragma once

#include <optional>
#include <vector>

#include "platform/stage.h"

namespace platform {

// One picture as it stands on the stage.
struct Sprite {
  PicturePtr picture;
  Matrix rest;  // where the art alone puts it; it is drawn sharp there once, and then only moved
  Matrix matrix;
  double opacity = 1;
  Rect window = stageArea;
  std::optional<Glow> glow;
  double detail = 1;  // of the screen's resolution, that its picture is drawn at
};

// All that shows, bottom to top.
std::vector<Sprite> visibleSprites(const Stage& stage);
// Every picture that a drawing laid on the stage can show on any frame, at rest.
struct PossibleSprites {
  std::vector<Sprite> resting;  // what shows while every timeline stands on its first frame
  std::vector<Sprite> others;
};
PossibleSprites possibleSprites(const Drawing& drawing);

}  // namespace platform
