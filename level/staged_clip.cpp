/*
 * Turns a list of stages into frame actions and pointer listeners on one clip. The constructor
 * binds each stage in turn: the jump past it if it is done, what its trigger waits for, the hold
 * on input and the stop of its animation, then the actions on its last frame. Taps go through one
 * shared list of listeners, filtered by the frame on which the clip stands. Progress is read from
 * the room's flags and not kept here.
 */
#include "level/staged_clip.h"

#include <algorithm>
#include <utility>

#include "level/names.h"
#include "level/room.h"
#include "platform/stage.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

// Input is off from frame `off` until frame `on`, or until the clip is discarded between the two.
void holdInput(Clip& clip, Data& data, int off, int on) {
  if (off >= on) return;
  // The three actions share this flag, so a hold ends just once: a discard after frame `on` finds
  // it false and does not turn input on a second time.
  const auto holding = std::make_shared<bool>(false);
  const auto release = [holding, &data] {
    if (std::exchange(*holding, false)) data.enabletrue();
  };
  clip.onFrame(off, [holding, &data] {
    *holding = true;
    data.enablefalse();
  });
  clip.onFrame(on, release);
  clip.onDiscard(release);
}

// Makes the frames after `rest` an animation that stops on `last`.
void animate(Clip& clip, Data& data, int rest, int last) {
  // A drawer from frame 1 to 5 has input off from 2 until 4; a door from 1 to 2 gives off 2 and on
  // 1, which holds nothing.
  holdInput(clip, data, rest + 1, last - 1);
  clip.onFrame(last, [&clip] { clip.stop(); });
}

}  // namespace

// A frame's actions run in the order they were added and end when one of them jumps. So on a frame between
// two stages the clip arrives from the one, then restores past the other or else arms it.
StagedClip::StagedClip(Clip& clip, Room& room, std::vector<ClipStage> stages)
    : clip_(clip), room_(room), stages_(std::move(stages)) {
  // The actions keep `this` and references into stages_, so this object must stay in place; the
  // vector is const and never reallocates.
  for (const ClipStage& stage : stages_) {
    // With stages 1 to 2 and 2 to 3 both done, frame 1 jumps to 2, and frame 2 runs the first
    // stage's `then` before it jumps to 3.
    clip_.onFrame(stage.rest, [this, &stage] {
      if (isDone(stage)) clip_.gotoAndStop(stage.last);
    });
    std::visit([&](const auto& trigger) { arm(stage, trigger); }, stage.trigger);
    animate(clip_, room_.data(), stage.rest, stage.last);
    if (std::ranges::find(stage.then, Action::Verb::Finish, &Action::verb) != stage.then.end())
      clip_.onFrame(stage.rest + 1, [this] { room_.foreseeEnd(); });
    clip_.onFrame(stage.last, [this, &stage] {
      // Restoring lands here too: `then` runs again on each arrival, while `once` is left out when
      // the flags were already set.
      if (!isDone(stage)) room_.perform(stage.once);
      room_.perform(stage.then);
    });
  }
}

bool StagedClip::isDone(const ClipStage& stage) const {
  return !stage.done.empty() && room_.data().all(stage.done);
}

const ClipStage* StagedClip::restingStage() const {
  const auto stage =
      std::ranges::find_if(stages_, [this](const ClipStage& stage) { return standsOn(stage.rest); });
  return stage == stages_.end() ? nullptr : &*stage;
}

bool StagedClip::waitsFor(const Flag& use) const {
  const ClipStage* stage = restingStage();
  return stage && stage->waitsFor(use);
}

// To be called only while the clip stands on a stage's rest frame. An assembly plays the filled
// socket's clip at once, and its own animation after the delay, when this use was the last that
// the stage needed.
void StagedClip::receive(const Flag& use) {
  const ClipStage& stage = *restingStage();
  const auto* target = std::get_if<AssemblyTarget>(&stage.trigger);
  if (!target) return playOn(stage);
  const auto& socket = *std::ranges::find(target->sockets, use, &AssemblyTarget::Socket::flag);
  if (Clip* clip = clip_.child(socket.clip)) clip->gotoAndPlay(2);
  if (isDone(stage))
    clip_.stage().clock().after(clip_.life(), target->delay, [this, &stage] { playOn(stage); });
}

void StagedClip::onPart(Pointer event, int frame, PartHandler handler) {
  partListeners_.push_back({event, frame, std::move(handler)});
  clip_.on(event, "parts", [this](const platform::PointerEvent& touch) { notifyParts(touch); });
}

void StagedClip::notifyParts(const platform::PointerEvent& touch) {
  if (touch.target.holder() != &clip_) return;
  // Only the frame that was touched answers, or the tap that opens a two-frame door would close it too.
  const int touched = clip_.frame();
  for (const PartListener& listener : partListeners_) {
    if (listener.event == touch.type && listener.frame == touched && standsOn(touched))
      listener.handler(touch.target);
  }
}

void StagedClip::arm(const ClipStage& stage, const trigger::Handle& handle) {
  // A handle may be drawn anew for the open frame.
  const auto showHand = [this] {
    if (Clip* mc = clip_.child("mc")) mc->handCursor = true;
  };
  clip_.onFrame(stage.rest, showHand);
  onPart(Pointer::Tap, stage.rest, [this, &stage, &handle](const Clip& part) {
    if (part.name() != "mc" || !room_.data().all(handle.needs)) return;
    if (handle.sets) room_.data().set(*handle.sets);
    playOn(stage);
  });
  if (!handle.closes) return;
  clip_.onFrame(stage.last, showHand);
  onPart(Pointer::Tap, stage.last, [this, &stage, &handle](const Clip& part) {
    if (part.name() != "mc") return;
    // Cleared before the jump, because the rest frame sends a done stage straight back to its last
    // frame.
    room_.data().set(*handle.sets, false);
    clip_.gotoAndStop(stage.rest);
  });
}

void StagedClip::arm(const ClipStage& stage, const trigger::Watch& watch) {
  // Tested only on entering the rest frame, so a flag set while the clip stands there does nothing
  // until it enters again.
  clip_.onFrame(stage.rest, [this, &stage, &watch] {
    if (room_.data().all(watch.flags)) playOn(stage);
  });
}

void StagedClip::arm(const ClipStage& stage, const trigger::ItemRule& rule) {
  armHitAreas(stage);
  if (rule.hint) armHint(stage, *rule.hint);
}

void StagedClip::arm(const ClipStage& stage, const AssemblyTarget& target) {
  armHitAreas(stage);
  clip_.onFrame(stage.rest, [this, &target] {
    for (const AssemblyTarget::Socket& socket : target.sockets) {
      Clip* clip = clip_.child(socket.clip);
      if (!clip) continue;
      animate(*clip, room_.data(), 1, clip->length());
      if (room_.data()[socket.flag]) clip->gotoAndStop(clip->length());
    }
  });
}

void StagedClip::armHitAreas(const ClipStage& stage) {
  const Pointer event = room_.definition().itemUse == ItemUse::TapUsePress ? Pointer::Down : Pointer::Up;
  onPart(event, stage.rest, [this](const Clip& part) {
    if (const std::optional<int> namestr = hitAreaNumber(part.name())) room_.upfun(*namestr);
  });
}

// Bound after the rules, which move the target on if they fire: so the hint plays only when none did.
void StagedClip::armHint(const ClipStage& stage, const Hint& hint) {
  const auto hintClip = [this, &hint] {
    return clip_.child(hint.clip) ? clip_.child(hint.clip) : room_.find(hint.clip);
  };
  clip_.onFrame(stage.rest, [this, &hint, hintClip] {
    Clip* tx = hintClip();
    if (!tx) return;
    holdInput(*tx, room_.data(), hint.from, hint.last);
    // Bound after the hold's release, which a jump on this frame would otherwise cut off.
    tx->onFrame(hint.last, [tx] { tx->gotoAndStop(1); });
  });
  onPart(Pointer::Up, stage.rest, [&hint, hintClip](const Clip& part) {
    Clip* tx = hintClip();
    if (tx && !tx->playing() && hitAreaNumber(part.name())) tx->gotoAndPlay(hint.from);
  });
}

void StagedClip::arm(const ClipStage& stage, const Puzzle& puzzle) {
  clip_.onFrame(stage.rest, [this, &puzzle] { board_ = layOut(puzzle, clip_); });
  onPart(Pointer::Tap, stage.rest, [this, &stage, &puzzle](Clip& part) {
    if (!board_) return;
    const PuzzleBoard::Response response = board_->tap(part);
    if (response.sounds) room_.playsound("but2");
    if (response.answered && room_.data().all(puzzle.needs)) solve(stage, puzzle);
  });
}

void StagedClip::solve(const ClipStage& stage, const Puzzle& puzzle) {
  // The clip still rests here during the delay, so dropping the board is what makes further taps
  // do nothing. The flag is set now, so leaving before the delay ends keeps the puzzle solved.
  board_.reset();
  room_.data().set(puzzle.sets);
  for (const int item : puzzle.removes) room_.visiblefalse(item);
  clip_.stage().clock().after(clip_.life(), puzzle.delay, [this, &stage, &puzzle] {
    playOn(stage);
    room_.perform(puzzle.starts);
  });
}

}  // namespace level
