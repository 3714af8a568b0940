#pragma once

#include <functional>

#include "platform/clip.h"

namespace level {

// A copy of an item's picture that follows the pointer from its slot, centred on it, until the release.
// It captures the pointer, so that a second press, a link or a pickup under the release hears nothing,
// and the release makes no tap. Whatever ends it, the item never leaves its slot here: a drop that no
// rule takes flies back to the slot, and a cancel takes the copy away at once. A touch that never moved
// shows the way a drag goes before the copy settles back.
class ItemDrag {
 public:
  static constexpr double size = 54;  // of an item's picture

  struct Handlers {
    // The release, with the copy's box on the stage. Says whether a rule took the item.
    std::function<bool(platform::Rect copy, platform::Point at)> drop;
    // The copy has gone, so the slot may show the item again.
    platform::Callback ended;
  };

  // The copy starts at the pointer, in `layer`, which lies over everything that a drop may reach; `home`
  // is where the slot shows the item, on the stage.
  ItemDrag(platform::Clip& layer, platform::DrawingPtr picture, platform::Point home, Handlers handlers);
  ItemDrag(const ItemDrag&) = delete;
  ItemDrag& operator=(const ItemDrag&) = delete;
  ~ItemDrag();

  // Under way: the pointer is still held.
  bool held() const { return holding_; }
  // Ends it at once, as though it had never begun.
  void cancel();

  static platform::Rect boxAt(platform::Point centre) {
    return {centre.x - size / 2, centre.y - size / 2, size, size};
  }

 private:
  void release(platform::Point at);
  void end();

  platform::Clip& layer_;
  platform::Clip* copy_;
  platform::Point home_;
  platform::Point start_;  // where the press was
  Handlers handlers_;
  platform::Owner held_;  // the capture and the pointer's listeners
  bool holding_ = true;
};

}  // namespace level
