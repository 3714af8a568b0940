#pragma once

#include <filesystem>
#include <optional>

#include "platform/device.h"

namespace platform::desktop {

// Hands addresses to the user's browser. The game's own pages are the HTML files in `home`/walkthroughs.
class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(std::filesystem::path home) : home_(std::move(home)) {}

  bool canOpen(const std::string& address) const override { return resolve(address).has_value(); }
  void open(const std::string& address) override;
  // What the browser would be given.
  std::optional<std::string> resolve(const std::string& address) const;

 private:
  std::filesystem::path home_;
};

}  // namespace platform::desktop
