/*
 * Plays a memory game in which two cards are turned up and stay up only if they are partners. A
 * tap turns its card and either holds it as the first pick or settles the pair. A mismatch inside
 * a room stays visible for a delay, during which the level's data is switched off by
 * `enablefalse`, and the cards then go back down.
 */
#include "level/kinds/puzzle/pairs_board.h"

#include <set>
#include <utility>

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {
namespace {

using platform::Clip;

constexpr int faceDown = 1;
constexpr int faceUp = 2;

class PairsPlay : public PuzzleBoard {
 public:
  PairsPlay(const PairsBoard& board, Clip& clip) : board_(board), clip_(clip) {}

  void enter(RoomClip& room) override { room_ = &room; }

  Response tap(Clip& card) override {
    const std::optional<int> number = partNumber(card, 1, board_.cards);
    if (!number || found_.contains(*number)) return {};
    card.gotoAndStop(faceUp);
    // Tapping the first card again keeps it picked, so a card is never compared with itself.
    if (!picked_ || *picked_ == *number) {
      picked_ = *number;
      return {.sound = Sound::Button};
    }
    const int first = *std::exchange(picked_, std::nullopt);
    if (board_.partner(first) == *number) {
      // Both numbers go in, because later taps look up single cards and must ignore either one.
      found_.insert({first, *number});
    } else {
      turnBack(clip_[partName(first)], card);
    }
    return {.sound = Sound::Button, .answered = partsShow(clip_, std::vector(board_.cards, faceUp))};
  }

 private:
  // Off the room, as on a contact sheet, at once.
  void turnBack(Clip& first, Clip& second) const {
    const auto down = [&first, &second] {
      first.gotoAndStop(faceDown);
      second.gotoAndStop(faceDown);
    };
    if (!room_) return down();
    Data& data = room_->data();
    // Both the timer and leaving the room may call `release`. The copies share this flag, so
    // whichever comes first calls `enabletrue` and the other does nothing, which matches the
    // single `enablefalse`.
    const auto holding = std::make_shared<bool>(true);
    const auto release = [holding, &data] {
      if (std::exchange(*holding, false)) data.enabletrue();
    };
    data.enablefalse();
    room_->after(board_.turnBack, [down, release] {
      down();
      release();
    });
    room_->onLeave(release);
  }

  const PairsBoard& board_;
  Clip& clip_;
  RoomClip* room_ = nullptr;
  std::optional<int> picked_;  // the first card of the pair being formed
  std::set<int> found_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> PairsBoard::layOut(Clip& clip) const {
  for (int number = 1; number <= cards; ++number) {
    if (Clip* card = clip.child(partName(number))) card->gotoAndStop(faceDown);
  }
  return std::make_unique<PairsPlay>(*this, clip);
}

void PairsBoard::check(KindCheck& check) const {
  // Zero is refused as well as an odd count, since an empty board would count as solved.
  check.require(cards > 0 && cards % 2 == 0, "has an odd number of cards");
  for (int number = 1; number <= cards; ++number) check.requireFaces(partName(number), faceUp);
}

}  // namespace level
