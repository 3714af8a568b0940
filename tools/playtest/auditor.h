#pragma once

#include <set>
#include <string>

#include "level/game_clip.h"

namespace playtest {

// Watches one game of a level, across restarts, for what must never happen.
class Auditor {
 public:
  explicit Auditor(const level::Definition& definition) : definition_(definition) {}

  // Throws Failure if an item has been lost or doubled, or saved progress has gone.
  void audit(level::GameClip& game);
  // How many steps have been taken that cannot be undone.
  std::size_t progress() const { return lasting_.size(); }

 private:
  void auditProgress(level::GameClip& game);
  void auditItem(level::GameClip& game, const level::Item& item) const;
  static std::optional<level::Flag> marked(level::GameClip& game);

  const level::Definition& definition_;
  std::set<std::string> lasting_;
};

}  // namespace playtest
