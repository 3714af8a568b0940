#include "level/room_clip.h"

#include <algorithm>
#include <utility>

#include "level/names.h"
#include "level/stages.h"
#include "platform/stage.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

// The end page follows such a stage at once, or after only the score: its playing is the time to draw it.
bool endsEscape(const Action& action) {
  return action.verb == Action::Verb::Finish || action.verb == Action::Verb::Complete;
}

}  // namespace

// A frame's actions run in the order they were added and end when one of them jumps. So on a frame between
// two stages the clip arrives from the one, then restores past the other or else arms it. What each kind
// binds for itself comes after all the stages.
RoomClip::RoomClip(Clip& clip, Room& room, const PlacedClip& placed)
    : clip_(clip), room_(room), stages_(stagesOf(placed)) {
  for (const ClipStage& stage : stages_) {
    clip_.onFrame(stage.rest, [this, &stage] {
      if (!isDone(stage)) return;
      // The jump runs the last frame's actions at once, all of them knowing that this is a restore.
      const bool outer = !std::exchange(restoring_, true);
      clip_.gotoAndStop(stage.last);
      if (outer) restoring_ = false;
    });
    std::visit([&](const auto& trigger) { arm(stage, trigger); }, stage.trigger);
    holdInput(clip_, stage.inputOff());
    clip_.onFrame(stage.last, [this] { clip_.stop(); });
    if (std::ranges::any_of(stage.then, endsEscape))
      clip_.onFrame(stage.rest + 1, [this] { room_.foreseeEnd(); });
    clip_.onFrame(stage.last, [this, &stage] {
      if (!isDone(stage)) room_.perform(stage.once);
      if (!restoring_) room_.perform(stage.played);
      room_.perform(stage.then);
    });
  }
  for (std::size_t index = 0; index < placed.kinds.size(); ++index) {
    const auto own = std::ranges::equal_range(stages_, index, {}, &ClipStage::kind);
    std::visit([&](const auto& kind) { kind.layOut(*this, {own.begin(), own.end()}); }, placed.kinds[index]);
  }
  clip_.onDiscard([this] { endDrag(); });
}

bool RoomClip::isDone(const ClipStage& stage) const {
  return !stage.done.empty() && room_.data().all(stage.done);
}

const ClipStage* RoomClip::restingStage() const {
  const auto stage =
      std::ranges::find_if(stages_, [this](const ClipStage& stage) { return standsOn(stage.rest); });
  return stage == stages_.end() ? nullptr : &*stage;
}

bool RoomClip::waitsFor(const Flag& use) const {
  const ClipStage* stage = restingStage();
  return stage && stage->waitsFor(use);
}

void RoomClip::receive(const Flag& use) {
  const ClipStage& stage = *restingStage();
  const auto& rule = std::get<trigger::ItemRule>(stage.trigger);
  if (rule.receive) return rule.receive(*this, stage, use);
  playOn(stage);
}

void RoomClip::onPart(Pointer event, int frame, PartHandler handler) {
  partListeners_.push_back({event, frame, std::move(handler)});
  clip_.on(event, "parts", [this](const platform::PointerEvent& touch) { notifyParts(touch); });
}

void RoomClip::notifyParts(const platform::PointerEvent& touch) {
  if (touch.target.holder() != &clip_) return;
  // Only the frame that was touched answers, or the tap that opens a two-frame door would close it too.
  const int touched = clip_.frame();
  for (const PartListener& listener : std::vector(partListeners_)) {
    if (listener.event == touch.type && listener.frame == touched && standsOn(touched))
      listener.handler(touch.target);
  }
}

void RoomClip::drag(DragHandlers handlers) {
  const platform::Owner& owner = drag_.emplace();
  const auto heard = std::make_shared<DragHandlers>(std::move(handlers));
  clip_.stage().capture(clip_, owner);
  clip_.on(Pointer::Move, "drag", owner, [heard](const platform::PointerEvent& move) {
    if (heard->move) heard->move(move.position);
  });
  clip_.on(Pointer::Up, "drag", owner, [this, heard](const platform::PointerEvent& release) {
    endDrag();
    if (heard->drop) heard->drop(release.position);
  });
  clip_.stage().root().on(Pointer::Leave, "drag", owner, [this, heard](const platform::PointerEvent&) {
    endDrag();
    if (heard->lost) heard->lost();
  });
}

void RoomClip::holdInput(Clip& clip, InputOff frames) const {
  if (!frames.off || (frames.on && *frames.off >= *frames.on)) return;
  Data& data = room_.data();
  const auto holding = std::make_shared<bool>(false);
  const auto release = [holding, &data] {
    if (std::exchange(*holding, false)) data.enabletrue();
  };
  clip.onFrame(*frames.off, [holding, &data] {
    *holding = true;
    data.enablefalse();
  });
  if (frames.on) clip.onFrame(*frames.on, release);
  clip.onDiscard(release);
}

void RoomClip::after(platform::Millis delay, platform::Callback action) const {
  clip_.stage().clock().after(clip_.life(), delay, std::move(action));
}

void RoomClip::arm(const ClipStage& stage, const trigger::Handle& handle) {
  // A handle may be drawn anew for the open frame.
  const auto showHand = [this] {
    if (Clip* mc = clip_.child("mc")) mc->handCursor = true;
  };
  clip_.onFrame(stage.rest, showHand);
  onPart(Pointer::Tap, stage.rest, [this, &stage, &handle](const Clip& part) {
    if (part.name() != "mc" || !holds(handle.needs)) return;
    sound(Sound::Handle);
    if (handle.sets) room_.data().set(*handle.sets);
    playOn(stage);
  });
  if (!handle.closes) return;
  clip_.onFrame(stage.last, showHand);
  onPart(Pointer::Tap, stage.last, [this, &stage, &handle](const Clip& part) {
    if (part.name() != "mc" || !holds(handle.needs)) return;
    sound(Sound::Handle);
    room_.data().set(*handle.sets, false);
    clip_.gotoAndStop(stage.rest);
  });
}

void RoomClip::arm(const ClipStage& stage, const trigger::Watch& watch) {
  clip_.onFrame(stage.rest, [this, &stage, &watch] {
    if (room_.data().all(watch.flags)) playOn(stage);
  });
}

void RoomClip::arm(const ClipStage& stage, const trigger::ItemRule& rule) {
  // A dragged item is dropped, not touched to the target, and the copy takes that release.
  if (definition().itemUse == ItemUse::Drag) {
    if (rule.hint) armHint(stage, *rule.hint);
    return;
  }
  const Pointer event = definition().itemUse == ItemUse::TapUsePress ? Pointer::Down : Pointer::Up;
  onPart(event, stage.rest, [this](const Clip& part) {
    if (const std::optional<int> namestr = hitAreaNumber(part.name())) room_.upfun(*namestr);
  });
  if (rule.hint) armHint(stage, *rule.hint);
}

// Bound after the rules, which move the target on if they fire: so the hint plays only when none did.
void RoomClip::armHint(const ClipStage& stage, const Hint& hint) {
  const auto hintClip = [this, &hint] {
    return clip_.child(hint.clip) ? clip_.child(hint.clip) : find(hint.clip);
  };
  clip_.onFrame(stage.rest, [this, &hint, hintClip] {
    Clip* tx = hintClip();
    if (!tx) return;
    // Where items are dragged a tap is what a player tries everywhere, so a bubble must not swallow the
    // next one unless its level says so.
    if (hint.inputOn || definition().itemUse != ItemUse::Drag)
      holdInput(*tx, {hint.from, hint.inputOn.value_or(hint.last)});
    tx->onFrame(hint.last, [tx] { tx->gotoAndStop(1); });
  });
  onPart(Pointer::Up, stage.rest, [this, &hint, hintClip](const Clip& part) {
    const bool area = hint.areas.empty() ? hitAreaNumber(part.name()).has_value()
                                         : std::ranges::find(hint.areas, part.name()) != hint.areas.end();
    if (!area || (hint.whileHeld && room_.selected() != *hint.whileHeld)) return;
    Clip* tx = hintClip();
    if (tx && !tx->playing()) tx->gotoAndPlay(hint.from);
  });
}

}  // namespace level
