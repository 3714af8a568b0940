#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/device.h"

namespace platform::desktop {

// One download on a thread of its own, within its limits. Destruction stops it without waiting for the
// network: the transfer is woken and gives up at once.
class Fetch {
 public:
  // `wake` is called on that thread once it has finished.
  Fetch(std::string address, FetchLimits limits, Callback wake);

  bool finished() const { return finished_; }
  // The body, once finished; nothing where it failed. Only once.
  std::optional<std::string> take();

 private:
  void work(const std::stop_token& stop);

  const std::string address_;
  const FetchLimits limits_;
  Callback wake_;
  std::optional<std::string> body_;  // written by the thread before `finished_`
  std::atomic<bool> finished_ = false;
  std::jthread thread_;
};

}  // namespace platform::desktop
