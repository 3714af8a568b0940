#include "tools/playtest/auditor.h"

#include <algorithm>
#include <set>

#include "level/names.h"
#include "level/play_screen.h"
#include "tools/playtest/finger.h"

namespace playtest {

void Auditor::audit(level::GameClip& game) {
  auditProgress(game);
  if (!game.view()) return;
  for (const level::Item& item : definition_.items) auditItem(game, item);
  game.clip().forEach([&](const platform::Clip& clip) {
    const std::optional<int> pickup = level::pickupNumber(clip.name());
    if (pickup && clip.shown() && game.data()[level::taken(*pickup)])
      throw Failure(clip.name() + " shows although it is taken");
  });
}

void Auditor::auditProgress(level::GameClip& game) {
  for (const std::string& flag : lasting_) {
    if (!game.data()[{flag}]) throw Failure(flag + " was lost");
  }
  // Until the first pickup there is no game to continue; a drawer may be closed again; and a mark lasts
  // only while its view is open.
  if (!game.data().saved()) return;
  for (const level::FlagRange& range : definition_.flags) {
    for (const level::Flag& flag : range.flags) {
      if (game.data()[flag] && !flag.name.starts_with("open") && flag != marked(game))
        lasting_.insert(flag.name);
    }
  }
}

std::optional<level::Flag> Auditor::marked(level::GameClip& game) {
  return game.playScreen() ? game.playScreen()->marked() : std::nullopt;
}

// The flags alone say how many of an item the player must hold. Items whose uses set one flag, as two
// handles that both fit one lever, are not told apart by it: they are counted together.
void Auditor::auditItem(level::GameClip& game, const level::Item& item) const {
  const level::Data& data = game.data();
  std::vector<int> group = {item.id};
  for (const level::Rule& rule : definition_.rules) {
    for (const level::Rule& other : definition_.rules) {
      if (rule.item == item.id && other.sets == rule.sets && std::ranges::count(group, other.item) == 0)
        group.push_back(other.item);
    }
  }
  int due = 0;
  int held = 0;
  for (const level::Item& member : definition_.items) {
    if (std::ranges::count(group, member.id) == 0) continue;
    due += data[level::taken(member.id)];
    for (int pickup = member.morePickups.first; pickup <= member.morePickups.last; ++pickup)
      due += data[level::taken(pickup)];
    held += game.inventory().count(member.id);
  }
  std::set<std::string> used;
  for (const level::Rule& rule : definition_.rules) {
    // The piece that opened its view lies there, and is still held.
    if (std::ranges::count(group, rule.item) == 0 || !data[rule.sets] || rule.sets == marked(game)) continue;
    if (group.size() > 1 && !used.insert(rule.sets.name).second) continue;
    if (rule.consumes == level::Rule::Consumes::One) due -= 1;
    if (rule.consumes == level::Rule::Consumes::Stack) due -= rule.count.value_or(due);
  }
  for (const level::PlacedClip& clip : definition_.clips) {
    for (const level::Kind& kind : clip.kinds) {
      const auto* puzzle = std::get_if<level::Puzzle>(&kind);
      if (puzzle && data[puzzle->sets] && std::ranges::count(puzzle->removes, item.id) > 0) due = 0;
    }
  }
  const bool spent = held == 0 && !item.spentBy.empty() && data.all(item.spentBy);
  if (held != due && !spent) {
    throw Failure("the player holds " + std::to_string(held) + " of item " + std::to_string(item.id) +
                  (group.size() > 1 ? " and those that share its uses" : "") + ", not " +
                  std::to_string(due));
  }
}

}  // namespace playtest
