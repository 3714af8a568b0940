/*
 * Slides a tapped piece into a neighbouring gap, with the frames on the stage as the only state.
 * The gap is the frame whose number equals the count of places: with nine places it is frame 9,
 * which the constructor puts on place 9.
 */
#include "level/kinds/puzzle/swap_puzzle.h"

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

class SwapBoard : public PuzzleBoard {
 public:
  SwapBoard(const SwapPuzzle& puzzle, Clip& clip) : puzzle_(puzzle), clip_(clip) {
    for (int number = 1; number <= gap(); ++number) {
      if (Clip* place = clip.child(partName(number))) place->gotoAndStop(number);
    }
  }

  Response tap(Clip& place) override {
    const std::optional<int> number = partNumber(place, 1, gap());
    if (!number) return {};
    if (Clip* empty = posvalue(*number)) {
      // The gap takes the frame of the piece first, since the next line overwrites it.
      empty->gotoAndStop(place.frame());
      place.gotoAndStop(gap());
    }
    // Compared after every tap on a place, even one that moved nothing.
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

}  // namespace

std::unique_ptr<PuzzleBoard> SwapPuzzle::layOut(Clip& clip) const {
  return std::make_unique<SwapBoard>(*this, clip);
}

void SwapPuzzle::check(KindCheck& check) const {
  for (const std::string& place : parts().touched) check.requireFaces(place, static_cast<int>(adj.size()));
}

}  // namespace level
