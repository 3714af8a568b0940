/*
 * Hides a cover at a tap, turns its tile, and notes the number in a list that the room shares.
 * layOut() puts every cover back, so enter() has to run after it to take away again those on the
 * list. The answer is read from the covers still visible and not from the list.
 */
#include "level/kinds/puzzle/uncover_panel.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {
namespace {

using platform::Clip;

class UncoverPlay : public PuzzleBoard {
 public:
  UncoverPlay(const UncoverPanel& panel, Clip& clip) : panel_(panel), clip_(clip) {}

  void enter(RoomClip& room) override {
    // Points into the shared list itself, so that tap() writes straight to it. Until this runs the
    // pointer is null, which tap() allows for.
    taken_ = &room.shared(panel_.keeps);
    for (const int number : *taken_) {
      // A number beyond the covers of this panel is skipped, as it has no cover or tile to look
      // up.
      if (number >= 1 && number <= panel_.covers) uncover(number);
    }
  }

  Response tap(Clip& part) override {
    const std::optional<int> number = numberAfter("o", part.name());
    // A cover already taken gives an empty response, without a sound.
    if (!number || *number < 1 || *number > panel_.covers || !part.visible) return {};
    uncover(*number);
    if (taken_ && std::ranges::find(*taken_, *number) == taken_->end()) taken_->push_back(*number);
    const bool all =
        std::ranges::none_of(numbers(), [&](int cover) { return clip_[UncoverPanel::cover(cover)].visible; });
    return {.sound = Sound::Button, .answered = all};
  }

 private:
  std::vector<int> numbers() const {
    std::vector<int> all(panel_.covers);
    // Counts up before it returns, so three covers give 1, 2, 3.
    std::ranges::generate(all, [number = 0]() mutable { return ++number; });
    return all;
  }

  void uncover(int number) const {
    clip_[UncoverPanel::cover(number)].visible = false;
    clip_[UncoverPanel::tile(number)].gotoAndStop(2);
  }

  const UncoverPanel& panel_;
  Clip& clip_;
  std::vector<int>* taken_ = nullptr;
};

}  // namespace

std::unique_ptr<PuzzleBoard> UncoverPanel::layOut(Clip& clip) const {
  for (int number = 1; number <= covers; ++number) {
    if (Clip* shown = clip.child(cover(number))) {
      shown->visible = true;
      shown->handCursor = false;
    }
    if (Clip* shown = clip.child(tile(number))) shown->gotoAndStop(1);
  }
  return std::make_unique<UncoverPlay>(*this, clip);
}

Parts UncoverPanel::parts() const {
  Parts parts{.touched = {}, .shown = {}};
  for (int number = 1; number <= covers; ++number) {
    parts.touched.push_back(cover(number));
    parts.shown.push_back(tile(number));
  }
  return parts;
}

void UncoverPanel::check(KindCheck& check) const {
  for (int number = 1; number <= covers; ++number) check.requireFaces(tile(number), 2);
}

}  // namespace level
