#pragma once

#include <map>
#include <string>

#include "level/data.h"
#include "platform/device.h"

namespace level {

class GameClip;
class RoomClip;
struct LevelArt;

// Brings the clips of the frame on show to life, and is all that they know of the level.
class Room {
 public:
  explicit Room(GameClip& game) : game_(game) {}

  // Gives a clip that has just been placed the behaviour that the definition has for it.
  void dress(platform::Clip& clip);
  void perform(const Actions& actions);
  bool holds(const Condition& condition) const;
  // These two return null where the view shows no such clip.
  platform::Clip* find(std::string_view name) const;
  RoomClip* staged(std::string_view name) const;

  const Definition& definition() const;
  const LevelArt& art() const;
  Data& data() const;
  SharedValues& shared() const;
  void sound(Sound role) const;
  // A touch on the hit area of that number.
  void upfun(int namestr) const;
  void visiblefalse(int item) const;
  // The item of the selected slot, or 0.
  int selected() const;
  // The way out is under way.
  void foreseeEnd() const;
  void goTo(const std::string& label) const;
  void setZoomedIn(bool zoomedIn) const;
  void setCamera(const platform::Owner& owner, platform::Callback zoomOut) const;
  // Since the escape was completed, in this entry to play.
  bool completed() const;
  // For every object of that name on this frame.
  void setVisible(std::string_view name, bool visible) const;
  void openPage(const std::string& setting) const;
  void openAddress(const std::string& address) const;
  platform::Network& network() const;
  std::string setting(const std::string& name) const;

 private:
  const PlacedClip* declared(const platform::Clip& clip) const;
  void perform(const Action& action);
  bool holdsTerm(const Condition::Term& term) const;

  GameClip& game_;
  std::map<const platform::Clip*, RoomClip*> staged_;
};

}  // namespace level
