#include "platform/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, Settings::Value>;

void flatten(const Json& group, const std::string& prefix, Values& values) {
  if (!group.is_object() || prefix.size() > 200) throw SettingsError("expected a group of named settings");
  for (const auto& [key, value] : group.items()) {
    const std::string name = prefix + key;
    if (value.is_boolean()) {
      values[name] = value.get<bool>();
    } else if (value.is_string()) {
      values[name] = value.get<std::string>();
    } else if (value.is_object()) {
      flatten(value, name + '.', values);
    } else {
      throw SettingsError('"' + name + "\" must be a text, true or false");
    }
  }
}

// Hands the file's settings to `take`, and puts the file's name before any complaint.
void read(const std::filesystem::path& file, const auto& take) {
  try {
    std::ifstream stream(file);
    if (!stream) throw SettingsError("cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    Values values;
    flatten(Json::parse(text.str(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true), "",
            values);
    take(values);
  } catch (const std::exception& error) {
    throw SettingsError(file.string() + ": " + error.what());
  }
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaults) {
  read(defaults, [this](const Values& values) { values_ = values; });
}

void Settings::overrideFrom(const std::filesystem::path& file) {
  read(file, [this](const Values& values) {
    for (const auto& [name, value] : values) set(name, value);
  });
}

void Settings::set(const std::string& name, Value value) {
  const auto known = values_.find(name);
  if (known == values_.end()) throw SettingsError("there is no setting \"" + name + '"');
  if (known->second.index() != value.index()) {
    throw SettingsError('"' + name + "\" must be " +
                        (std::holds_alternative<bool>(value) ? "a text" : "true or false"));
  }
  known->second = std::move(value);
}

std::string Settings::text(const std::string& name) const {
  const auto known = values_.find(name);
  const std::string* text = known == values_.end() ? nullptr : std::get_if<std::string>(&known->second);
  return text ? *text : std::string();
}

bool Settings::enabled(const std::string& name) const {
  const auto known = values_.find(name);
  return known != values_.end() && known->second == Value(true);
}

}  // namespace platform
