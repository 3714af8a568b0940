#include "level/kinds/puzzle/cycle_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class CycleBoard : public PuzzleBoard {
 public:
  CycleBoard(const CycleLock& lock, Clip& clip) : lock_(lock), clip_(clip) {}

  Response tap(Clip& knob) override {
    const std::optional<int> number = partNumber(knob, 1, std::ssize(lock_.targets));
    if (!number) return {};
    knob.nextFrame();
    if (Clip* dial = lock_.steps.empty() ? nullptr : clip_.child(lock_.dial(*number))) dial->nextFrame();
    return {.sound = Sound::Button, .answered = answered()};
  }

 private:
  bool answered() const {
    for (int number = 1; number <= std::ssize(lock_.targets); ++number) {
      const Clip* dial = clip_.child(lock_.dial(number));
      if (!dial || dial->frame() != lock_.targets[number - 1]) return false;
    }
    return true;
  }

  const CycleLock& lock_;
  Clip& clip_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> CycleLock::layOut(Clip& clip) const {
  return std::make_unique<CycleBoard>(*this, clip);
}

Parts CycleLock::parts() const {
  Parts parts{.touched = numberedParts(1, std::ssize(targets))};
  for (int number = 1; !steps.empty() && number <= std::ssize(targets); ++number)
    parts.shown.push_back(dial(number));
  return parts;
}

void CycleLock::check(KindCheck& check) const {
  for (int number = 1; number <= std::ssize(targets); ++number)
    check.requireFaces(dial(number), std::max(2, targets[number - 1]));
}

}  // namespace level
