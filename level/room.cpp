#include "level/room.h"

#include "level/attach.h"
#include "level/game_clip.h"
#include "level/names.h"
#include "level/play_screen.h"
#include "level/staged_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

const Definition& Room::definition() const {
  return game_.definition();
}

Data& Room::data() const {
  return game_.data();
}

void Room::playsound(std::string_view soundId) const {
  game_.playsound(soundId);
}

void Room::foreseeEnd() const {
  game_.foreseeEnd();
}

void Room::upfun(int namestr) const {
  game_.playScreen()->upfun(namestr);
}

void Room::visiblefalse(int item) const {
  game_.playScreen()->visiblefalse(item);
}

Clip* Room::find(std::string_view name) const {
  return game_.clip().find(name);
}

StagedClip* Room::staged(std::string_view name) const {
  const auto found = staged_.find(find(name));
  return found == staged_.end() ? nullptr : found->second;
}

void Room::dress(Clip& clip) {
  if (const std::optional<int> pickup = pickupNumber(clip.name())) {
    clip.visible = !data()[taken(*pickup)] && !game_.playScreen()->inFlight(*pickup);
  }
  const PlacedClip* placed = definition().clip(game_.clip().label(), clip.name());
  if (!placed) return;
  if (std::vector<ClipStage> stages = stagesOf(*placed); !stages.empty()) {
    staged_[&clip] = &attach<StagedClip>(clip, *this, std::move(stages));
    clip.onDiscard([this, &clip] { staged_.erase(&clip); });
  }
  for (const Kind& kind : placed->kinds) {
    if (const auto* cover = std::get_if<Cover>(&kind)) dress(clip, *cover);
    if (const auto* decor = std::get_if<Decor>(&kind)) dress(clip, *decor);
    if (const auto* link = std::get_if<PromoLink>(&kind)) dress(clip, *link);
  }
}

void Room::dress(Clip& clip, const Cover& cover) {
  const auto show = [this, &clip, &cover] {
    clip.visible = !data()[cover.flag];
    for (const std::string& link : cover.links) game_.setVisible(link, !clip.visible);
  };
  clip.handCursor = true;
  clip.onFrame(1, show);
  clip.on(Pointer::Tap, "fun", [this, &cover, show](const platform::PointerEvent& tap) {
    if (tap.target.name() != "btn") return;
    data().set(cover.flag);
    show();
  });
}

void Room::dress(Clip& clip, const Decor&) {
  clip.handCursor = true;
  clip.play();
}

void Room::dress(Clip& clip, const PromoLink& link) {
  clip.on(Pointer::Tap, "quorvaClick", [this, &link] { game_.openPage(link.setting); });
}

void Room::perform(const Actions& actions) {
  for (const Action& action : actions) {
    if (data().all(action.condition)) perform(action);
  }
}

void Room::perform(const Action& action) {
  switch (action.verb) {
    case Action::Verb::Set:
      return data().set({action.name});
    case Action::Verb::Play:
      if (Clip* clip = find(action.name)) clip->gotoAndPlay(action.frame);
      return;
    case Action::Verb::Hide:
      return game_.setVisible(action.name, false);
    case Action::Verb::GoTo:
      return game_.clip().gotoAndStop(action.name);
    case Action::Verb::Finish:
      return game_.removel();
  }
}

}  // namespace level
