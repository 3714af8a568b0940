#pragma once

#include "level/data.h"
#include "level/inventory.h"
#include "level/level_art.h"
#include "level/room.h"
#include "platform/runtime.h"

namespace level {

class PlayScreen;

// A running level: the clip "gameMc", whose frames are the level's screens, and the state behind it.
class GameClip {
 public:
  // Throws ArtError.
  GameClip(platform::Runtime& runtime, const Definition& definition);

  // Takes charge of an instance of LevelArt::gameMc before its first frame runs.
  void bind(platform::Clip& gameMc);

  platform::Clip& clip() const { return *data_.stageIns; }
  const Definition& definition() const { return definition_; }
  const LevelArt& art() const { return art_; }
  Data& data() { return data_; }
  Inventory& inventory() { return inventory_; }
  Room& room() { return room_; }
  // Reset each time the frame "game" is entered.
  SharedValues& shared() { return shared_; }
  // Whether the scene on show is enlarged about one of its spots; every view starts out not.
  bool zoomedIn() const { return zoomedIn_; }
  void setZoomedIn(bool zoomedIn) { zoomedIn_ = zoomedIn; }
  // The camera of the scene on show, for as long as `owner` lives, which a solved puzzle sends home.
  void setCamera(const platform::Owner& owner, platform::Callback zoomOut) {
    camera_ = {owner.token(), std::move(zoomOut)};
  }
  void zoomOut() const {
    if (!camera_.first.expired() && camera_.second) camera_.second();
  }
  // These two are null on the pages.
  PlayScreen* playScreen() const { return playScreen_; }
  const View* view() const { return definition_.view(clip().label()); }

  void sound(Sound role) const;
  void playsound(std::string_view soundId) const;
  void openPage(const std::string& setting) const;
  void openAddress(const std::string& address) const;
  platform::Network& network() const { return runtime_.device.network; }
  // Empty where there is none.
  std::string setting(const std::string& name) const;
  // For every object of that name on this frame.
  void setVisible(std::string_view name, bool visible) const;
  // The level is won.
  void removel();
  // The escape is over, short of the end: play and the clock stop, and the score of the time counted is
  // stored as "gameScore". Until the next entry to "game".
  void complete();
  bool completed() const { return completed_; }
  static int score(int seconds) { return seconds > 0 ? 1'500'000 / seconds : 0; }
  // The level is about to be won: what shows now and what follows the level are all that can show next.
  void foreseeEnd() const;

 private:
  void showTitlePage();
  void startPlayScreen();
  void showView(const View& view);
  void showEnd();
  void showOptionPage();
  void showHelpPage();
  void showInstructionPage();
  void showMenuPage();

  void onTap(std::string_view button, platform::Callback action) const;
  // A button that clicks and turns to another frame.
  void leadTo(std::string_view button, std::string label);
  void bindSwitch(std::string_view button, bool& setting);
  // A button of the shared pages that only some levels have.
  void offerLink(std::string_view button, bool offered, std::string setting);
  void showIfDeclared(std::string_view button) const;
  std::string ratingPage() const;
  void expect(const std::vector<std::string>& labels,
              const std::vector<platform::DrawingPtr>& then = {}) const;

  platform::Runtime& runtime_;
  const Definition& definition_;
  platform::ArtLibrary library_;  // the level's own, so that all it read goes with it
  const LevelArt art_;
  platform::SaveStore& sharedobj_;  // the level's own store
  Data data_;
  Inventory inventory_;
  Room room_{*this};
  SharedValues shared_;
  bool zoomedIn_ = false;
  bool completed_ = false;
  std::pair<platform::Owner::Token, platform::Callback> camera_;
  PlayScreen* playScreen_ = nullptr;
  bool pausemusic_ = false;  // the sound effects are off
  bool pausesound_ = false;  // the page's music switch, on which no sound depends
};

}  // namespace level
