#pragma once

#include <array>
#include <limits>

#include "platform/save_store.h"

namespace shell {

inline constexpr int levelCount = 23;

// All that outlives a level. A stored field's key is its name, letter for letter.
class State {
 public:
  // One flag for each level from 1 to 30, stored as its name, an underscore and the number.
  using LevelFlags = std::array<bool, 31>;
  // Equals no day of the month.
  static constexpr double never = std::numeric_limits<double>::quiet_NaN();

  // A key that is absent or unusable leaves its field at the default.
  State(platform::SaveStore& store, int dayOfMonth);

  // Saves the balance. The runtime commits after each handler, so it reaches the disk together with
  // whatever storeobject1 saved in the same one.
  void storeobject();
  // Saves the flags and the days.
  void storeobject1();

  // ---- Stored
  double coinPoint = 1000;
  double mycoinvar = 0;  // 1 once a level has been opened with coins
  double Index = 1;      // only carried along
  LevelFlags levelopen{false, true};
  LevelFlags Walkthrough{};           // bought
  LevelFlags levelCompletedPoints{};  // the reward was paid
  bool alllevelCompleted = false;
  double giftDay = 1;  // of the last spin
  // The day on which each share tile was last claimed, and whether that was today.
  double lastFbShare = never;
  double lastFbInvite = never;
  double lastTwShare = never;
  double lastcommanShare = never;
  bool isFacebookAvaiable = true;
  bool isFacebookAvaiable1 = false;
  bool isTwitterAvaiable = false;
  bool commanShare = false;

  // ---- For this run only
  const int today;       // the day of the month at the start
  int lev = 1;           // the level last tapped on the strip
  bool muteVar = false;  // the music is switched off
  bool advar = false;    // advertisements are held

 private:
  // Each calls `visit` with the key and the field of everything in its group.
  void visitBalance(const auto& visit);
  void visitFlags(const auto& visit);

  platform::SaveStore& store_;
};

}  // namespace shell
