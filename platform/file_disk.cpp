/*
 * Callers queue a text under the mutex and return; one background thread takes the queue, writes
 * each text to a draft, syncs it and renames it into place. Two counters, of writes asked for and
 * of writes tried, let a caller wait for what was asked before. Names whose broken file could not
 * be moved are remembered, and the thread tries that move again before it writes there. Reads go
 * straight to the folder, so they see a replacement only once it has landed.
 */
#include "platform/file_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "platform/regular_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// How long failed writes rest before the next try; a new request or a stop ends the pause early.
constexpr auto retryPause = std::chrono::seconds(1);
constexpr std::size_t largestStore = 8 << 20;  // a thousand times what a level keeps

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    // A throw from here skips the destructor, so a failed open is never closed.
    check(number_ >= 0);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }

  void write(std::string_view text) const {
    while (!text.empty()) {
      // The system may take only part of the text, so the rest is offered again, as is all of it
      // after a signal (EINTR).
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
  // Reads errno, so it must directly follow the system call that it judges.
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
  try {
    file.write(text);
    // The text must be on the disk before the rename, or a power cut could leave the real name on
    // a partial file.
    file.sync();
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    // A part written holds space that a full disk needs for the other stores.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  // Makes the rename itself outlast a power cut.
  folder.sync();
}

// Does not follow links, so a dangling one counts as present, as does a path that cannot be
// examined.
bool present(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

// The absolute path keeps the saves in place if the working directory changes. The thread is the
// last member, so it starts after the others are built and is joined before they go.
FileDisk::FileDisk(fs::path folder, Log& log)
    : folder_(fs::absolute(folder)),
      log_(log),
      writer_([this](const std::stop_token& stop) { work(stop); }) {}

std::optional<std::string> FileDisk::read(const std::string& name) {
  return readRegularFile(folder_ / name, largestStore, Links::Refuse);
}

void FileDisk::replace(const std::string& name, std::string text) {
  const std::scoped_lock lock(mutex_);
  // Only the newest write may be overtaken, or this text would land before what was saved in between.
  if (!waiting_.empty() && waiting_.back().name == name) waiting_.pop_back();
  waiting_.push_back({name, std::move(text)});
  // Overtaken writes count too: asking for a, b, b leaves two waiting but adds 3, and the thread
  // then sets tried_ to the full 3.
  ++asked_;
  wake_.notify_one();
}

void FileDisk::awaitReplaced() {
  std::unique_lock lock(mutex_);
  // The target is fixed on entry, so later requests do not prolong the wait.
  landed_.wait(lock, [this, wanted = asked_] { return tried_ >= wanted; });
}

Disk::Aside FileDisk::setAside(const std::string& name) {
  Aside aside = moveAside(name);
  if (!aside.fault.empty()) {
    const std::scoped_lock lock(mutex_);
    unmoved_.insert(name);
  }
  return aside;
}

Disk::Aside FileDisk::moveAside(const std::string& name) const {
  fs::path aside = folder_ / (name + ".broken");
  // A rename would replace an existing file, so a free name is sought first: x.broken, then
  // x.broken2, x.broken3.
  for (int number = 2; present(aside); ++number)
    aside = folder_ / (name + ".broken" + std::to_string(number));
  std::error_code failed;
  fs::rename(folder_ / name, aside, failed);
  if (failed) return {.fault = failed.message()};
  return {.keptAs = aside.string()};
}

void FileDisk::clearTheWay(const std::string& name) {
  {
    const std::scoped_lock lock(mutex_);
    if (!unmoved_.contains(name)) return;
  }
  // If the broken file has gone meanwhile, the empty result just clears the name below.
  const Aside aside = present(folder_ / name) ? moveAside(name) : Aside{};
  if (!aside.fault.empty())
    throw std::runtime_error("the file there cannot be read, nor set aside (" + aside.fault + ')');
  if (!aside.keptAs.empty())
    log_.warn("The save " + name + " that could not be read is kept as " + aside.keptAs);
  const std::scoped_lock lock(mutex_);
  unmoved_.erase(name);
}

void FileDisk::work(const std::stop_token& stop) {
  std::vector<Write> unwritten;
  for (bool last = false; !last;) {
    std::uint64_t taken = 0;
    {
      std::unique_lock lock(mutex_);
      const auto anyWaiting = [this] { return !waiting_.empty(); };
      if (unwritten.empty()) {
        wake_.wait(lock, stop, anyWaiting);
      } else {
        wake_.wait_for(lock, stop, retryPause, anyWaiting);
      }
      // Read before the queue is taken, so that after a stop all that is left still gets one
      // attempt.
      last = stop.stop_requested();
      for (Write& write : std::exchange(waiting_, {})) unwritten.push_back(std::move(write));
      // Taken under the same lock as the queue, so the count covers no write that is still
      // waiting.
      taken = asked_;
    }
    unwritten = attempt(std::move(unwritten));
    {
      const std::scoped_lock lock(mutex_);
      tried_ = taken;
    }
    landed_.notify_all();
  }
}

std::vector<FileDisk::Write> FileDisk::attempt(std::vector<Write> writes) {
  std::vector<Write> failed;
  for (Write& write : writes) {
    // A retry of the older text would later land over this newer one.
    std::erase_if(failed, [&](const Write& older) { return older.name == write.name; });
    const fs::path path = folder_ / write.name;
    std::string fault;
    try {
      clearTheWay(write.name);
      replaceAtomically(path, write.text);
      continue;
    } catch (const std::system_error& error) {
      if (error.code() == std::errc::not_a_directory) {
        reportLost(path);
        continue;
      }
      fault = error.code().message();
    } catch (const std::runtime_error& error) {
      fault = error.what();
    }
    // One warning covers a whole run of failures, whatever the file, until a pass leaves none.
    if (!std::exchange(failing_, true))
      log_.warn("Cannot save " + path.string() + ": " + fault + "; will keep trying");
    failed.push_back(std::move(write));
  }
  failing_ = !failed.empty();
  return failed;
}

// Trying again would not help, so this is said once, and the write is dropped.
void FileDisk::reportLost(const fs::path& file) {
  const fs::path folder = file.parent_path();
  fs::path blocker = folder;
  // Climbs to the nearest path that exists: with a plain file at level01, a save in level01/a is
  // blocked by level01.
  for (fs::path above = folder; above != above.parent_path(); above = above.parent_path()) {
    if (present(above)) {
      blocker = above;
      break;
    }
  }
  if (!lost_.insert(blocker).second) return;
  log_.warn("Cannot keep the saves in " + folder.string() + ": " + blocker.string() +
            " is not a folder, so nothing is saved there");
}

}  // namespace platform
