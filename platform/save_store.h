#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/disk.h"
#include "platform/log.h"

namespace platform {

// A named set of keys and values. Writes gather in memory until the folder commits them.
class SaveStore {
 public:
  using Plain = std::variant<std::monostate, bool, double, std::string>;
  using List = std::vector<Plain>;
  // Not-a-number is stored as null, and null reads as absent.
  using Value = std::variant<std::monostate, bool, double, std::string, List>;

  // Nothing if the key is absent or holds another type.
  template <typename Type>
  std::optional<Type> get(const std::string& key) const {
    const auto entry = values_.find(key);
    const Type* value = entry == values_.end() ? nullptr : std::get_if<Type>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
  }
  void set(const std::string& key, Value value);
  void clear();
  bool empty() const { return values_.empty(); }

 private:
  friend class SaveFolder;

  std::map<std::string, Value> values_;
  bool changed_ = false;
};

// All stores, each one flat JSON object in a file of its own.
class SaveFolder {
 public:
  SaveFolder(Disk& disk, Log& log) : disk_(disk), log_(log) {}

  // By a name such as "room1" or "level01/escape". A file that does not parse is set aside.
  SaveStore& open(const std::string& name);
  // Called between handlers, never inside one, so that what belongs together is saved together. Stores
  // are written in the order they were opened: the shell's reward lands before the level's wipe.
  void commit();
  // Returns once what was committed has landed on the disk, or has failed and been reported. What a frame
  // shows waits for this, so that a kill loses nothing that was shown.
  void awaitWritten();

 private:
  Disk& disk_;
  Log& log_;
  std::list<std::pair<std::string, SaveStore>> stores_;
};

}  // namespace platform
