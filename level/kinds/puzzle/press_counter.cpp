#include "level/kinds/puzzle/press_counter.h"

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class PressCount : public PuzzleBoard {
 public:
  explicit PressCount(const PressCounter& counter) : counter_(counter), pressed_(counter.counts.size(), 0) {}

  Response tap(Clip& button) override {
    const std::optional<int> number = partNumber(button, 1, std::ssize(pressed_));
    if (!number) return {};
    ++pressed_[*number - 1];
    return {.sound = Sound::Button, .answered = pressed_ == counter_.counts};
  }

 private:
  const PressCounter& counter_;
  std::vector<int> pressed_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> PressCounter::layOut(Clip&) const {
  return std::make_unique<PressCount>(*this);
}

void PressCounter::check(KindCheck& check) const {
  check.require(!check.clip().child(partName(static_cast<int>(counts.size()) + 1)),
                "has more buttons than counts");
}

}  // namespace level
