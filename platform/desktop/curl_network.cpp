#include "platform/desktop/curl_network.h"

#include <utility>

namespace platform::desktop {

void CurlNetwork::monitor(const Owner& owner, const std::string& address, std::function<void(bool)> report) {
  monitors_.push_back({owner.token(), std::move(report),
                       address.empty() ? nullptr : std::make_unique<Probe>(address, wake_)});
  wake_();
}

bool CurlNetwork::takeChange() {
  bool changed = false;
  for (const Monitor& monitor : monitors_) changed |= monitor.probe && monitor.probe->takeChange();
  return changed;
}

void CurlNetwork::deliverReports() {
  for (Monitor& monitor : monitors_) {
    const std::optional<bool> reachable = monitor.probe ? monitor.probe->reachable() : true;
    if (!monitor.owner.expired() && std::exchange(monitor.reported, reachable) != reachable)
      monitor.report(*reachable);
  }
  monitors_.remove_if([](const Monitor& monitor) { return monitor.owner.expired(); });
}

}  // namespace platform::desktop
