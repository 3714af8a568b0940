/*
 * Keeps a list of address monitors and one of downloads, whose probes and fetches are given wake_
 * to call. Callers hear nothing until deliverReports runs; it passes on changed answers first,
 * then finished downloads, all on the calling thread. Entries whose owners have ended are dropped
 * there without a call.
 */
#include "platform/desktop/curl_network.h"

#include <iterator>
#include <utility>

namespace platform::desktop {

void CurlNetwork::monitor(const Owner& owner, const std::string& address, std::function<void(bool)> report) {
  monitors_.push_back({owner.token(), std::move(report),
                       address.empty() ? nullptr : std::make_unique<Probe>(address, wake_)});
  // An empty address has no probe to wake the loop, yet its answer, true, is due at once.
  wake_();
}

void CurlNetwork::fetch(const Owner& owner, const std::string& address, const FetchLimits& limits,
                        Fetched done) {
  downloads_.push_back({owner.token(), std::move(done), std::make_unique<Fetch>(address, limits, wake_)});
}

bool CurlNetwork::takeChange() {
  bool changed = false;
  for (const Monitor& monitor : monitors_) changed |= monitor.probe && monitor.probe->takeChange();
  return changed;
}

void CurlNetwork::deliverReports() {
  for (Monitor& monitor : monitors_) {
    const std::optional<bool> reachable = monitor.probe ? monitor.probe->reachable() : true;
    // The new answer is stored before the report runs. Until a probe has its first answer both
    // sides are empty and count as equal, so nothing is reported.
    if (!monitor.owner.expired() && std::exchange(monitor.reported, reachable) != reachable)
      monitor.report(*reachable);
  }
  monitors_.remove_if([](const Monitor& monitor) { return monitor.owner.expired(); });
  deliverDownloads();
}

void CurlNetwork::deliverDownloads() {
  // Taken out first, since what a download's receiver does may start another or end its owner.
  std::list<Download> finished;
  for (auto download = downloads_.begin(); download != downloads_.end();) {
    // Found before the splice, after which the iterator would walk on through the other list.
    const auto next = std::next(download);
    if (download->owner.expired() || download->fetch->finished())
      finished.splice(finished.end(), downloads_, download);
    download = next;
  }
  for (Download& download : finished) {
    // Asked again, since an earlier receiver in this loop may have ended the owner.
    if (!download.owner.expired()) download.done(download.fetch->take());
  }
}

}  // namespace platform::desktop
