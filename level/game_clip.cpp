// The game clip's frames from "game" through the views. game_clip_pages.cpp has the others.
#include "level/game_clip.h"

#include <algorithm>
#include <iterator>

#include "level/attach.h"
#include "level/check.h"
#include "level/play_screen.h"

namespace level {

using platform::Clip;

namespace {

constexpr double effectsVolume = 0.4;

// A level whose art lacks what its declaration names could be played but not won, so it fails to load.
LevelArt loadArt(platform::ArtLibrary& library, const Definition& definition) {
  LevelArt art(library, definition);
  // Only the first missing name is reported. The exception leaves the GameClip constructor, so no
  // clip comes to exist with incomplete art.
  if (const std::vector<std::string> missing = missingNames(definition, art); !missing.empty())
    throw platform::ArtError(missing.front());
  return art;
}

}  // namespace

// Members are initialised in the order the class declares them: art_ needs library_, and data_ and
// inventory_ need the opened store, so those declarations must keep their order.
GameClip::GameClip(platform::Runtime& runtime, const Definition& definition)
    : runtime_(runtime),
      definition_(definition),
      library_(runtime.art.root()),
      art_(loadArt(library_, definition)),
      sharedobj_(runtime.saves.open(definition.folder() + '/' + definition.store)),
      data_(definition, sharedobj_),
      inventory_(definition, sharedobj_) {}

void GameClip::bind(Clip& gameMc) {
  // clip() dereferences this pointer and the frame actions reach the clip through it, so it is set
  // before they are registered.
  data_.stageIns = &gameMc;
  const auto on = [&](std::string_view label, platform::Callback action) {
    // The result of frameOf is dereferenced at once, so each label bound below must name a frame;
    // the menu page is bound only where the level declares one.
    gameMc.onFrame(*gameMc.frameOf(label), std::move(action));
  };
  on(titlePage, [this] { showTitlePage(); });
  on("game", [this] { startPlayScreen(); });
  // The action holds a reference to the view, so the definition's views must stay in place as long
  // as the clip can run.
  for (const View& view : definition_.views) on(view.label, [this, &view] { showView(view); });
  on("end", [this] { showEnd(); });
  on("optionpage", [this] { showOptionPage(); });
  on(helpPage, [this] { showHelpPage(); });
  on("instpage", [this] { showInstructionPage(); });
  if (!definition_.pages.menu.empty()) on(menuPage, [this] { showMenuPage(); });
  gameMc.onPlaced([this](Clip& placed) { room_.dress(placed); });
}

void GameClip::startPlayScreen() {
  // Coming back from the option or help page enters "game" again, so this also discards half-done
  // puzzle values and the completed state.
  shared_.reset(definition_.shared);
  completed_ = false;
  Clip& screen = clip()["playScreen"];
  playScreen_ = &attach<PlayScreen>(screen, *this);
  // The pointer does not own the play screen. Clearing it on discard is what the null checks in
  // showView and complete rely on.
  screen.onDiscard([this] { playScreen_ = nullptr; });
  leadTo("setbtn", "optionpage");
  leadTo("walkbtn", helpPage);
  const Pages& pages = definition_.pages;
  setVisible("menubtn", !pages.menu.empty() || !pages.menuLink.empty());
  // A menu page of the level's own takes precedence; menuLink counts only without one.
  if (!pages.menu.empty()) {
    leadTo("menubtn", menuPage);
  } else if (!pages.menuLink.empty()) {
    onTap("menubtn", [this, &pages] {
      sound(Sound::Page);
      openPage(pages.menuLink);
    });
  }
}

void GameClip::showView(const View& view) {
  if (playScreen_) playScreen_->leavefun();
  // An inspect view is never resumed at: the way back from it is not saved.
  if (!view.inspects()) data_.setCurrentlabel(view.label);
  zoomedIn_ = false;
  for (const Flag& clue : view.sets) data_.set(clue);

  std::vector<std::string> labels = waysOut(definition_, art_, view);
  // For an inspect view, currentlabel() is still the scene or close-up that was open before it, so
  // the way back is expected too. For other views it was just set to the same label.
  labels.insert(labels.begin(), {view.label, data_.currentlabel()});
  for (const Inventory::Slot& slot : inventory_.slots())
    labels.push_back(definition_.item(slot.objectId)->view);
  expect(labels);
}

// A label without a frame is passed over, so callers may list names that the level has not drawn.
// The play screen comes first and the drawings of `then` last.
void GameClip::expect(const std::vector<std::string>& labels,
                      const std::vector<platform::DrawingPtr>& then) const {
  std::vector<platform::DrawingPtr> drawings{art_.playScreen};
  for (const std::string& label : labels) {
    if (const auto frame = art_.frames.find(label); frame != art_.frames.end())
      drawings.push_back(frame->second);
  }
  std::ranges::copy(then, std::back_inserter(drawings));
  runtime_.stage.expect(std::move(drawings));
}

void GameClip::foreseeEnd() const {
  expect({std::string(clip().label()), "end"}, runtime_.stage.sequel());
}

void GameClip::removel() {
  runtime_.device.sound.stopAll();
  clip().gotoAndStop("end");
}

void GameClip::complete() {
  completed_ = true;
  if (playScreen_) playScreen_->stop();
  // A count of 600 seconds scores 1,500,000 / 600 = 2500; a count of 0 scores 0, as score() does
  // not divide then.
  data_.setNumber("gameScore", score(data_.number("timeCount")));
  // The score stays up a while: time to draw the end page and what follows it.
  foreseeEnd();
}

void GameClip::sound(Sound role) const {
  playsound(definition_.sounds.of(role));
}

void GameClip::playsound(std::string_view soundId) const {
  // The switch is read as each sound is requested, so changing it affects later effects and does
  // not stop one already playing.
  if (!pausemusic_ && !soundId.empty())
    runtime_.device.sound.play(soundId, effectsVolume, platform::Sound::Repeat::Once);
}

void GameClip::openPage(const std::string& setting) const {
  openAddress(runtime_.settings.text(setting));
}

void GameClip::openAddress(const std::string& address) const {
  runtime_.device.browser.open(address);
}

std::string GameClip::setting(const std::string& name) const {
  return runtime_.settings.text(name);
}

void GameClip::setVisible(std::string_view name, bool visible) const {
  // Visits all objects instead of stopping at the first match. A name that is absent changes
  // nothing, so optional buttons need no check beforehand.
  clip().forEach([&](Clip& object) {
    if (object.name() == name) object.visible = visible;
  });
}

}  // namespace level
