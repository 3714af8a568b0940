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

  explicit Finger(platform::Runtime& runtime, Onlooker onlooker = {})
      : runtime_(runtime), onlooker_(std::move(onlooker)) {}

  // Where to touch "NAME" or "PARENT.NAME". Throws Failure if it is absent, hidden or covered.
  platform::Point locate(const std::string& path) const;
  bool canTap(const std::string& path) const;
  // The names of all that a touch can reach, each once.
  std::vector<std::string> tappable() const;

  void click(platform::Point point);
  void tap(const std::string& path) { click(locate(path)); }
  // Waits until the animations and short delays under way have ended.
  void settle();
  // Taps each in turn, and settles after each.
  void taps(const std::vector<std::string>& paths);

  // Touches the slot, counted from 1, after paging the inventory to it.
  void touchSlot(int slot);

 private:
  std::vector<const platform::Clip*> matches(const std::string& path) const;

  platform::Runtime& runtime_;
  Onlooker onlooker_;
};

}  // namespace playtest
