#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/disk.h"
#include "platform/log.h"

namespace platform {

// Files in a folder, written in order on a thread of its own. A write that fails leaves the old file, is
// reported once, and is tried again until it succeeds. Destruction waits for one last try.
class FileDisk : public Disk {
 public:
  FileDisk(std::filesystem::path folder, Log& log);

  std::optional<std::string> read(const std::string& name) override;
  void replace(const std::string& name, std::string text) override;
  std::string setAside(const std::string& name) override;

 private:
  struct Write {
    std::string name;
    std::string text;
  };

  void work(const std::stop_token& stop);
  // Returns the newest write of each file that could not be written.
  std::vector<Write> attempt(std::vector<Write> writes);

  std::filesystem::path folder_;
  Log& log_;
  bool failing_ = false;  // the writer's own
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<Write> waiting_;
  std::jthread writer_;
};

}  // namespace platform
