#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace playtest {

// Something that a script or a test asked for could not be done, or did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a touch really reaches the object, if anywhere.
std::optional<platform::Point> reach(const platform::Clip& clip);

// A player's finger and patience. It works only through the pointer and the clock.
class Finger {
 public:
  // Is told of each tap just before it lands.
  using Onlooker = std::function<void(platform::Point)>;

  // Is told of each press, move and release as it is sent, "down", "move" or "up" and where, and of each
  // press of the back key, "back".
  using Recorder = std::function<void(const char*, platform::Point)>;

  explicit Finger(platform::Runtime& runtime, Onlooker onlooker = {}, Recorder recorder = {})
      : runtime_(runtime), onlooker_(std::move(onlooker)), recorder_(std::move(recorder)) {}

  // Where to touch "NAME" or "PARENT.NAME". Throws Failure if it is absent, hidden or covered.
  platform::Point locate(const std::string& path) const;
  bool canTap(const std::string& path) const;
  // The names of all that a touch can reach, each once.
  std::vector<std::string> tappable() const;

  void click(platform::Point point);
  // A touch's parts, one at a time: a release also ends the hover.
  void down(platform::Point point);
  void move(platform::Point point);
  void up(platform::Point point);
  // The device's back key.
  void back();
  void tap(const std::string& path) { click(locate(path)); }
  // Waits until the animations and short delays under way have ended.
  void settle();
  // Taps each in turn, and settles after each.
  void taps(const std::vector<std::string>& paths);

  // Touches the slot, counted from 1, after paging the inventory to it.
  void touchSlot(int slot);
  // A drag's points: where it presses, where it moves a display frame apart, and where it releases.
  struct Stroke {
    platform::Point start;
    std::vector<platform::Point> moves;
    platform::Point end;
  };
  // Pages the inventory to `from` if it is a slot. Throws Failure as `drag` does.
  Stroke stroke(const std::string& from, const std::string& to);
  static constexpr platform::Millis strokeStep = 16;
  // Presses where a touch reaches `from` (a slot such as "pos3" is paged to first), moves in steps and
  // releases over the middle of `to`'s box. Throws Failure as `tap` does, or if `to` is absent or hidden.
  void drag(const std::string& from, const std::string& to);
  // The middle of the box of "NAME" or "PARENT.NAME": its hit box, else that around its parts' hit boxes.
  platform::Point aim(const std::string& path) const;
  bool canAim(const std::string& path) const;

 private:
  std::vector<const platform::Clip*> matches(const std::string& path) const;
  // Pages the inventory until the slot of that name shows, if it is one.
  void showSlot(const std::string& path);

  platform::Runtime& runtime_;
  Onlooker onlooker_;
  Recorder recorder_;
};

}  // namespace playtest
