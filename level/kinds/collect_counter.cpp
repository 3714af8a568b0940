#include "level/kinds/collect_counter.h"

#include <algorithm>
#include <utility>

#include "level/data.h"
#include "level/kind_check.h"
#include "level/room_clip.h"
#include "platform/stage.h"

namespace level {

using platform::Clip;

namespace {

// Named so that the counter can tell what is still on its way to it.
constexpr const char* flying = "flight";

}  // namespace

void CollectCounter::layOut(RoomClip& room, std::span<const ClipStage> own) const {
  // On the full frame too, where a restore jumps before the resting frame's actions have run.
  for (const int frame : {own.front().rest, own.front().last})
    room.onFrame(frame, [this, &room] { recount(room); });
}

void CollectCounter::recount(RoomClip& counter) const {
  Clip& clip = counter.clip();
  const auto made = std::ranges::count_if(finds, [&](const Flag& find) { return counter.data()[find]; });
  const auto landing =
      std::ranges::count_if(clip.children(), [](const auto& child) { return child->name() == flying; });
  const int shown = static_cast<int>(made - landing);
  for (const std::string& part : shows) {
    if (Clip* face = clip.child(part)) face->gotoAndStop(shown + 1);
  }
  if (shown == std::ssize(finds) && clip.frame() == 1) clip.gotoAndStop(2);
}

void CollectCounter::fly(RoomClip& counter, platform::DrawingPtr picture) const {
  Clip& clip = counter.clip();
  Data& data = counter.data();
  Clip& flight = clip.add(platform::share({.name = flying, .children = {std::move(picture)}}));
  flight.setPosition(clip.toStage().inverse().map(clip.stage().pointer()));
  data.enablefalse();
  // A flight cut short by a page gives input back too; the next counter counts the find.
  const auto holding = std::make_shared<bool>(true);
  flight.onDiscard([holding, &data] {
    if (std::exchange(*holding, false)) data.enabletrue();
  });
  flight.slideTo({}, this->flight, [this, &counter, &flight] {
    flight.remove();
    recount(counter);
  });
}

void CollectCounter::send(RoomClip& from, const std::string& counter, platform::DrawingPtr picture) {
  RoomClip* staged = from.sibling(counter);
  if (!staged || !staged->clip().holder()) return;
  const PlacedClip* placed = from.definition().clip(staged->clip().holder()->name(), counter);
  if (!placed) return;
  // The kind itself, not a copy: its flight outlives this call.
  for (const Kind& kind : placed->kinds) {
    if (const auto* counts = std::get_if<CollectCounter>(&kind))
      return counts->fly(*staged, std::move(picture));
  }
}

void CollectCounter::check(KindCheck& check) const {
  check.requireDeclared({finds});
  for (const std::string& part : shows) check.requireFaces(part, static_cast<int>(finds.size()) + 1);
}

}  // namespace level
