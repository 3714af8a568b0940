/*
 * Plays four kinds of puzzle on the children of a clip, which are found by name. layOut picks the
 * board for the puzzle's kind; the board's tap then takes a child, passes over one that is not a
 * part, and reports whether the tap sounds and whether the answer stands. The swap and cycle
 * boards keep no progress of their own and read the answer from the frames on show, while the
 * sequence and keypad boards count matching presses in a CodeEntry.
 */
#include "level/puzzle_board.h"

#include "level/clip_stage.h"
#include "level/names.h"
#include "platform/stage.h"

namespace level {
namespace {

using platform::Clip;

// A button of a sequence shows nothing else of a press, so it dims for a moment under the finger.
constexpr platform::Millis pressShown = 150;
constexpr double pressedAlpha = 0.6;

// A number outside the range counts as no part: for a keypad, with 0 to 9, N10 gives nothing.
// SwapBoard indexes adj by the result without another check, so the range keeps that index within
// bounds.
std::optional<int> partNumber(const Clip& part, int first, std::ptrdiff_t last) {
  const std::optional<int> number = numberAfter("N", part.name());
  return number && *number >= first && *number <= last ? number : std::nullopt;
}

// The first frame belongs to N1, so {3, 1} holds when N1 is on frame 3 and N2 on frame 1. A
// missing part makes the answer wrong.
bool partsShow(const Clip& clip, const std::vector<int>& frames) {
  for (int number = 1; number <= std::ssize(frames); ++number) {
    const Clip* part = clip.child(partName(number));
    if (!part || part->frame() != frames[number - 1]) return false;
  }
  return true;
}

// How much of a code has been entered.
class CodeEntry {
 public:
  explicit CodeEntry(const std::vector<int>& code) : arr_(code) {}

  // Tests complete() first, because arr_ has no element at cout_ once the code is through; a press
  // after that goes back to 0. A wrong press drops all progress and is not itself tried as a first
  // one: for the code 1, 2 the presses 1, 1, 2 give counts of 1, 0, 0.
  void press(int number) { cout_ = !complete() && number == arr_[cout_] ? cout_ + 1 : 0; }
  void reset() { cout_ = 0; }
  bool complete() const { return cout_ == arr_.size(); }

 private:
  const std::vector<int>& arr_;  // the code
  std::size_t cout_ = 0;         // the presses that have matched so far
};

class SwapBoard : public PuzzleBoard {
 public:
  SwapBoard(const SwapPuzzle& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {
    // Each place starts on the frame of its own number, and the highest frame is the gap: with
    // nine places, N9 starts empty.
    for (int number = 1; number <= gap(); ++number) {
      if (Clip* place = clip.child(partName(number))) place->gotoAndStop(number);
    }
  }

  Response tap(Clip& place) override {
    const std::optional<int> number = partNumber(place, 1, gap());
    if (!number) return {};
    if (Clip* empty = posvalue(*number)) {
      // The neighbour must take the frame before this place turns to the gap, or both would show
      // the gap and a piece would be lost.
      empty->gotoAndStop(place.frame());
      place.gotoAndStop(gap());
    }
    return {.answered = partsShow(clip_, puzzle_.final_array)};
  }

 private:
  int gap() const { return static_cast<int>(puzzle_.adj.size()); }

  // The empty neighbour of a place, or null.
  Clip* posvalue(int place) const {
    for (const int number : puzzle_.adj[place - 1]) {
      Clip* neighbour = clip_.child(partName(number));
      if (neighbour && neighbour->frame() == gap()) return neighbour;
    }
    return nullptr;
  }

  const SwapPuzzle& puzzle_;
  Clip& clip_;
};

class SequenceBoard : public PuzzleBoard {
 public:
  explicit SequenceBoard(const SequenceLock& lock) : lock_(lock), entry_(lock.code) {}

  Response tap(Clip& button) override {
    const std::optional<int> number = partNumber(button, 1, lock_.buttons);
    if (!number) return {};
    entry_.press(*number);
    button.alpha = pressedAlpha;
    // The callback holds the button by reference, so the wait is tied to the button's life.
    button.stage().clock().after(button.life(), pressShown, [&button] { button.alpha = 1; });
    // There is no enter key: the press that completes the code answers at once, even after wrong
    // ones. For the code 3, 1 the presses 2, 3, 1 give counts of 0, 1, 2.
    return {.sounds = true, .answered = entry_.complete()};
  }

 private:
  const SequenceLock& lock_;
  CodeEntry entry_;
};

class KeypadBoard : public PuzzleBoard {
 public:
  KeypadBoard(const KeypadLock& lock, Clip& clip) : lock_(lock), clip_(clip), entry_(lock.code) { show(); }

  Response tap(Clip& key) override {
    if (key.name() == "E") return {.sounds = !lock_.silentEnter, .answered = entry_.complete()};
    const std::optional<int> digit = partNumber(key, 0, 9);
    if (!digit && !(lock_.clearKey && key.name() == "C")) return {};
    // With a code of four, a fifth digit clears the display and the count, as C does, and is not
    // typed itself. No more digits than the code has fit between two clearings, so the count is
    // complete only when the whole display matches.
    if (digit && typed_.size() < lock_.code.size()) {
      typed_ += std::to_string(*digit);
      entry_.press(*digit);
    } else {
      typed_.clear();
      entry_.reset();
    }
    show();
    return {.sounds = true};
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

// The dials' frames are the whole state: the board does not set them at the start, and the order
// in which they are turned does not matter.
class CycleBoard : public PuzzleBoard {
 public:
  CycleBoard(const CycleLock& lock, Clip& clip) : lock_(lock), clip_(clip) {}

  Response tap(Clip& dial) override {
    if (!partNumber(dial, 1, std::ssize(lock_.targets))) return {};
    dial.nextFrame();
    return {.sounds = true, .answered = partsShow(clip_, lock_.targets)};
  }

 private:
  const CycleLock& lock_;
  Clip& clip_;
};

std::vector<std::string> numberedParts(int first, std::ptrdiff_t last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(partName(number));
  return names;
}

}  // namespace

std::unique_ptr<PuzzleBoard> layOut(const Puzzle& puzzle, Clip& clip) {
  using Board = std::unique_ptr<PuzzleBoard>;
  for (const std::string& name : partsOf(puzzle)) {
    if (Clip* part = clip.child(name)) part->handCursor = true;
  }
  // Each lambda names its return type because std::visit needs the same one from every
  // alternative.
  return std::visit(
      Overloaded{[&](const SwapPuzzle& kind) -> Board { return std::make_unique<SwapBoard>(kind, clip); },
                 [&](const SequenceLock& kind) -> Board { return std::make_unique<SequenceBoard>(kind); },
                 [&](const KeypadLock& kind) -> Board { return std::make_unique<KeypadBoard>(kind, clip); },
                 [&](const CycleLock& kind) -> Board { return std::make_unique<CycleBoard>(kind, clip); }},
      puzzle.kind);
}

// Must agree with what each board's tap accepts, since layOut gives the hand cursor by this list.
// A sequence goes by its buttons, not by its code's length, as a code may repeat a button or leave
// one out.
std::vector<std::string> partsOf(const Puzzle& puzzle) {
  return std::visit(
      Overloaded{[](const SwapPuzzle& kind) { return numberedParts(1, std::ssize(kind.adj)); },
                 [](const SequenceLock& kind) { return numberedParts(1, kind.buttons); },
                 [](const CycleLock& kind) { return numberedParts(1, std::ssize(kind.targets)); },
                 [](const KeypadLock& kind) {
                   std::vector<std::string> keys = numberedParts(0, 9);
                   keys.emplace_back("E");
                   if (kind.clearKey) keys.emplace_back("C");
                   return keys;
                 }},
      puzzle.kind);
}

}  // namespace level
