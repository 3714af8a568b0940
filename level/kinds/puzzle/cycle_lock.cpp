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

  Response tap(Clip& dial) override {
    if (!partNumber(dial, 1, std::ssize(lock_.targets))) return {};
    dial.nextFrame();
    return {.sound = Sound::Button, .answered = partsShow(clip_, lock_.targets)};
  }

 private:
  const CycleLock& lock_;
  Clip& clip_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> CycleLock::layOut(Clip& clip) const {
  return std::make_unique<CycleBoard>(*this, clip);
}

void CycleLock::check(KindCheck& check) const {
  for (int number = 1; number <= std::ssize(targets); ++number)
    check.requireFaces(partName(number), std::max(2, targets[number - 1]));
}

}  // namespace level
