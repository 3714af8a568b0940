#include "level/kinds/puzzle/sequence_lock.h"

#include "level/kinds/puzzle/code_entry.h"
#include "platform/stage.h"

namespace level {
namespace {

using platform::Clip;

// A button of a sequence shows nothing else of a press, so it dims for a moment under the finger.
constexpr platform::Millis pressShown = 150;
constexpr double pressedAlpha = 0.6;

class SequenceBoard : public PuzzleBoard {
 public:
  explicit SequenceBoard(const SequenceLock& lock) : lock_(lock), entry_(lock.code) {}

  Response tap(Clip& button) override {
    const std::optional<int> number = partNumber(button, 1, lock_.buttons);
    if (!number) return {};
    entry_.press(*number);
    button.alpha = pressedAlpha;
    button.stage().clock().after(button.life(), pressShown, [&button] { button.alpha = 1; });
    return {.sound = Sound::Button, .answered = entry_.complete()};
  }

 private:
  const SequenceLock& lock_;
  CodeEntry entry_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> SequenceLock::layOut(Clip&) const {
  return std::make_unique<SequenceBoard>(*this);
}

}  // namespace level
