#pragma once

#include <map>
#include <string>

#include "level/data.h"

namespace level {

class GameClip;
class StagedClip;

// Brings the clips of the frame on show to life, and is all that they know of the level.
class Room {
 public:
  explicit Room(GameClip& game) : game_(game) {}

  // Gives a clip that has just been placed the behaviour that the definition has for it.
  void dress(platform::Clip& clip);
  void perform(const Actions& actions);
  // These two return null where the view shows no such clip.
  platform::Clip* find(std::string_view name) const;
  StagedClip* staged(std::string_view name) const;

  const Definition& definition() const;
  Data& data() const;
  void playsound(std::string_view soundId) const;
  // A touch on the hit area of that number.
  void upfun(int namestr) const;
  void visiblefalse(int item) const;
  // The way out is under way.
  void foreseeEnd() const;

 private:
  void dress(platform::Clip& clip, const Cover& cover);
  void dress(platform::Clip& clip, const Decor& decor);
  void dress(platform::Clip& clip, const PromoLink& link);
  void perform(const Action& action);

  GameClip& game_;
  std::map<const platform::Clip*, StagedClip*> staged_;
};

}  // namespace level
