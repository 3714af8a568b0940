/*
 * Expands the form that levels share into the plain lists of a Definition. The flag families, the
 * numbered views and the puzzles' starting values are each built as a list, and
 * ClipTemplate88::definition then puts those lists ahead of the level's own.
 */
#include "level/drag_form.h"

#include <iterator>

namespace level {

std::vector<FlagRange> DataTemplate::flags() const {
  return {{solved, 1, 25}, {taken, 1, 65}, {hit, 1, hits}, {clue, 1, 25}, {opened, 1, opens}};
}

Shared<std::vector<int>> PuzzleState::list(int number) {
  return {number == 0 ? "parr" : "parr" + std::to_string(number), {}};
}

std::vector<SharedStart> PuzzleState::starts() const {
  std::vector<SharedStart> starts{Shared<int>{counter().name, pcout}, Shared<bool>{flag().name, inVar},
                                  Shared<std::vector<int>>{list(0).name, parr}};
  // The bare "parr" is list 0, so element 0 of numbered becomes "parr1".
  for (std::size_t index = 0; index < numbered.size(); ++index)
    starts.emplace_back(Shared<std::vector<int>>{list(static_cast<int>(index) + 1).name, numbered[index]});
  return starts;
}

std::vector<View> ClipTemplate88::views() const {
  std::vector<View> views;
  const auto add = [&](std::string label, std::string back) {
    const auto shows = sets.find(label);
    views.push_back(
        {.label = label, .back = std::move(back), .sets = shows == sets.end() ? Flags{} : shows->second});
  };
  for (int scene = 1; scene <= scenes; ++scene) add("main" + std::to_string(scene), "");
  // With backs {1, 1, 3}, "zoom1" and "zoom2" lead back to "main1" and "zoom3" to "main3".
  for (std::size_t closeUp = 0; closeUp < backs.size(); ++closeUp)
    add("zoom" + std::to_string(closeUp + 1), "main" + std::to_string(backs[closeUp]));
  for (int view = 1; view <= inspectViews; ++view) add("iner" + std::to_string(view), "");
  return views;
}

Definition ClipTemplate88::definition(Definition level) const {
  level.itemUse = ItemUse::Drag;
  level.pickupSave = PickupSave::EarlyPickupFlag;
  std::vector<FlagRange> flags = data.flags();
  std::ranges::move(level.flags, std::back_inserter(flags));
  level.flags = std::move(flags);
  // The form's views come first and Definition::view takes the first match, so a level's view that
  // repeats one of the form's labels is not found by that lookup.
  std::vector<View> all = views();
  std::ranges::move(level.views, std::back_inserter(all));
  level.views = std::move(all);
  std::vector<SharedStart> shared = puzzles.starts();
  std::ranges::move(level.shared, std::back_inserter(shared));
  level.shared = std::move(shared);
  return level;
}

}  // namespace level
