/*
 * Plays a lock whose tapped dial skips the values that other dials are showing. Laying out puts
 * the dials on frame 1, so they begin in agreement, and a tap settles only the dial it lands on
 * before the answer is tested.
 */
#include "level/kinds/puzzle/distinct_dial_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class DistinctDials : public PuzzleBoard {
 public:
  DistinctDials(const DistinctDialLock& lock, Clip& clip) : lock_(lock), clip_(clip) {}

  Response tap(Clip& dial) override {
    const std::optional<int> number = partNumber(dial, 1, std::ssize(lock_.targets));
    if (!number) return {};
    // At least one step is taken. With others on 2 and 3, a five-frame dial goes from 1 straight
    // to 4. The length test ends the loop on the last frame even if that value is taken, where no
    // further step could free it.
    do {
      dial.nextFrame();
    } while (dial.frame() < dial.length() && taken(dial));
    return {.sound = Sound::Button, .answered = partsShow(clip_, lock_.targets)};
  }

 private:
  bool taken(const Clip& dial) const {
    for (int number = 1; number <= std::ssize(lock_.targets); ++number) {
      const Clip* other = clip_.child(partName(number));
      if (other && other != &dial && other->frame() == dial.frame()) return true;
    }
    return false;
  }

  const DistinctDialLock& lock_;
  Clip& clip_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> DistinctDialLock::layOut(Clip& clip) const {
  for (const std::string& dial : parts().touched) {
    if (Clip* face = clip.child(dial)) face->gotoAndStop(1);
  }
  return std::make_unique<DistinctDials>(*this, clip);
}

void DistinctDialLock::check(KindCheck& check) const {
  for (int number = 1; number <= std::ssize(targets); ++number)
    check.requireFaces(partName(number), targets[number - 1]);
  // Sorting puts equal targets side by side, which is all that `adjacent_find` can see: {3, 1, 3}
  // becomes {1, 3, 3} and is refused.
  std::vector<int> values = targets;
  std::ranges::sort(values);
  check.require(std::ranges::adjacent_find(values) == values.end(),
                "wants two dials on one value, which they pass over");
}

}  // namespace level
