#include "level/item_drag.h"

#include <cmath>

#include "platform/stage.h"

namespace level {

using platform::Point;
using platform::Pointer;
using platform::PointerEvent;

namespace {

// Back to the slot, quick enough never to hold up the next drag.
constexpr platform::Millis flightHome = 150;
// A touch that ends where it began, as a tap that would select the item elsewhere, shows instead that the
// item is dragged: its copy goes well into the room, rests there a moment and comes back. Players took a
// shorter trip for the wiggle of a selected item.
constexpr platform::Millis nudgeOut = 300;
constexpr platform::Millis nudgeRest = 250;
constexpr platform::Millis nudgeBack = 250;
constexpr double nudgeReach = 160;
constexpr double tapSlop = 10;

}  // namespace

ItemDrag::ItemDrag(platform::Clip& layer, platform::DrawingPtr picture, Point home, Handlers handlers)
    : layer_(layer),
      copy_(&layer.add(platform::share({.children = {std::move(picture)}}))),
      home_(home),
      start_(layer.stage().pointer()),
      handlers_(std::move(handlers)) {
  platform::Stage& stage = layer.stage();
  copy_->setPosition(layer.toStage().inverse().map(stage.pointer()));
  stage.capture(*copy_, held_);
  copy_->on(Pointer::Move, "follow", held_, [this](const PointerEvent& move) {
    copy_->setPosition(layer_.toStage().inverse().map(move.position));
  });
  copy_->on(Pointer::Up, "drop", held_, [this](const PointerEvent& up) { release(up.position); });
  // A lost release or focus, or the pointer leaving the window.
  stage.root().on(Pointer::Leave, "cancel", held_, [this](const PointerEvent&) { cancel(); });
}

ItemDrag::~ItemDrag() {
  held_.end();
  if (copy_ && copy_->alive()) copy_->remove();
}

void ItemDrag::release(Point at) {
  holding_ = false;
  held_.renew();
  copy_->setPosition(layer_.toStage().inverse().map(at));
  if (handlers_.drop && handlers_.drop(boxAt(at), at)) return end();
  // The drop may have ended the showing, and this copy with it.
  if (!copy_ || !copy_->alive()) return;
  const Point home = layer_.toStage().inverse().map(home_);
  if (std::hypot(at.x - start_.x, at.y - start_.y) > tapSlop)
    return copy_->slideTo(home, flightHome, [this] { end(); });
  copy_->setPosition(home);
  const Point away{home.x - nudgeReach, home.y};
  copy_->slideTo(away, nudgeOut, [this, home, away] {
    copy_->slideTo(away, nudgeRest, [this, home] { copy_->slideTo(home, nudgeBack, [this] { end(); }); });
  });
}

void ItemDrag::cancel() {
  holding_ = false;
  held_.renew();
  end();
}

void ItemDrag::end() {
  if (!copy_) return;
  if (copy_->alive()) copy_->remove();
  copy_ = nullptr;
  if (handlers_.ended) handlers_.ended();
}

}  // namespace level
