#include "tools/playtest/auditor.h"

#include <algorithm>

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

// The flags alone say how many of an item the player must hold.
void Auditor::auditItem(level::GameClip& game, const level::Item& item) const {
  const level::Data& data = game.data();
  int due = data[level::taken(item.id)];
  for (int pickup = item.morePickups.first; pickup <= item.morePickups.last; ++pickup)
    due += data[level::taken(pickup)];
  for (const level::Rule& rule : definition_.rules) {
    // The piece that opened its view lies there, and is still held.
    if (rule.item != item.id || !data[rule.sets] || rule.sets == marked(game)) continue;
    if (rule.consumes == level::Rule::Consumes::One) due -= 1;
    if (rule.consumes == level::Rule::Consumes::Stack) due -= rule.count.value_or(due);
  }
  for (const level::PlacedClip& clip : definition_.clips) {
    for (const level::Kind& kind : clip.kinds) {
      const auto* puzzle = std::get_if<level::Puzzle>(&kind);
      if (puzzle && data[puzzle->sets] && std::ranges::count(puzzle->removes, item.id) > 0) due = 0;
    }
  }
  const int held = game.inventory().count(item.id);
  const bool spent = held == 0 && !item.spentBy.empty() && data.all(item.spentBy);
  if (held != due && !spent) {
    throw Failure("the player holds " + std::to_string(held) + " of item " + std::to_string(item.id) +
                  ", not " + std::to_string(due));
  }
}

}  // namespace playtest
