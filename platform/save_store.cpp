/*
 * Keeps named stores in memory and mirrors each in a JSON file. open reads a file the first time
 * its name is asked for, set and clear mark a store as changed, and commit writes the marked ones
 * out whole.
 */
#include "platform/save_store.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/regular_file.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Whatever a store cannot hold becomes null.
template <typename Value>
Value plainValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Integers become doubles too, the only number type that a store has.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  return {};
}

SaveStore::Value fromJson(const Json& json) {
  // An array inside an array becomes null, because plainValue has no case for it.
  if (!json.is_array()) return plainValue<SaveStore::Value>(json);
  SaveStore::List list;
  for (const Json& element : json) list.push_back(plainValue<SaveStore::Plain>(element));
  return list;
}

struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(bool value) const { return value; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(double number) const {
    // Whole numbers are written without a fraction: 3.0 goes out as 3, while 2.5 stays 2.5. The
    // bound keeps the cast within 64 bits.
    const bool whole = std::abs(number) < 1e15 && number == std::trunc(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  Json operator()(const SaveStore::List& list) const {
    Json array = Json::array();
    for (const SaveStore::Plain& element : list) array.push_back(std::visit(*this, element));
    return array;
  }
};

}  // namespace

void SaveStore::set(const std::string& key, Value value) {
  // JSON has no form for these numbers. Not-a-number also never equals itself, so it would count
  // as a change each time it was set.
  if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) value = {};
  const auto [entry, added] = values_.try_emplace(key);
  // A new key counts as a change even if its value is null.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_ = true;
}

void SaveStore::clear() {
  // Clearing an empty store changes nothing, but an earlier change that awaits its commit must
  // stay marked.
  changed_ = changed_ || !values_.empty();
  values_.clear();
}

SaveStore& SaveFolder::open(const std::string& name) {
  const std::string file = name + ".json";
  for (auto& [known, store] : stores_) {
    if (known == file) return store;
  }
  // A list never moves its elements, so the references handed out stay good while more stores are
  // opened.
  SaveStore& store = stores_.emplace_back(file, SaveStore{}).second;
  std::string fault;
  try {
    const std::optional<std::string> text = disk_.read(file);
    if (!text) return store;
    const Json json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object either, and so goes on
    // to be set aside.
    if (json.is_object()) {
      // Filled directly and not through set, so that loading does not mark the store as changed.
      for (const auto& [key, value] : json.items()) store.values_[key] = fromJson(value);
      return store;
    }
  } catch (const FileError& error) {
    fault = std::string(" (") + error.what() + ')';
  }
  const Disk::Aside aside = disk_.setAside(file);
  log_.warn("The save " + file + " cannot be read" + fault +
            (aside.fault.empty()
                 ? "; it is kept as " + aside.keptAs
                 : ", nor set aside (" + aside.fault + "); nothing is saved over it until it can be"));
  return store;
}

void SaveFolder::commit() {
  for (auto& [file, store] : stores_) {
    if (!std::exchange(store.changed_, false)) continue;
    Json json = Json::object();
    for (const auto& [key, value] : store.values_) json[key] = std::visit(ToJson{}, value);
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
    disk_.replace(file, json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
  }
}

void SaveFolder::awaitWritten() {
  disk_.awaitReplaced();
}

}  // namespace platform
