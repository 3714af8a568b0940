/*
 * Counts the presses of each button in a vector that runs parallel to the targets, and compares
 * the two whole after each press. Counts only rise, so one press past a target keeps the answer
 * from standing until a new board is laid out.
 */
#include "level/kinds/puzzle/press_counter.h"

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class PressCount : public PuzzleBoard {
 public:
  PressCount(const PressCounter& counter, Clip& clip)
      : counter_(counter), clip_(clip), pressed_(counter.counts.size(), 0) {}

  Response tap(Clip& button) override {
    const std::optional<int> number = partNumber(button, 1, std::ssize(pressed_));
    if (!number) return {};
    const int presses = ++pressed_[*number - 1];
    // Frame 1 stands for no presses, so the third press shows frame 4.
    if (Clip* count = clip_.child(PressCounter::count(*number))) count->gotoAndStop(presses + 1);
    return {.sound = Sound::Button, .answered = pressed_ == counter_.counts};
  }

 private:
  const PressCounter& counter_;
  Clip& clip_;
  std::vector<int> pressed_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> PressCounter::layOut(Clip& clip) const {
  return std::make_unique<PressCount>(*this, clip);
}

void PressCounter::check(KindCheck& check) const {
  // With four counts, a fifth button in the art fails here, since parts() would not list it.
  check.require(!check.clip().child(partName(static_cast<int>(counts.size()) + 1)),
                "has more buttons than counts");
  for (int number = 1; number <= std::ssize(counts); ++number) {
    if (check.clip().child(count(number))) check.requireFaces(count(number), counts[number - 1] + 1);
  }
}

}  // namespace level
