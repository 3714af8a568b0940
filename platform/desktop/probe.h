#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/clock.h"

namespace platform::desktop {

// Asks for a web address again and again on a thread of its own, and meanwhile listens for changes to the
// machine's network interfaces. Destruction does not wait for an answer.
class Probe {
 public:
  // `wake` is called on that thread when there is news.
  Probe(std::string address, Callback wake);

  // Nothing before the first answer.
  std::optional<bool> reachable() const { return reachable_; }
  // Whether an interface has changed since the last call.
  bool takeChange() { return changed_.exchange(false); }

 private:
  void work(const std::stop_token& stop);

  std::string address_;
  Callback wake_;
  std::atomic<std::optional<bool>> reachable_;
  std::atomic<bool> changed_ = false;
  std::jthread thread_;
};

}  // namespace platform::desktop
