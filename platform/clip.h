#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/pointer.h"

namespace platform {

class Stage;

// A white halo around a clip's pictures.
struct Glow {
  int blur = 0;  // in stage units
  int strength = 0;
  int quality = 0;  // how often the blur is applied

  auto operator<=>(const Glow&) const = default;
};

// A display object: one living instance of a drawing. docs/guide.md lists the rules that it keeps.
//
// A clip that leaves the display list is discarded: it runs nothing more and all that it owns ends, but
// it stays in memory until the stage has finished the event in hand, so its own action may discard it.
class Clip {
 public:
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  // Ends its life and its children's first, so that what its actions hold finds them ended.
  ~Clip();

  // ---- The tree
  const std::string& name() const { return drawing_->name; }
  const Drawing& drawing() const { return *drawing_; }
  Stage& stage() const { return stage_; }
  Clip* parent() const { return parent_; }
  // The nearest ancestor that has a name.
  Clip* holder() const;
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  // The object of that name whose holder this is, or null. Unnamed groups are looked through.
  Clip* child(std::string_view name) const;
  // The same for a child that the art must have; throws ArtError without it.
  Clip& operator[](std::string_view name) const;
  // Visits every descendant, parents first.
  void forEach(const std::function<void(Clip&)>& visit) const;
  // The first descendant of that name at any depth, or null.
  Clip* find(std::string_view name) const;

  // Puts a new clip on top of the children. `prepare` may bind its actions before they first run.
  Clip& add(DrawingPtr drawing, const std::function<void(Clip&)>& prepare = {});
  // Discards a clip that `add` made.
  void remove();
  // Moves it above its siblings.
  void raise();
  // Ends when the clip is discarded.
  const Owner& life() const { return life_; }
  bool alive() const { return life_.alive(); }
  void onDiscard(Callback action) { discardActions_.push_back(std::move(action)); }
  // Hears of each named descendant as it is placed, before any frame action runs.
  void onPlaced(std::function<void(Clip&)> listener) { placedListener_ = std::move(listener); }

  // ---- The timeline
  int length() const { return drawing_->timeline ? drawing_->timeline->length : 1; }
  int frame() const { return frame_; }
  // The label of this frame or of the nearest labelled one before it.
  std::string_view label() const;
  std::optional<int> frameOf(std::string_view label) const;
  bool playing() const { return playing_; }
  // Playing with no frame action that could ever stop it.
  bool endless() const { return playing_ && actions_.empty(); }
  void play() { playing_ = length() > 1; }
  void stop();
  // A frame beyond either end means that end; a jump to an unknown label does nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void nextFrame() { gotoAndStop(frame_ + 1); }
  // Adds an action that runs each time the frame is entered.
  void onFrame(int frame, Callback action) { actions_.emplace(frame, std::move(action)); }

  // ---- The look
  // Of its origin, in its parent's coordinates.
  Point position() const;
  void setPosition(Point position);
  // Tweens the position, in place of any slide that is under way.
  void slideTo(Point position, Millis duration, Callback done = {});
  void stopSliding() { slide_.reset(); }
  double scale = 1;
  double alpha = 1;
  bool visible = true;
  std::optional<Glow> glow;
  // Visible, and so are all its ancestors.
  bool shown() const;
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const PicturePtr& picture() const { return picture_; }
  // From its own coordinates to its parent's.
  Matrix matrix() const;
  // Its alpha with the art's opacity and fade.
  double opacity() const;
  Matrix toStage() const;

  // ---- Input
  bool takesInput = true;  // off, neither it nor anything inside it is hit
  bool childrenTakeInput = true;
  bool handCursor = false;
  void on(Pointer type, std::string_view name, Listeners::Handler handler) {
    on(type, name, life_, std::move(handler));
  }
  void on(Pointer type, std::string_view name, Callback action);
  // For a listener that must end before this clip does.
  void on(Pointer type, std::string_view name, const Owner& owner, Listeners::Handler handler);
  void off(Pointer type, std::string_view name) { listeners_.remove(type, name); }
  // Its hit box on the stage.
  std::optional<Rect> hitBox() const;
  // The innermost, topmost object that takes input at a point given in the parent's coordinates.
  Clip* hitTest(Point point);

 private:
  friend class Stage;
  using Clips = std::vector<Clip*>;

  Clip(Stage& stage, Clip* parent, const Clip* timeline, DrawingPtr drawing);

  double exactFrame() const;
  void tick();
  void jump(int frame);
  void arrange(Clips& placed);
  void announce(const Clips& placed);
  void runActions();
  static void runFirstActions(const Clips& placed);
  void discard(Clip& child);
  void end();
  void endLives(Clips& ended);

  Stage& stage_;
  Clip* parent_;
  const Clip* timeline_;  // the one that it stands on; null for a clip that code added
  DrawingPtr drawing_;
  std::vector<std::unique_ptr<Clip>> children_;  // bottom to top
  Clips instances_;                              // of the drawing's children; null where absent
  Owner life_;

  int frame_ = 1;
  int phase_ = 0;  // the way to the next frame, out of framesPerSecond
  bool playing_ = false;
  unsigned entries_ = 0;  // frames entered so far; tells that an action has moved the clip on
  std::multimap<int, Callback> actions_;
  std::vector<Callback> discardActions_;
  std::function<void(Clip&)> placedListener_;
  Listeners listeners_;

  Point offset_;
  std::optional<Owner> slide_;
  std::string text_;
  PicturePtr picture_;
};

}  // namespace platform
