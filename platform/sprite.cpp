/*
 * Flattens a tree into a list of pictures in painting order. Two recursive walks pass a Sprite
 * down by value, so what a parent adds reaches its descendants and not its siblings: one reads the
 * live clips of a stage, the other a bare drawing. A picture is appended before those of its
 * children, which puts it beneath them.
 */
#include "platform/sprite.h"

namespace platform {
namespace {

constexpr double pressedScale = 0.9;
constexpr double softDetail = 0.25;

// `sprite` carries down what the ancestors have applied.
void collect(const Clip& clip, const Clip* pressed, Sprite sprite, std::vector<Sprite>& sprites) {
  const Drawing& drawing = clip.drawing();
  sprite.opacity *= clip.opacity();
  if (!clip.visible || sprite.opacity <= 0) return;
  // Only placements from the art enter `rest`, while `matrix` takes what the clip holds now.
  sprite.rest = sprite.rest * drawing.placement;
  sprite.matrix = sprite.matrix * clip.matrix();
  // The shrinking pivots on the centre of the hit box: a point 10 units from it lands 9 away, and
  // the children follow.
  if (&clip == pressed && drawing.button && drawing.hit) {
    sprite.matrix = sprite.matrix * Matrix::scaling(pressedScale, pressedScale).about(drawing.hit->centre());
  }
  if (drawing.window) sprite.window = sprite.window.intersection(sprite.matrix.map(*drawing.window));
  if (clip.glow) sprite.glow = clip.glow;
  if (drawing.soft) sprite.detail = softDetail;
  if (clip.picture()) sprites.emplace_back(sprite).picture = clip.picture();
  for (const auto& child : clip.children()) collect(*child, pressed, sprite, sprites);
}

// `resting`: whether it shows while each timeline above it stands on its first frame.
void collect(const Drawing& drawing, Sprite sprite, bool resting, PossibleSprites& sprites) {
  sprite.matrix = sprite.rest = sprite.rest * drawing.placement;
  if (drawing.soft) sprite.detail = softDetail;
  if (drawing.picture) {
    (resting ? sprites.resting : sprites.others).emplace_back(sprite).picture =
        drawing.text ? drawing.picture->withText(*drawing.text) : drawing.picture;
  }
  // Frames count against a child only where this drawing has a timeline. Once false, `resting`
  // stays false for all below.
  for (const DrawingPtr& child : drawing.children)
    collect(*child, sprite, resting && (!drawing.timeline || child->frames.contains(1)), sprites);
}

}  // namespace

std::vector<Sprite> visibleSprites(const Stage& stage) {
  std::vector<Sprite> sprites;
  collect(stage.root(), stage.pressed(), {}, sprites);
  return sprites;
}

PossibleSprites possibleSprites(const Drawing& drawing) {
  PossibleSprites sprites;
  collect(drawing, {}, true, sprites);
  return sprites;
}

}  // namespace platform
