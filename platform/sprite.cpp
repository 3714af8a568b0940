#include "platform/sprite.h"

namespace platform {
namespace {

constexpr double pressedScale = 0.9;

// `sprite` carries down what the ancestors have applied.
void collect(const Clip& clip, const Clip* pressed, Sprite sprite, std::vector<Sprite>& sprites) {
  const Drawing& drawing = clip.drawing();
  sprite.opacity *= clip.opacity();
  if (!clip.visible || sprite.opacity <= 0) return;
  sprite.rest = sprite.rest * drawing.placement;
  sprite.matrix = sprite.matrix * clip.matrix();
  if (&clip == pressed && drawing.button && drawing.hit) {
    sprite.matrix = sprite.matrix * Matrix::scaling(pressedScale, pressedScale).about(drawing.hit->centre());
  }
  if (drawing.window) sprite.window = sprite.window.intersection(sprite.matrix.map(*drawing.window));
  if (clip.glow) sprite.glow = clip.glow;
  if (clip.picture()) sprites.emplace_back(sprite).picture = clip.picture();
  for (const auto& child : clip.children()) collect(*child, pressed, sprite, sprites);
}

void collect(const Drawing& drawing, Sprite sprite, std::vector<Sprite>& sprites) {
  sprite.matrix = sprite.rest = sprite.rest * drawing.placement;
  if (drawing.picture) {
    sprites.emplace_back(sprite).picture =
        drawing.text ? drawing.picture->withText(*drawing.text) : drawing.picture;
  }
  for (const DrawingPtr& child : drawing.children) collect(*child, sprite, sprites);
}

}  // namespace

std::vector<Sprite> visibleSprites(const Stage& stage) {
  std::vector<Sprite> sprites;
  collect(stage.root(), stage.pressed(), {}, sprites);
  return sprites;
}

std::vector<Sprite> possibleSprites(const Drawing& drawing) {
  std::vector<Sprite> sprites;
  collect(drawing, {}, sprites);
  return sprites;
}

}  // namespace platform
