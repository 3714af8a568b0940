/*
 * Links the clips of the frame on show with the rest of the level. dress gives a declared clip its
 * RoomClip and notes it in staged_, where the play screen looks up the target of an item rule.
 * perform runs the actions of stages and rules, each under its condition as holds judges it. The
 * plain forwarders are const because they change what stands behind game_, not the room itself.
 */
#include "level/room.h"

#include <algorithm>

#include "level/attach.h"
#include "level/game_clip.h"
#include "level/names.h"
#include "level/play_screen.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;

const Definition& Room::definition() const {
  return game_.definition();
}

const LevelArt& Room::art() const {
  return game_.art();
}

Data& Room::data() const {
  return game_.data();
}

SharedValues& Room::shared() const {
  return game_.shared();
}

void Room::sound(Sound role) const {
  game_.sound(role);
}

// A RoomClip calls this one frame after the rest of a stage that ends the escape, ahead of the
// actions on the stage's last frame.
void Room::foreseeEnd() const {
  game_.foreseeEnd();
}

// The touch may come back to another clip: the play screen uses the first rule that fires for the
// selected item, and calls receive on that rule's target.
void Room::upfun(int namestr) const {
  game_.playScreen()->upfun(namestr);
}

// Clears the selection too, whichever item was selected, but does nothing for an item that is not
// held.
void Room::visiblefalse(int item) const {
  game_.playScreen()->visiblefalse(item);
}

int Room::selected() const {
  return game_.playScreen() ? game_.playScreen()->selected() : 0;
}

void Room::setZoomedIn(bool zoomedIn) const {
  game_.setZoomedIn(zoomedIn);
}

void Room::setCamera(const platform::Owner& owner, platform::Callback zoomOut) const {
  game_.setCamera(owner, std::move(zoomOut));
}

bool Room::completed() const {
  return game_.completed();
}

void Room::goTo(const std::string& label) const {
  game_.clip().gotoAndStop(label);
}

void Room::setVisible(std::string_view name, bool visible) const {
  game_.setVisible(name, visible);
}

void Room::openPage(const std::string& setting) const {
  game_.openPage(setting);
}

void Room::openAddress(const std::string& address) const {
  game_.openAddress(address);
}

platform::Network& Room::network() const {
  return game_.network();
}

std::string Room::setting(const std::string& name) const {
  return game_.setting(name);
}

Clip* Room::find(std::string_view name) const {
  return game_.clip().find(name);
}

RoomClip* Room::staged(std::string_view name) const {
  // A name that finds no clip looks up null, which is never a key, so it ends as null too.
  const auto found = staged_.find(find(name));
  return found == staged_.end() ? nullptr : found->second;
}

// A clip of a panel is declared under the panel's name, since the panel lies over every view.
const PlacedClip* Room::declared(const Clip& clip) const {
  if (const PlacedClip* placed = definition().clip(game_.clip().label(), clip.name())) return placed;
  for (const Clip* holder = clip.holder(); holder; holder = holder->holder()) {
    // The nearest panel around the clip decides, even if it declares nothing under that name.
    if (definition().panel(holder->name())) return definition().clip(holder->name(), clip.name());
  }
  return nullptr;
}

void Room::dress(Clip& clip) {
  if (const std::optional<int> pickup = pickupNumber(clip.name())) {
    // A pickup in flight may not be flagged as taken until it lands, so the flag alone would show
    // it again if its view were placed anew meanwhile. This stands before the lookup so that an
    // undeclared pickup is hidden as well.
    clip.visible = !data()[taken(*pickup)] && !game_.playScreen()->inFlight(*pickup);
  }
  const PlacedClip* placed = declared(clip);
  if (!placed) return;
  staged_[&clip] = &attach<RoomClip>(clip, *this, *placed);
  // The map is keyed by address, so an entry left behind would dangle, or match a later clip at
  // the same address.
  clip.onDiscard([this, &clip] { staged_.erase(&clip); });
}

// An empty condition holds, so an action without terms always runs.
bool Room::holds(const Condition& condition) const {
  return std::ranges::all_of(condition.terms,
                             [this](const Condition::Term& term) { return holdsTerm(term); });
}

bool Room::holdsTerm(const Condition::Term& term) const {
  return std::visit(
      Overloaded{[this](const Flag& flag) { return data()[flag]; },
                 [this](const FrameIs& is) {
                   // A clip that the view does not show fails the term, whatever frame is asked
                   // for.
                   const Clip* clip = find(is.clip);
                   return clip && clip->frame() == is.frame;
                 },
                 [this](const CountIs& is) { return game_.inventory().count(is.item) == is.count; },
                 [this](const SharedIs& is) {
                   const SharedValue* value = shared().find(is.name);
                   return value && *value == is.value;
                 },
                 [this](const ZoomedIn&) { return game_.zoomedIn(); }},
      term);
}

void Room::perform(const Actions& actions) {
  for (const Action& action : actions) {
    // Each condition is tested just before its own action, so a flag set by the first action
    // already counts for the second.
    if (holds(action.condition)) perform(action);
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
    case Action::Verb::ZoomOut:
      return game_.zoomOut();
    case Action::Verb::Complete:
      game_.complete();
      // The escape is completed even where no clip has the panel's name.
      if (Clip* panel = find(action.name)) {
        panel->visible = true;
        panel->gotoAndStop(2);
      }
      return;
  }
}

}  // namespace level
