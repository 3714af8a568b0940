/*
 * Moves a piece to a joined empty place in two touches, taken on press and not on tap. The frames
 * of the places hold the whole position, and `picked_` carries the first touch over to the second.
 * The frames change at once, then the carriers get both places, and presses are ignored while they
 * are moving.
 */
#include "level/kinds/puzzle/star_swap.h"

#include <algorithm>
#include <utility>

#include "level/kind_check.h"
#include "level/kinds/puzzle/carriers.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class StarBoard : public PuzzleBoard {
 public:
  StarBoard(const StarSwap& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip), carriers_(clip) {}

  Response tap(Clip&) override { return {}; }
  Response press(Clip& place, RoomClip&) override {
    const std::optional<int> number = partNumber(place, 1, std::ssize(puzzle_.adj));
    if (!number || carriers_.moving()) return {};
    // Takes the pick out before the second touch is judged, so it is spent whether or not a piece
    // moves.
    const std::optional<int> picked = std::exchange(picked_, std::nullopt);
    for (int other = 1; other <= std::ssize(puzzle_.adj); ++other) {
      if (Clip* part = clip_.child(partName(other))) part->glow.reset();
    }
    if (!picked) {
      if (place.frame() < puzzle_.empty) {
        picked_ = number;
        place.glow = pickGlow;
      }
      return {};
    }
    const std::vector<int>& joined = puzzle_.adj[*picked - 1];
    // With the star, a pick on place 6 can go to 4, 5, 7 or 10 if that place is empty. Touching
    // the picked place again fails the first test, as it still holds its piece.
    if (place.frame() < puzzle_.empty || std::ranges::find(joined, *number) == joined.end()) return {};
    Clip& from = clip_[partName(*picked)];
    // The target must copy the frame before the old place is emptied, or the piece would be lost.
    place.gotoAndStop(from.frame());
    from.gotoAndStop(puzzle_.empty);
    carriers_.carry(from, place);
    return {.answered = partsShow(clip_, puzzle_.targets)};
  }

 private:
  const StarSwap& puzzle_;
  Clip& clip_;
  Carriers carriers_;
  std::optional<int> picked_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> StarSwap::layOut(Clip& clip) const {
  showParts(clip, start);
  return std::make_unique<StarBoard>(*this, clip);
}

void StarSwap::check(KindCheck& check) const {
  const int places = static_cast<int>(adj.size());
  check.require(std::ssize(start) == places && std::ssize(targets) == places,
                "has a start or an answer that is not one frame for each place");
  for (int place = 1; place <= places; ++place) {
    check.requireFaces(partName(place), empty);
    for (const int other : adj[place - 1]) {
      // The range test comes first so that `adj` is not read outside its bounds. A count of
      // exactly 1 also refuses a line listed twice.
      const bool back = other >= 1 && other <= places && std::ranges::count(adj[other - 1], place) == 1;
      check.require(back,
                    "joins place " + std::to_string(place) + " to " + std::to_string(other) + " one way");
    }
  }
  std::vector<int> pieces = start;
  std::vector<int> goal = targets;
  std::ranges::sort(pieces);
  std::ranges::sort(goal);
  // Moves only carry frames about, so the pieces of the start stay the same set throughout: the
  // star sorts to 1 2 3 4 5 6 6 6 6 6 on both sides.
  check.require(pieces == goal, "has an answer that its pieces cannot make");
}

}  // namespace level
