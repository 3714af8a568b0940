#pragma once

#include <sys/types.h>

#include <mutex>
#include <thread>
#include <vector>

namespace platform::desktop {

// Reaps child processes on a thread of its own, each as soon as it ends, so that none lingers as a zombie and
// no caller waits. Those that are still running at destruction are left to run; once the game has gone, the
// system reaps them.
class Reaper {
 public:
  Reaper();
  Reaper(const Reaper&) = delete;
  Reaper& operator=(const Reaper&) = delete;
  ~Reaper();

  void adopt(pid_t child);

 private:
  struct Child {
    pid_t pid;
    int ending;  // a descriptor that becomes readable when it ends, or -1 where the system has none
  };

  void work(const std::stop_token& stop);
  void nudge() const;

  int nudged_;  // an event that wakes the thread
  std::mutex mutex_;
  std::vector<pid_t> adopted_;  // not yet watched
  std::jthread thread_;
};

}  // namespace platform::desktop
