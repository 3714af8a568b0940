#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "level/clip_stage.h"
#include "level/room.h"

namespace level {

// A drag under way hears the pointer wherever it goes, until the release.
struct DragHandlers {
  std::function<void(platform::Point)> move = {};
  std::function<void(platform::Point)> drop = {};  // released, over whatever lies there
  platform::Callback lost = {};                    // the pointer left the stage first
};

// All that a kind knows of its level, for one showing of one declared clip: the clip's stages, its
// gestures, its holds on input and its delays, which all end with the showing; its siblings and the game
// clip's links; the level's flags, stored numbers and unsaved shared values; and its sounds by role.
class RoomClip {
 public:
  RoomClip(platform::Clip& clip, Room& room, const PlacedClip& placed);

  platform::Clip& clip() const { return clip_; }

  // ---- Stages
  bool standsOn(int frame) const { return clip_.alive() && clip_.frame() == frame && !clip_.playing(); }
  bool isDone(const ClipStage& stage) const;
  void playOn(const ClipStage& stage) {
    if (stage.plays()) clip_.gotoAndPlay(stage.rest + 1);
  }
  // Whether it rests at the stage that waits for this use of an item.
  bool waitsFor(const Flag& use) const;
  // Shows that use, whose flag has just been set.
  void receive(const Flag& use);

  // ---- Gestures
  using PartHandler = std::function<void(platform::Clip& part)>;
  // Hears press, release, tap or move on the clip's own parts, only while it stands still on that frame.
  void onPart(platform::Pointer event, int frame, PartHandler handler);
  // Captures the pointer: until the release nothing else hears it, and the release makes no tap. The drag
  // ends with the showing, then without a word to its handlers.
  void drag(DragHandlers handlers);
  bool dragging() const { return drag_.has_value(); }

  // Each time the clip enters that frame, during this showing.
  void onFrame(int frame, platform::Callback action) const { clip_.onFrame(frame, std::move(action)); }
  // When the showing ends: another view or page, or the end of the level.
  void onLeave(platform::Callback action) const { clip_.onDiscard(std::move(action)); }

  // ---- Input and time
  // The level's input is off from frame `off` of `clip` until frame `on`, or until that clip is discarded.
  void holdInput(platform::Clip& clip, InputOff frames) const;
  void after(platform::Millis delay, platform::Callback action) const;

  // ---- The level
  const Definition& definition() const { return room_.definition(); }
  Data& data() const { return room_.data(); }
  bool holds(const Condition& condition) const { return room_.holds(condition); }
  template <typename Value>
  Value& shared(const Shared<Value>& key) const {
    return room_.shared()[key];
  }
  void perform(const Actions& actions) const { room_.perform(actions); }
  void sound(Sound role) const { room_.sound(role); }
  // A clip of the view on show, at any depth, or null.
  platform::Clip* find(std::string_view name) const { return room_.find(name); }
  RoomClip* sibling(std::string_view name) const { return room_.staged(name); }
  Room& room() const { return room_; }

 private:
  struct PartListener {
    platform::Pointer event;
    int frame;
    PartHandler handler;
  };

  void arm(const ClipStage&, const trigger::Outside&) {}
  void arm(const ClipStage& stage, const trigger::Handle& handle);
  void arm(const ClipStage& stage, const trigger::Watch& watch);
  void arm(const ClipStage& stage, const trigger::ItemRule& rule);
  void armHint(const ClipStage& stage, const Hint& hint);
  void notifyParts(const platform::PointerEvent& touch);
  const ClipStage* restingStage() const;
  void endDrag() { drag_.reset(); }

  platform::Clip& clip_;
  Room& room_;
  const std::vector<ClipStage> stages_;
  std::vector<PartListener> partListeners_;
  std::optional<platform::Owner> drag_;  // while a drag is under way
  bool restoring_ = false;               // while the clip jumps past its done stages
};

}  // namespace level
