#pragma once

#include <list>
#include <memory>

#include "platform/desktop/fetch.h"
#include "platform/desktop/probe.h"
#include "platform/device.h"

namespace platform::desktop {

// Carries what the probes find over to the game's thread.
class CurlNetwork : public Network {
 public:
  // `wake` is called, on any thread, when the two calls below have something to tell.
  explicit CurlNetwork(Callback wake) : wake_(std::move(wake)) {}

  void monitor(const Owner& owner, const std::string& address, std::function<void(bool)> report) override;
  void fetch(const Owner& owner, const std::string& address, const FetchLimits& limits,
             Fetched done) override;

  // Whether the machine's interfaces have changed. They are watched only while an address is.
  bool takeChange();
  // Also hands over the downloads that have finished, and ends those whose owners have.
  void deliverReports();

 private:
  struct Monitor {
    Owner::Token owner;
    std::function<void(bool)> report;
    std::unique_ptr<Probe> probe;  // none for the empty address
    std::optional<bool> reported = {};
  };

  struct Download {
    Owner::Token owner;
    Fetched done;
    std::unique_ptr<Fetch> fetch;
  };

  void deliverDownloads();

  Callback wake_;
  std::list<Monitor> monitors_;  // a list, since a report may start another
  std::list<Download> downloads_;
};

}  // namespace platform::desktop
