#include "platform/file_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr auto retryPause = std::chrono::seconds(1);

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    check(number_ >= 0);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }

  void write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = ::write(number_, text.data(), text.size());
      check(written >= 0 || errno == EINTR);
      if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  // Until it is closed. A file system without locks goes without.
  void lock() const { ::flock(number_, LOCK_EX); }
  // Some file systems cannot sync a folder, and say so with EINVAL.
  void sync() const { check(::fsync(number_) == 0 || errno == EINVAL); }

 private:
  static void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
  }

  int number_;
};

void replaceAtomically(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.lock();  // a second copy of the game would write into the same draft
  const fs::path draft = path.string() + ".new";
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  file.write(text);
  file.sync();
  fs::rename(draft, path);
  folder.sync();
}

}  // namespace

FileDisk::FileDisk(fs::path folder, Log& log)
    : folder_(fs::absolute(folder)),
      log_(log),
      writer_([this](const std::stop_token& stop) { work(stop); }) {}

std::optional<std::string> FileDisk::read(const std::string& name) {
  std::error_code ignored;
  if (!fs::exists(folder_ / name, ignored)) return std::nullopt;
  std::ostringstream text;
  if (fs::is_regular_file(folder_ / name, ignored))
    text << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
  return std::move(text).str();
}

void FileDisk::replace(const std::string& name, std::string text) {
  const std::scoped_lock lock(mutex_);
  // Only the newest write may be overtaken, or this text would land before what was saved in between.
  if (!waiting_.empty() && waiting_.back().name == name) waiting_.pop_back();
  waiting_.push_back({name, std::move(text)});
  wake_.notify_one();
}

std::string FileDisk::setAside(const std::string& name) {
  std::error_code failed;
  fs::path aside = folder_ / (name + ".broken");
  for (int number = 2; fs::exists(aside, failed); ++number)
    aside = folder_ / (name + ".broken" + std::to_string(number));
  fs::rename(folder_ / name, aside, failed);
  return (failed ? folder_ / name : aside).string();
}

void FileDisk::work(const std::stop_token& stop) {
  std::vector<Write> unwritten;
  for (bool last = false; !last;) {
    {
      std::unique_lock lock(mutex_);
      const auto anyWaiting = [this] { return !waiting_.empty(); };
      if (unwritten.empty()) {
        wake_.wait(lock, stop, anyWaiting);
      } else {
        wake_.wait_for(lock, stop, retryPause, anyWaiting);
      }
      last = stop.stop_requested();
      for (Write& write : std::exchange(waiting_, {})) unwritten.push_back(std::move(write));
    }
    unwritten = attempt(std::move(unwritten));
  }
}

std::vector<FileDisk::Write> FileDisk::attempt(std::vector<Write> writes) {
  std::vector<Write> failed;
  for (Write& write : writes) {
    std::erase_if(failed, [&](const Write& older) { return older.name == write.name; });
    try {
      replaceAtomically(folder_ / write.name, write.text);
    } catch (const std::system_error& error) {
      if (!std::exchange(failing_, true)) {
        log_.warn("Cannot save " + (folder_ / write.name).string() + ": " + error.code().message() +
                  "; will keep trying");
      }
      failed.push_back(std::move(write));
    }
  }
  failing_ = !failed.empty();
  return failed;
}

}  // namespace platform
