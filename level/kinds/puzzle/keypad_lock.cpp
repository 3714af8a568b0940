/*
 * Plays a keypad that collects digits, shows them and judges them only on "E". The typed text and
 * the matcher are advanced and cleared together, so the display and the verdict refer to the same
 * presses.
 */
#include "level/kinds/puzzle/keypad_lock.h"

#include "level/kinds/puzzle/code_entry.h"

namespace level {
namespace {

using platform::Clip;

class KeypadBoard : public PuzzleBoard {
 public:
  KeypadBoard(const KeypadLock& lock, Clip& clip) : lock_(lock), clip_(clip), entry_(lock.code) { show(); }

  Response tap(Clip& key) override {
    if (key.name() == "E") {
      return {.sound = lock_.silentEnter ? std::nullopt : std::optional(Sound::Enter),
              .answered = entry_.complete()};
    }
    const std::optional<int> digit = partNumber(key, 0, 9);
    if (!digit && !(lock_.clearKey && key.name() == "C")) return {};
    // A digit beyond the code's length is not typed but clears the entry, just as "C" does: after
    // four digits of a four-digit code, a fifth leaves it empty. This cap also means that one
    // wrong digit leaves too few presses to complete the code.
    if (digit && typed_.size() < lock_.code.size()) {
      typed_ += std::to_string(*digit);
      entry_.press(*digit);
    } else {
      typed_.clear();
      entry_.reset();
    }
    show();
    return {.sound = Sound::Button};
  }

 private:
  void show() {
    if (Clip* txt = clip_.child("txt")) txt->setText(typed_);
  }

  const KeypadLock& lock_;
  Clip& clip_;
  CodeEntry entry_;
  std::string typed_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> KeypadLock::layOut(Clip& clip) const {
  return std::make_unique<KeypadBoard>(*this, clip);
}

Parts KeypadLock::parts() const {
  Parts parts{.touched = numberedParts(0, 9), .shown = {"txt"}};
  parts.touched.emplace_back("E");
  if (clearKey) parts.touched.emplace_back("C");
  return parts;
}

}  // namespace level
