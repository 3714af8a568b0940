/*
 * Plays a board where a tile of one row must be followed by its partner in the other. A tap
 * resolves the tile's name to a pair number, then holds it, makes the pair or drops the pick. Made
 * pairs are remembered by number, which shuts out both of their tiles.
 */
#include "level/kinds/puzzle/pair_match.h"

#include <set>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {
namespace {

using platform::Clip;

constexpr int matched = 2;

class PairMatchPlay : public PuzzleBoard {
 public:
  PairMatchPlay(const PairMatch& board, Clip& clip) : board_(board), clip_(clip) {}

  Response tap(Clip& tile) override {
    const std::string& name = tile.name();
    // The first letter is checked and then passed as the prefix, so both rows share one path; the
    // empty test must come before `name[0]`.
    const std::optional<int> number = name.empty() || (name[0] != 'N' && name[0] != 'M')
                                          ? std::nullopt
                                          : numberAfter(name.substr(0, 1), name);
    if (!number || *number < 1 || *number > board_.pairs || made_.contains(*number)) return {};
    if (!held_) {
      // The same number under a different name means the other row: "N3" then "M3" makes a pair,
      // while "N3" then "N3" or "N4" drops the pick.
      held_ = name;
    } else if (numberAfter(held_->substr(0, 1), *held_) == number && *held_ != name) {
      made_.insert(*number);
      clip_[partName(*number)].gotoAndStop(matched);
      held_.reset();
    } else {
      held_.reset();  // and the tapped tile is not held either
    }
    return {.sound = Sound::Button, .answered = partsShow(clip_, std::vector(board_.pairs, matched))};
  }

 private:
  const PairMatch& board_;
  Clip& clip_;
  std::optional<std::string> held_;  // the name of the first pick
  std::set<int> made_;
};

}  // namespace

std::unique_ptr<PuzzleBoard> PairMatch::layOut(Clip& clip) const {
  for (int number = 1; number <= pairs; ++number) {
    if (Clip* tile = clip.child(partName(number))) tile->gotoAndStop(1);
  }
  return std::make_unique<PairMatchPlay>(*this, clip);
}

Parts PairMatch::parts() const {
  Parts parts{.touched = numberedParts(1, pairs)};
  for (int number = 1; number <= pairs; ++number) parts.touched.push_back(partner(number));
  return parts;
}

void PairMatch::check(KindCheck& check) const {
  // With no pairs the list of wanted frames would be empty, and that counts as shown, so any
  // comparison would succeed.
  check.require(pairs > 0, "has no pairs");
  for (int number = 1; number <= pairs; ++number) check.requireFaces(partName(number), matched);
}

}  // namespace level
