/*
 * Gives the boards their common handling of numbered parts: reading a number from a name,
 * comparing or setting frames, and checking an answer. Frame lists count from 0 and parts from 1,
 * so element k - 1 belongs to part k.
 */
#include "level/kinds/puzzle/board.h"

#include <algorithm>
#include <numeric>

#include "level/kind_check.h"
#include "level/names.h"

namespace level {

using platform::Clip;

std::optional<int> partNumber(const Clip& part, int first, std::ptrdiff_t last) {
  const std::optional<int> number = numberAfter("N", part.name());
  return number && *number >= first && *number <= last ? number : std::nullopt;
}

// A part that the art lacks counts as a wrong answer, while an empty list counts as shown.
bool partsShow(const Clip& clip, const std::vector<int>& frames) {
  for (int number = 1; number <= std::ssize(frames); ++number) {
    const Clip* part = clip.child(partName(number));
    if (!part || part->frame() != frames[number - 1]) return false;
  }
  return true;
}

void showParts(Clip& clip, const std::vector<int>& frames) {
  for (int number = 1; number <= std::ssize(frames); ++number) {
    if (Clip* part = clip.child(partName(number))) part->gotoAndStop(frames[number - 1]);
  }
}

std::vector<std::string> numberedParts(int first, std::ptrdiff_t last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(partName(number));
  return names;
}

// Sorting a copy and comparing it with 1 to `tiles` catches gaps, repeats and a wrong length at
// once: for three tiles {2, 3, 1} passes and {1, 1, 3} does not.
void requireArrangement(KindCheck& check, const std::vector<int>& targets, int tiles) {
  std::vector<int> sorted = targets;
  std::ranges::sort(sorted);
  std::vector<int> each(tiles);
  std::iota(each.begin(), each.end(), 1);
  check.require(sorted == each, "has an answer that is not an arrangement of its tiles");
  for (int number = 1; number <= tiles; ++number) check.requireFaces(partName(number), tiles);
}

}  // namespace level
