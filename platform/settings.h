#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

// One line that names the file and what is wrong with it.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Addresses, identifiers and switches, by dotted names such as "links.makerSite". settings.json lists them.
class Settings {
 public:
  using Value = std::variant<bool, std::string>;

  // These three throw SettingsError. An override may name only settings that exist, and keeps their types.
  explicit Settings(const std::filesystem::path& defaults);
  void overrideFrom(const std::filesystem::path& file);
  void set(const std::string& name, Value value);

  // Empty or false where there is no such setting.
  std::string text(const std::string& name) const;
  bool enabled(const std::string& name) const;

 private:
  std::map<std::string, Value> values_;
};

}  // namespace platform
