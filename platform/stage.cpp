/*
 * Drives a tree of clips by time and by one pointer. advance() goes from one due moment to the
 * next and runs a delay or a display frame at each; the pointer calls send events from a target up
 * to the root and end in finishEvent(). Listeners may discard clips at any point, so the stage
 * remembers clips together with a life token, and keeps discarded ones in `discarded_` until
 * finishEvent() frees them.
 */
#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::optional<Millis> earlier(std::optional<Millis> one, std::optional<Millis> other) {
  return !other || (one && *one <= *other) ? one : other;
}

void collectPlaying(const Clip& clip, std::vector<Clip*>& playing) {
  for (const auto& child : clip.children()) {
    if (child->playing()) playing.push_back(child.get());
    collectPlaying(*child, playing);
  }
}

}  // namespace

Stage::Stage() : root_(new Clip(*this, nullptr, nullptr, share({}))) {}

void Stage::onEveryFrame(const Owner& owner, Callback action) {
  frameListeners_.push_back({owner.token(), std::move(action)});
  stirred_ = true;
}

std::vector<Clip*> Stage::playingClips() const {
  std::vector<Clip*> playing;
  collectPlaying(*root_, playing);
  return playing;
}

// Display frames keep to one grid of times, however long they have rested.
std::optional<Millis> Stage::nextFrameTime() const {
  if (!stirred_ && playingClips().empty()) return std::nullopt;
  // The 1 added keeps the frame just run from being due again. The time is rounded up to a frame
  // number, then down to that frame's time: at 30 frames a second, 34 gives frame 2, which stands
  // at 66.
  const Millis earliest = std::max(clock_.now(), lastFrameTime_ + 1);
  const Millis frame = (earliest * framesPerSecond + 999) / 1000;
  return frame * 1000 / framesPerSecond;
}

void Stage::advance(Millis span) {
  const Millis until = clock_.now() + span;
  while (true) {
    const std::optional<Millis> delay = clock_.nextDue();
    const std::optional<Millis> next = earlier(delay, nextFrameTime());
    if (!next || *next > until) break;
    clock_.now_ = *next;
    // On a tie earlier() hands back the delay, so a delay due at the same time as a frame runs
    // first, and the frame waits for a later pass.
    if (next == delay) {
      clock_.runNextDelay();
    } else {
      runFrame();
    }
  }
  clock_.now_ = until;
  clock_.stepTweens();
  finishEvent();
}

void Stage::runFrame() {
  lastFrameTime_ = clock_.now();
  // Cleared before the clips tick, so that a stir during this frame still asks for the next one.
  stirred_ = false;
  std::vector<std::pair<Clip*, unsigned>> due;
  for (Clip* clip : playingClips()) due.emplace_back(clip, clip->entries_);
  for (const auto& [clip, entries] : due) {
    // One that an earlier action has just sent to a frame shows that frame first.
    if (clip->alive() && clip->playing() && clip->entries_ == entries) clip->tick();
  }
  std::erase_if(frameListeners_, [](const FrameListener& listener) { return listener.owner.expired(); });
  // Goes through a copy, since an action may call onEveryFrame() and grow the list. The owner is
  // asked again because an earlier action may have ended it.
  for (const FrameListener& listener : std::vector(frameListeners_)) {
    if (!listener.owner.expired()) listener.action();
  }
}

std::optional<Millis> Stage::nextWake() const {
  return clock_.tweening() ? clock_.now() : earlier(clock_.nextDue(), nextFrameTime());
}

bool Stage::busy(Millis horizon) const {
  const std::optional<Millis> delay = clock_.nextOnce();
  if (clock_.tweening() || (delay && *delay <= clock_.now() + horizon)) return true;
  const std::vector<Clip*> playing = playingClips();
  // Endless clips alone do not make the stage busy, even when it has been stirred.
  return playing.empty() ? stirred_ : !std::ranges::all_of(playing, &Clip::endless);
}

Clip& Stage::objectAt(Point position) const {
  // A drag may leave the window, and must not reach what waits in the wings.
  Clip* hit = stageArea.contains(position) ? root_->hitTest(position) : nullptr;
  return hit ? *hit : *root_;
}

void Stage::pointerMove(Point position) {
  pointer_ = position;
  pointerPresent_ = true;
  followPointer();
  Clip* captor = this->captor();
  dispatch(Pointer::Move, captor ? *captor : objectAt(position));
  finishEvent();
}

void Stage::pointerDown(Point position) {
  // pointerMove() ends in finishEvent(), which frees discarded clips, so the target is looked up
  // only after it.
  if (!pointerPresent_ || position != pointer_) pointerMove(position);
  Clip* captor = this->captor();
  Clip& target = captor ? *captor : objectAt(position);
  pressed_ = {&target, target.life().token()};
  dispatch(Pointer::Down, target);
  finishEvent();
}

void Stage::pointerUp(Point position) {
  if (!pointerPresent_ || position != pointer_) pointerMove(position);
  Clip* captor = this->captor();
  Clip& target = captor ? *captor : objectAt(position);
  // Emptied before the listeners run, but compared after Up: if one of them ends the clip's life,
  // get() gives null and no tap follows.
  const WeakClip pressed = std::exchange(pressed_, {});
  dispatch(Pointer::Up, target);
  if (!captor && pressed.get() == &target) dispatch(Pointer::Tap, target);
  finishEvent();
}

void Stage::pointerOut() {
  pointerPresent_ = false;
  finishEvent();
}

void Stage::pointerLeave() {
  pressed_ = {};
  dispatch(Pointer::Leave, *root_);
  pointerOut();
}

void Stage::pointerCancel() {
  pressed_ = {};
  dispatch(Pointer::Leave, *root_);
  finishEvent();
}

void Stage::capture(Clip& clip, const Owner& owner) {
  captor_ = {&clip, clip.life().token()};
  capture_ = owner.token();
}

Clip* Stage::captor() const {
  return capture_.expired() ? nullptr : captor_.get();
}

const Clip* Stage::pressed() const {
  return pressed_.get() == hovered_.get() ? pressed_.get() : nullptr;
}

bool Stage::showsHand() const {
  for (const Clip* clip = hovered_.get(); clip; clip = clip->parent()) {
    if (clip->handCursor) return true;
  }
  return false;
}

void Stage::dispatch(Pointer type, Clip& target) {
  // Discarded clips keep their parents for now, so the path is the one from before any listener ran.
  const PointerEvent event{type, target, pointer_};
  for (const Clip* clip = &target; clip; clip = clip->parent()) {
    if (clip->alive()) clip->listeners_.notify(event);
  }
}

void Stage::followPointer() {
  Clip* over = pointerPresent_ ? &objectAt(pointer_) : nullptr;
  Clip* before = hovered_.get();
  if (over == before) return;
  // Set before the listeners run, so that a nested call compares with the new clip. A clip whose
  // life has ended hears no Out.
  hovered_ = over ? WeakClip{over, over->life().token()} : WeakClip{};
  if (before) dispatch(Pointer::Out, *before);
  if (over) dispatch(Pointer::Over, *over);
}

void Stage::finishEvent() {
  followPointer();
  // Comes last, because Out and Over listeners may discard clips too, and dispatch() still walks
  // up through them.
  discarded_.clear();
}

}  // namespace platform
