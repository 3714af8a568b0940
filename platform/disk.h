#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Where the stores' files live. Names are relative paths such as "level01/escape.json".
class Disk {
 public:
  virtual ~Disk() = default;

  // Nothing if there is no such file.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file as a whole or not at all, without making the caller wait.
  virtual void replace(const std::string& name, std::string text) = 0;
  // Moves a file out of the way, and returns what it is now called.
  virtual std::string setAside(const std::string& name) = 0;
};

// For runs that need no lasting saves.
class MemoryDisk : public Disk {
 public:
  std::optional<std::string> read(const std::string& name) override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  void replace(const std::string& name, std::string text) override { files[name] = std::move(text); }
  std::string setAside(const std::string& name) override {
    files[name + ".broken"] = files[name];
    files.erase(name);
    return name + ".broken";
  }

  std::map<std::string, std::string> files;
};

}  // namespace platform
