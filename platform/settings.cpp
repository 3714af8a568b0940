/*
 * Holds settings by dotted name, each either a text or a truth value. The defaults decide which
 * names exist and of which type each is; overrideFrom and set can only change values within that.
 * Files pass through read, which parses and flattens them before any setting is touched.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/printable.h"
#include "platform/regular_file.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, Settings::Value>;

constexpr std::size_t largestFile = 1 << 20;  // the game's own is a few kilobytes
constexpr std::size_t longestText = 4096;     // an address, an identifier or a page

void flatten(const Json& group, const std::string& prefix, Values& values) {
  // Each level adds at least a dot to the prefix, so this length limit also bounds the depth of
  // the recursion.
  if (!group.is_object() || prefix.size() > 200) throw SettingsError("expected a group of named settings");
  for (const auto& [key, value] : group.items()) {
    const std::string name = prefix + key;
    if (value.is_boolean()) {
      values[name] = value.get<bool>();
    } else if (value.is_string()) {
      if (value.get_ref<const std::string&>().size() > longestText)
        throw SettingsError(quotedName(name) + " is longer than " + std::to_string(longestText) + " bytes");
      values[name] = value.get<std::string>();
    } else if (value.is_object()) {
      // The group {"push": {"enabled": true}} becomes the one name "push.enabled".
      flatten(value, name + '.', values);
    } else {
      throw SettingsError(quotedName(name) + " must be a text, true or false");
    }
  }
}

// Hands the file's settings to `take`, and puts the file's name before any complaint.
void read(const std::filesystem::path& file, const auto& take) {
  try {
    const std::optional<std::string> text = readRegularFile(file, largestFile, Links::Follow);
    if (!text) throw SettingsError("there is no such file");
    Values values;
    // Parsing may throw here, and the handler below turns that into a SettingsError like the
    // others.
    flatten(Json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true), "", values);
    // Called inside the try, so that a complaint from set also gets the file's name.
    take(values);
  } catch (const std::exception& error) {
    // The name and the complaint may hold whatever the file does.
    throw SettingsError(printable(file.string() + ": " + error.what()));
  }
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaults) {
  read(defaults, [this](const Values& values) { values_ = values; });
}

void Settings::overrideFrom(const std::filesystem::path& file) {
  read(file, [this](const Values& values) {
    // Names come in sorted order, and the first that set refuses ends the loop.
    for (const auto& [name, value] : values) set(name, value);
  });
}

void Settings::set(const std::string& name, Value value) {
  const auto known = values_.find(name);
  if (known == values_.end()) throw SettingsError("there is no setting " + quotedName(name));
  // The index tells which type a variant holds. A mismatch with a truth value given means that a
  // text was wanted, and the other way round.
  if (known->second.index() != value.index()) {
    throw SettingsError(quotedName(name) + " must be " +
                        (std::holds_alternative<bool>(value) ? "a text" : "true or false"));
  }
  known->second = std::move(value);
}

std::string Settings::text(const std::string& name) const {
  const auto known = values_.find(name);
  const std::string* text = known == values_.end() ? nullptr : std::get_if<std::string>(&known->second);
  // An unknown name and a setting that is true or false both give an empty text, with no error.
  return text ? *text : std::string();
}

bool Settings::enabled(const std::string& name) const {
  const auto known = values_.find(name);
  // Only the truth value counts; the text "true" does not switch a setting on.
  return known != values_.end() && known->second == Value(true);
}

}  // namespace platform
