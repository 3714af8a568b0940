#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/disk.h"
#include "platform/log.h"

namespace platform {

// Files in a folder, written in order on a thread of its own. A write that fails leaves the old file, is
// reported once, and is tried again until it succeeds, unless a file stands where its folder must: that is
// reported once, and the write dropped. Destruction waits for one last try.
class FileDisk : public Disk {
 public:
  FileDisk(std::filesystem::path folder, Log& log);

  std::optional<std::string> read(const std::string& name) override;
  void replace(const std::string& name, std::string text) override;
  void awaitReplaced() override;
  Aside setAside(const std::string& name) override;

 private:
  struct Write {
    std::string name;
    std::string text;
  };

  void work(const std::stop_token& stop);
  // Returns the newest write of each file that could not be written.
  std::vector<Write> attempt(std::vector<Write> writes);
  Aside moveAside(const std::string& name) const;
  // Throws if the broken file in the way still cannot be moved.
  void clearTheWay(const std::string& name);
  void reportLost(const std::filesystem::path& file);

  std::filesystem::path folder_;
  Log& log_;
  bool failing_ = false;                  // the writer's own
  std::set<std::filesystem::path> lost_;  // the writer's own: what stands where a folder must
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable landed_;
  std::vector<Write> waiting_;
  std::set<std::string> unmoved_;  // broken files that could not be set aside yet
  std::uint64_t asked_ = 0;        // writes counted as they are asked for
  std::uint64_t tried_ = 0;        // and as they are done with, whether or not they landed
  std::jthread writer_;
};

}  // namespace platform
