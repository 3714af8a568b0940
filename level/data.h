#pragma once

#include <map>
#include <string>

#include "level/definition.h"
#include "platform/save_store.h"

namespace level {

// The state of the room, written through to the level's store as it changes.
class Data {
 public:
  Data(const Definition& definition, platform::SaveStore& sharedobj);

  // A flag that the level does not declare is never set.
  bool operator[](const Flag& flag) const;
  bool all(const Flags& flags) const;
  // Whether the flags of a family are set from `first` to `last`; false for an empty range.
  bool checkvariables(int first, int last, const std::string& family) const;
  void set(const Flag& flag, bool value = true);
  // Only in memory: the store keeps what it had.
  void mark(const Flag& flag, bool value);

  // A stored whole number that the level declares; 0 until it is set.
  int number(const std::string& name) const;
  void setNumber(const std::string& name, int value);

  // The scene or close-up to resume at.
  const std::string& currentlabel() const { return currentlabel_; }
  void setCurrentlabel(const std::string& label);

  // Whether the store holds a game to continue, which it does from the first pickup on.
  bool saved() const;
  void markSaved();

  // Back to the start of a game, leaving the store alone.
  void resets();
  // Loads the store's game. What is absent or impossible takes its default.
  void sharedfun();
  // Back to the start of a game, with an empty store.
  void wipe();

  // The level's input switch: a boolean, not a counter.
  void enablefalse() { stageIns->takesInput = false; }
  void enabletrue() { stageIns->takesInput = true; }
  platform::Clip* stageIns = nullptr;  // the game clip

 private:
  const Definition& definition_;
  platform::SaveStore& sharedobj_;
  std::map<std::string, bool> flags_;
  std::map<std::string, int> numbers_;
  std::string currentlabel_;
};

}  // namespace level
