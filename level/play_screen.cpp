#include "level/play_screen.h"

#include <algorithm>
#include <utility>

#include "level/game_clip.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

constexpr platform::Millis flightTime = 500;

}  // namespace

PlayScreen::PlayScreen(Clip& clip, GameClip& game)
    : clip_(clip),
      game_(game),
      inventory_(game.inventory()),
      panel_(clip, game.definition(), game.art(), inventory_, [this](int item) { downFun(item); }) {
  clip_.stage().clock().after(clip_.life(), 1, [this, &cover = shield()] {
    cover.remove();
    startfun();
  });
  // Through the pages, or the end. The copy lies outside the play screen, so it goes here, while the
  // stage may still discard clips.
  clip_.onDiscard([this] {
    unmark();
    leavefun();
  });
}

Clip& PlayScreen::shield() {
  return clip_.add(platform::share({.hit = platform::stageArea}));
}

void PlayScreen::startfun() {
  inventory_.arrangeinventary(game_.data().saved());
  inerwindowfun();
  refresh();
  clip_.stage().root().on(Pointer::Tap, "zoomfun", clip_.life(),
                          [this](const platform::PointerEvent& tap) { zoomfun(tap.target); });
  clip_["downbtn"].on(Pointer::Tap, "down_Fun", [this] {
    if (over_) return;
    game_.sound(Sound::Page);
    panel_.down_Fun();
  });
  clip_["upbtn"].on(Pointer::Tap, "up_Fun", [this] {
    if (over_) return;
    game_.sound(Sound::Page);
    panel_.up_Fun();
  });
  game_.clip().gotoAndStop(game_.data().currentlabel());
}

// Links and pickups have no handlers of their own: the tapped object's name decides.
void PlayScreen::zoomfun(const Clip& tapped) {
  if (over_) return;
  const std::string& name = tapped.name();
  if (name == "backbtn") {
    followLink(game_.view()->back, Sound::Scene);
  } else if (name == "closeBtn1") {
    closeView();
  } else if (isLink(name)) {
    followLink(name, linksToCloseUp(name) ? Sound::CloseUp : Sound::Scene);
  } else if (const std::optional<int> pickup = pickupNumber(name)) {
    clickFunction(*pickup);
  }
}

void PlayScreen::followLink(const std::string& label, Sound sound) {
  if (!game_.definition().view(label)) return;
  game_.sound(sound);
  game_.clip().gotoAndStop(label);
}

// Unless the level saves it at the tap, nothing is saved until the item lands, so a flight that is cut
// short leaves it where it lay.
void PlayScreen::clickFunction(int pickup) {
  const Item* item = game_.definition().itemOfPickup(pickup);
  const int slot = item ? inventory_.slotFor(item->id) : 0;
  if (slot == 0) return;
  game_.sound(Sound::Pickup);
  game_.setVisible("object" + std::to_string(pickup), false);
  const bool early = game_.definition().pickupSave == PickupSave::EarlyPickupFlag;
  if (early) {
    game_.data().set(taken(pickup));
    inventory_.add(item->id);
    game_.data().markSaved();
    // A new slot waits for the picture; a stack in sight stays so.
    landing_ = inventory_.count(item->id) == 1 ? item->id : 0;
    refresh();
  }
  flying_ = pickup;

  Clip& flight = shield();
  Clip& tweenMc = flight.add(platform::share({.children = {game_.art().items.at(item->id)}}));
  tweenMc.setPosition(clip_.stage().pointer());
  tweenMc.slideTo(panel_.landing(slot), flightTime, [this, &flight, pickup, item, early] {
    flight.remove();
    if (!early) return subtakeinv(pickup, item->id);
    flying_ = landing_ = 0;
    refresh();
  });
}

// The arrival.
void PlayScreen::subtakeinv(int pickup, int item) {
  flying_ = 0;
  game_.data().set(taken(pickup));
  inventory_.add(item);
  game_.data().markSaved();
  refresh();
}

// A touch on a slot.
void PlayScreen::downFun(int item) {
  if (over_) return;
  if (game_.definition().itemUse == ItemUse::Drag) return lift(item);
  dumobj_ = item == dumobj_ ? 0 : item;
  const Item* selected = game_.definition().item(dumobj_);
  if (selected && !plain(*selected)) {
    lastobj_ = item;
    lastFrame_ = game_.view()->label;
    // Before the view is built, so that it shows the item in place.
    if (selected->marks) {
      inVar_ = selected->marks;
      game_.data().mark(*inVar_, true);
    }
    game_.clip().gotoAndStop(selected->view);
  }
  refresh();
}

// One drag at a time: the copy holds the pointer until the release, so no second press reaches a slot.
void PlayScreen::lift(int item) {
  const Item* touched = game_.definition().item(item);
  if (!touched) return;
  if (!touched->view.empty()) {
    // Never dragged; in a view it does nothing, and its own slot stays blank.
    if (game_.view()->inspects()) return;
    lastobj_ = item;
    lastFrame_ = game_.view()->label;
    game_.clip().gotoAndStop(touched->view);
    return refresh();
  }
  drag_.reset();
  lifted_ = item;
  // Over all that the game clip shows, panels included; it goes with the play screen.
  drag_ = std::make_unique<ItemDrag>(
      game_.clip(), game_.art().items.at(item), panel_.landing(inventory_.getspace(item)),
      ItemDrag::Handlers{
          .drop = [this, item](platform::Rect copy, platform::Point at) { return dropped(item, copy, at); },
          .ended =
              [this] {
                lifted_ = 0;
                refresh();
              }});
  refresh();
}

void PlayScreen::stop() {
  over_ = true;
  leavefun();
  deselect();
}

void PlayScreen::leavefun() {
  if (drag_) drag_->cancel();
}

bool PlayScreen::dropped(int item, platform::Rect copy, platform::Point at) {
  // A copy held over the inventory reaches no target, or a plain touch of a slot could use its item.
  // Nor does one dropped while something that holds the player plays.
  if (panel_.covers(at) || !game_.clip().takesInput) return false;
  for (const Rule& rule : game_.definition().rules) {
    if (!fires(rule, item)) continue;
    const std::vector<platform::Rect> boxes = dropBoxes(rule);
    if (std::ranges::none_of(boxes,
                             [&](const platform::Rect& box) { return !box.intersection(copy).empty(); }))
      continue;
    use(rule);
    return true;
  }
  return false;
}

std::vector<platform::Rect> PlayScreen::dropBoxes(const Rule& rule) const {
  const Clip& target = game_.room().staged(rule.target)->clip();
  std::vector<platform::Rect> boxes;
  target.forEach([&](const Clip& part) {
    const std::optional<platform::Rect> box = part.hitBox();
    if (!box || !part.shown()) return;
    const std::optional<int> area = hitAreaNumber(part.name());
    if (rule.hitArea ? area == rule.hitArea : area || part.name() == "hit") boxes.push_back(*box);
  });
  if (boxes.empty() && target.shown()) {
    if (const std::optional<platform::Rect> own = target.hitBox()) boxes.push_back(*own);
  }
  return boxes;
}

bool PlayScreen::plain(const Item& item) const {
  return item.view.empty() || game_.view()->inspects();
}

void PlayScreen::closeView() {
  game_.sound(Sound::Close);
  lastobj_ = 0;
  unmark();
  inerwindowfun();
  deselect();
  game_.clip().gotoAndStop(lastFrame_);
}

void PlayScreen::unmark() {
  if (inVar_) game_.data().mark(*std::exchange(inVar_, std::nullopt), false);
}

// An item that its uses keep leaves once the last of them is made, whichever item made it.
void PlayScreen::inerwindowfun() {
  for (const Item& item : game_.definition().items) {
    if (!item.spentBy.empty() && game_.data().all(item.spentBy)) visiblefalse(item.id);
  }
}

bool PlayScreen::fires(const Rule& rule, int item) const {
  if (rule.item != item || rule.at != game_.clip().label() || game_.data()[rule.sets]) return false;
  if (rule.count && *rule.count != inventory_.count(rule.item)) return false;
  if (!game_.room().holds(rule.needs)) return false;
  const RoomClip* target = game_.room().staged(rule.target);
  return target && target->waitsFor(rule.sets);
}

void PlayScreen::upfun(int namestr) {
  if (over_) return;
  for (const Rule& rule : game_.definition().rules) {
    if (!fires(rule, dumobj_) || (rule.hitArea && *rule.hitArea != namestr)) continue;
    return use(rule);
  }
}

void PlayScreen::use(const Rule& rule) {
  game_.sound(Sound::Fit);
  game_.data().set(rule.sets);
  if (rule.consumes == Rule::Consumes::Stack) {
    inventory_.visiblefalse(rule.item);
  } else if (rule.consumes == Rule::Consumes::One) {
    inventory_.rearrange1(rule.item);
  }
  if (rule.consumes != Rule::Consumes::None) deselect();
  game_.room().staged(rule.target)->receive(rule.sets);
  game_.room().perform(rule.then);
  inerwindowfun();
}

void PlayScreen::visiblefalse(int item) {
  if (inventory_.count(item) == 0) return;
  inventory_.visiblefalse(item);
  deselect();
}

void PlayScreen::deselect() {
  dumobj_ = 0;
  refresh();
}

void PlayScreen::refresh() {
  if (!clip_.alive()) return;
  const Item* selected = game_.definition().item(dumobj_);
  // In a view, an item that opens one is selected without a mark, unless its mark lets it lie there.
  const bool marked = selected && selected->marks && game_.view() && game_.view()->inspects();
  panel_.show({.highlighted = selected && (selected->view.empty() || marked) ? dumobj_ : 0,
               .inspected = lastobj_,
               .lifted = lifted_ ? lifted_ : landing_});
}

}  // namespace level
