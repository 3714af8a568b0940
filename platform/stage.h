#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/clip.h"
#include "platform/clock.h"

namespace platform {

// The display list with its clock and its one pointer. Whoever drives it, a window or a test, feeds it
// time and pointer events.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Every pointer event ends here, so its listeners are the stage's.
  Clip& root() const { return *root_; }
  Clock& clock() { return clock_; }
  Point pointer() const { return pointer_; }
  // Runs after the timelines on each display frame. Frames rest while no clip plays or jumps.
  void onEveryFrame(const Owner& owner, Callback action);

  // What is likely to be shown next, most likely first, so that it can be drawn ahead of time.
  void expect(std::vector<DrawingPtr> drawings) { expected_ = std::move(drawings); }
  const std::vector<DrawingPtr>& expected() const { return expected_; }
  // What its host shows once the scene on stage is over, as the strip follows a level.
  void setSequel(std::vector<DrawingPtr> drawings) { sequel_ = std::move(drawings); }
  const std::vector<DrawingPtr>& sequel() const { return sequel_; }

  void advance(Millis span);
  // When time must next be advanced: now while a tween runs, never while all is still.
  std::optional<Millis> nextWake() const;
  // Whether an animation that will end is under way, or a delay that runs once falls due within `horizon`.
  bool busy(Millis horizon) const;

  void pointerMove(Point position);
  void pointerDown(Point position);
  void pointerUp(Point position);
  // A lifted finger: the pointer is over nothing any more.
  void pointerOut();
  void pointerLeave();
  // The press under way will have no release, as when the window lost the button or its focus: it is
  // heard as the pointer leaving the stage, though the pointer stays where it is.
  void pointerCancel();
  Clip& objectAt(Point position) const;
  // Until `owner` ends or the clip is discarded, every pointer event but the pointer leaving the stage
  // goes to `clip` and its ancestors, wherever the pointer is, and a release makes no tap.
  void capture(Clip& clip, const Owner& owner);
  // The object that is held down with the pointer still over it, or null.
  const Clip* pressed() const;
  bool showsHand() const;

 private:
  friend class Clip;

  struct WeakClip {
    Clip* clip = nullptr;
    Owner::Token life;

    Clip* get() const { return life.expired() ? nullptr : clip; }
  };
  struct FrameListener {
    Owner::Token owner;
    Callback action;
  };

  std::vector<Clip*> playingClips() const;
  std::optional<Millis> nextFrameTime() const;
  void runFrame();
  void dispatch(Pointer type, Clip& target);
  // What hears the pointer at that point: the object there, unless one has captured the pointer.
  Clip* captor() const;
  void followPointer();
  void finishEvent();

  Clock clock_;
  std::unique_ptr<Clip> root_;
  std::vector<std::unique_ptr<Clip>> discarded_;
  std::vector<FrameListener> frameListeners_;
  std::vector<DrawingPtr> expected_;
  std::vector<DrawingPtr> sequel_;
  Millis lastFrameTime_ = 0;
  bool stirred_ = false;  // a clip has jumped since the last display frame

  Point pointer_;
  bool pointerPresent_ = false;
  WeakClip hovered_;
  WeakClip pressed_;
  WeakClip captor_;
  Owner::Token capture_;
};

}  // namespace platform
