/*
 * Gives the sound name that a level's set holds for a role.
 */
#include "level/sounds.h"

namespace level {

const std::string& Sounds::of(Sound role) const {
  switch (role) {
    case Sound::Scene:
      return scene;
    case Sound::CloseUp:
      return closeUp;
    case Sound::Close:
      return close;
    case Sound::Page:
      return page;
    case Sound::Pickup:
      return pickup;
    case Sound::Fit:
      return fit;
    case Sound::Handle:
      return handle;
    case Sound::Button:
      return button;
    case Sound::Enter:
      return enter;
  }
  // Every role returns above, so only a value outside the enumeration comes here.
  return page;
}

}  // namespace level
