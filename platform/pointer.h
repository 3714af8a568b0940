#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/owner.h"

namespace platform {

class Clip;

// Leave is the pointer leaving the stage.
enum class Pointer { Down, Up, Tap, Over, Out, Move, Leave };

struct PointerEvent {
  Pointer type;
  Clip& target;    // the innermost object that takes input; the stage's root if there is none
  Point position;  // on the stage
};

// One object's listeners. A listener is known by its event and its name, so binding twice binds once.
class Listeners {
 public:
  using Handler = std::function<void(const PointerEvent&)>;

  void add(Pointer type, std::string_view name, const Owner& owner, Handler handler);
  void remove(Pointer type, std::string_view name);
  // In binding order. Listeners bound meanwhile wait for the next event; removed ones are skipped.
  void notify(const PointerEvent& event) const;

 private:
  struct Listener {
    Pointer type;
    std::string name;
    Owner::Token owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace platform
