// A clip's place in the tree, its look and its input. clip_timeline.cpp has its frames.
#include "platform/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/art_library.h"
#include "platform/stage.h"

namespace platform {

// Members initialise in declaration order, so handCursor has to be declared before drawing_, which
// empties the parameter, and instances_ after it.
Clip::Clip(Stage& stage, Clip* parent, const Clip* timeline, DrawingPtr drawing)
    : handCursor(drawing->button),
      stage_(stage),
      parent_(parent),
      timeline_(timeline),
      drawing_(std::move(drawing)),
      instances_(drawing_->children.size()) {
  if (drawing_->text) {
    setText(*drawing_->text);
  } else {
    picture_ = drawing_->picture;
  }
}

Clip* Clip::holder() const {
  Clip* ancestor = parent_;
  while (ancestor && ancestor->name().empty()) ancestor = ancestor->parent_;
  return ancestor;
}

// Unnamed children are looked through as if their own children stood here, while a named child
// hides what it holds.
Clip* Clip::child(std::string_view name) const {
  for (const auto& candidate : children_) {
    if (candidate->name() == name) return candidate.get();
    if (Clip* inner = candidate->name().empty() ? candidate->child(name) : nullptr) return inner;
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
  if (Clip* found = child(name)) return *found;
  throw ArtError('"' + this->name() + "\" lacks \"" + std::string(name) + "\" on frame " +
                 std::to_string(frame_));
}

void Clip::forEach(const std::function<void(Clip&)>& visit) const {
  for (const auto& child : children_) {
    visit(*child);
    child->forEach(visit);
  }
}

// Searches depth first, so a match deep inside an earlier child wins over a direct child that
// comes later.
Clip* Clip::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (Clip* found = child->name() == name ? child.get() : child->find(name)) return found;
  }
  return nullptr;
}

// The caller's preparation runs before the clips are announced and take their first actions. Under
// a parent that has ended, the new clip is ended at once, yet still returned.
Clip& Clip::add(DrawingPtr drawing, const std::function<void(Clip&)>& prepare) {
  Clip& added = *children_.emplace_back(new Clip(stage_, this, nullptr, std::move(drawing)));
  Clips placed{&added};
  added.arrange(placed);
  if (!alive()) added.end();
  if (prepare) prepare(added);
  announce(placed);
  runFirstActions(placed);
  return added;
}

// Destruction ends the subtree without running discard actions, unlike remove().
Clip::~Clip() {
  if (!alive()) return;
  Clips ended;
  endLives(ended);
}

void Clip::remove() {
  if (alive()) parent_->discard(*this);
}

// Moves the clip to the end of its siblings, where hitTest looks first: raising a in a, b, c gives
// b, c, a.
void Clip::raise() {
  if (!alive()) return;
  const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Clip>::get);
  std::rotate(place, place + 1, parent_->children_.end());
}

void Clip::discard(Clip& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Clip>::get);
  // The stage takes ownership before the erase, so the child outlives its own end() and the
  // discard actions run there.
  stage_.discarded_.push_back(std::move(*place));
  children_.erase(place);
  std::ranges::replace(instances_, &child, nullptr);
  child.end();
}

void Clip::end() {
  // All of them end before any is told, since a discard action may touch its neighbours.
  Clips ended;
  endLives(ended);
  for (const Clip* clip : ended) {
    for (const Callback& action : clip->discardActions_) action();
  }
}

// Children are listed before their parent, so end() runs the innermost discard actions first.
void Clip::endLives(Clips& ended) {
  life_.end();
  slide_.reset();
  playing_ = false;
  for (const auto& child : children_) child->endLives(ended);
  ended.push_back(this);
}

Point Clip::position() const {
  return {drawing_->placement.e + offset_.x, drawing_->placement.f + offset_.y};
}

// Only the offset changes: with the drawing placed at x 100, moving to 130 stores 30.
void Clip::setPosition(Point position) {
  offset_ = {position.x - drawing_->placement.e, position.y - drawing_->placement.f};
}

void Clip::slideTo(Point to, Millis duration, Callback done) {
  if (!alive()) return;
  const auto step = [this, from = position(), to](double t) {
    setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
  };
  // Replacing the owner drops the previous slide, so that two do not compete for the position.
  stage_.clock().tween(slide_.emplace(), duration, step, std::move(done));
}

bool Clip::shown() const {
  return alive() && visible && (!parent_ || parent_->shown());
}

void Clip::setText(std::string_view text) {
  if (!drawing_->text || text == text_) return;
  text_ = text;
  // Empty text leaves the clip with no picture.
  picture_ = text.empty() ? nullptr : drawing_->picture->withText(text);
}

Matrix Clip::matrix() const {
  Matrix matrix = drawing_->placement;
  if (drawing_->motion && timeline_) matrix = drawing_->motion->applied(matrix, timeline_->exactFrame());
  // Read from the right: the scale works about the clip's own origin, then comes the placement
  // with its motion, and last the offset in the parent's coordinates, which scaling therefore
  // leaves alone.
  return Matrix::translation(offset_) * matrix * Matrix::scaling(scale, scale);
}

double Clip::opacity() const {
  const double fade = drawing_->motion && timeline_ ? drawing_->motion->opacity(timeline_->exactFrame()) : 1;
  return alpha * drawing_->opacity * fade;
}

Matrix Clip::toStage() const {
  return parent_ ? parent_->toStage() * matrix() : matrix();
}

void Clip::on(Pointer type, std::string_view name, Callback action) {
  on(type, name, life_, [action = std::move(action)](const PointerEvent&) { action(); });
}

void Clip::on(Pointer type, std::string_view name, const Owner& owner, Listeners::Handler handler) {
  listeners_.add(type, name, owner, std::move(handler));
}

std::optional<Rect> Clip::hitBox() const {
  if (!drawing_->hit) return std::nullopt;
  return toStage().map(*drawing_->hit);
}

// Takes the point in the parent's coordinates and tries the last child first, since it lies on
// top.
Clip* Clip::hitTest(Point point) {
  if (!visible || !takesInput || (children_.empty() && !drawing_->hit)) return nullptr;
  const Matrix toParent = matrix();
  // A scale of 0 has no inverse, and such a clip covers no area to hit.
  if (!toParent.invertible()) return nullptr;
  const Point inside = toParent.inverse().map(point);
  if (drawing_->window && !drawing_->window->contains(inside)) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    // With childrenTakeInput off, the children still lend their shapes, but this clip takes the
    // hit.
    if (Clip* hit = (*child)->hitTest(inside)) return childrenTakeInput ? hit : this;
  }
  return drawing_->hit && drawing_->hit->contains(inside) ? this : nullptr;
}

}  // namespace platform
