#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/art_library.h"
#include "tools/playtest/temporary_folder.h"

namespace platform {

// A temporary folder for a test's files.
class Scratch : public playtest::TemporaryFolder {
 public:
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name) << text;
    return path() / name;
  }

  std::string read(const std::string& name) const { return textOf(path() / name); }

  static std::string textOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
};

// Art that a test writes on the spot.
class ScratchArt {
 public:
  void write(const std::string& name, const std::string& content) const {
    folder_.write(name, "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
  }

  DrawingPtr draw(const std::string& content) {
    const std::string name = std::to_string(++drawn_) + ".svg";
    write(name, content);
    return library.load(name);
  }

 private:
  Scratch folder_;
  int drawn_ = 0;

 public:
  ArtLibrary library{folder_.path()};
};

// Unlike permissions, a limit on file sizes also binds root.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 4) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{room, usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

// A folder in which nothing can be made, moved or removed while this lasts. Root, whom permissions do not
// bind, is held by the flag that makes it immutable, where the file system has one.
class FrozenFolder {
 public:
  explicit FrozenFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::permissions(folder_,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    setImmutable(true);
  }
  FrozenFolder(const FrozenFolder&) = delete;
  FrozenFolder& operator=(const FrozenFolder&) = delete;
  ~FrozenFolder() { thaw(); }

  // Whether it really is frozen: some file systems have no such flag.
  bool holds() const {
    const std::filesystem::path probe = folder_ / "probe";
    const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made < 0) return true;
    ::close(made);
    ::unlink(probe.c_str());
    return false;
  }
  void thaw() {
    setImmutable(false);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }

 private:
  void setImmutable(bool immutable) const {
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
    }
    if (folder >= 0) ::close(folder);
  }

  std::filesystem::path folder_;
};

// Waits for what another thread or process does.
inline bool eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace platform
