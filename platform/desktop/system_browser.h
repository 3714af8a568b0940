#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/reaper.h"
#include "platform/device.h"
#include "platform/log.h"

namespace platform::desktop {

// Hands addresses to the user's browser. The game's own pages are the HTML files in `home`/walkthroughs.
// Each opener is reaped as it ends, and none is waited for.
class SystemBrowser : public Browser {
 public:
  SystemBrowser(std::filesystem::path home, Log& log) : home_(std::move(home)), log_(log) {}

  bool canOpen(const std::string& address) const override { return resolve(address).has_value(); }
  void open(const std::string& address) override;
  // What the browser would be given.
  std::optional<std::string> resolve(const std::string& address) const;

 private:
  std::filesystem::path home_;
  Log& log_;
  Reaper openers_;
};

}  // namespace platform::desktop
