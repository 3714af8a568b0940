/*
 * Chains the stages of a clip's kinds into one list and matches an item's flag against a stage's
 * rule.
 */
#include "level/stages.h"

#include <algorithm>

namespace level {

bool ClipStage::waitsFor(const Flag& flag) const {
  const auto* rule = std::get_if<trigger::ItemRule>(&trigger);
  return rule && std::ranges::find(rule->uses, flag) != rule->uses.end();
}

Stages stagesOf(const PlacedClip& clip) {
  Stages stages;
  for (std::size_t index = 0; index < clip.kinds.size(); ++index) {
    const Spelling spelling{.isLast = index + 1 == clip.kinds.size()};
    for (ClipStage& stage :
         std::visit([&](const auto& kind) { return kind.stages(spelling); }, clip.kinds[index])) {
      // Stages that end on 2 and 3 rest on 1 and 2; one that stays ends where it rests.
      stage.rest = stages.empty() ? 1 : stages.back().last;
      if (stage.stays) stage.last = stage.rest;
      stage.kind = index;
      stages.push_back(std::move(stage));
    }
  }
  return stages;
}

}  // namespace level
