#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Where the stores' files live. Names are relative paths such as "level01/escape.json".
class Disk {
 public:
  // Where a broken file went, or else why it could not be moved.
  struct Aside {
    std::string keptAs = {};  // empty while it stays where it was
    std::string fault = {};
  };

  virtual ~Disk() = default;

  // Nothing if there is no such file. Throws FileError if there is one that cannot be read.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file as a whole or not at all, without making the caller wait.
  virtual void replace(const std::string& name, std::string text) = 0;
  // Returns once each replacement asked for so far has landed, or has failed and been reported.
  virtual void awaitReplaced() = 0;
  // Moves a broken file out of the way. One that cannot be moved is never written over: each replacement
  // of it tries the move again first.
  virtual Aside setAside(const std::string& name) = 0;
};

// For runs that need no lasting saves.
class MemoryDisk : public Disk {
 public:
  std::optional<std::string> read(const std::string& name) override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  void replace(const std::string& name, std::string text) override { files[name] = std::move(text); }
  void awaitReplaced() override {}
  Aside setAside(const std::string& name) override {
    files[name + ".broken"] = files[name];
    files.erase(name);
    return {.keptAs = name + ".broken"};
  }

  std::map<std::string, std::string> files;
};

}  // namespace platform
