#include "platform/desktop/reaper.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace platform::desktop {
namespace {

// How often a child is looked at where the system cannot say when it ends.
constexpr int pollInterval = 1000;

// glibc 2.36 declares pidfd_open without C linkage, so it is called by its number.
int pidfdOpen(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

}  // namespace

Reaper::Reaper() : nudged_(eventfd(0, EFD_CLOEXEC)) {
  if (nudged_ < 0) throw std::system_error(errno, std::generic_category(), "cannot make an event");
  thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

Reaper::~Reaper() {
  thread_.request_stop();
  nudge();
  thread_.join();
  close(nudged_);
}

void Reaper::adopt(pid_t child) {
  {
    const std::scoped_lock lock(mutex_);
    adopted_.push_back(child);
  }
  nudge();
}

void Reaper::nudge() const {
  const std::uint64_t one = 1;
  // It fails only when the count is full, which wakes the thread all the same.
  [[maybe_unused]] const ssize_t given = write(nudged_, &one, sizeof one);
}

void Reaper::work(const std::stop_token& stop) {
  std::vector<Child> children;
  std::vector<pollfd> watched;
  while (!stop.stop_requested()) {
    {
      const std::scoped_lock lock(mutex_);
      for (const pid_t pid : adopted_) children.push_back({pid, pidfdOpen(pid)});
      adopted_.clear();
    }
    std::erase_if(children, [](const Child& child) {
      if (waitpid(child.pid, nullptr, WNOHANG) == 0) return false;
      if (child.ending >= 0) close(child.ending);
      return true;
    });

    watched.assign(1, {nudged_, POLLIN, 0});
    bool blind = false;
    for (const Child& child : children) {
      if (child.ending >= 0) watched.push_back({child.ending, POLLIN, 0});
      blind |= child.ending < 0;
    }
    poll(watched.data(), watched.size(), blind ? pollInterval : -1);
    if (watched[0].revents & POLLIN) {
      std::uint64_t nudges = 0;
      // An interrupted read leaves the event for the next poll.
      [[maybe_unused]] const ssize_t taken = read(nudged_, &nudges, sizeof nudges);
    }
  }
  for (const Child& child : children) {
    if (child.ending >= 0) close(child.ending);
  }
}

}  // namespace platform::desktop
