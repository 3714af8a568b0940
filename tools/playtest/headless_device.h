/*
 * Stands in for sound, browser, clipboard and network at once, and writes down each request in
 * plain fields that a test can read. Nothing comes back by itself: downloads and reachability
 * reports wait until a test answers them. Callbacks are held with their owner's token, and those
 * whose owner has gone are dropped or passed over.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace playtest {

// A device that does nothing but remember what it was asked.
class HeadlessDevice : public platform::Sound,
                       public platform::Browser,
                       public platform::Clipboard,
                       public platform::Network {
 public:
  platform::Device on(int dayOfMonth) { return {*this, *this, *this, *this, dayOfMonth}; }

  Channel play(std::string_view name, double /*volume*/, Repeat repeat) override {
    played.emplace_back(name);
    if (repeat == Repeat::Forever) looping[++lastChannel_] = name;
    // Each sound gets a new number, counted from 1: a looping one took it in the line above, a
    // single one takes it here. Only looping ones are in the map, so stopping a single one changes
    // nothing.
    return repeat == Repeat::Forever ? lastChannel_ : ++lastChannel_;
  }
  void stop(Channel channel) override { looping.erase(channel); }
  void stopAll() override { looping.clear(); }

  bool canOpen(const std::string& address) const override { return !address.empty(); }
  void open(const std::string& address) override {
    if (canOpen(address)) opened.push_back(address);
  }

  bool copy(const std::string& text) override {
    clipboard = text;
    return true;
  }

  void monitor(const platform::Owner& owner, const std::string& /*address*/,
               std::function<void(bool)> report) override {
    std::erase_if(monitors_, [](const auto& monitor) { return monitor.first.expired(); });
    monitors_.emplace_back(owner.token(), std::move(report));
  }
  // Contacts nothing: a test answers it, or it stays unanswered.
  void fetch(const platform::Owner& owner, const std::string& address, const platform::FetchLimits& limits,
             Fetched done) override {
    std::erase_if(fetches, [](const Download& download) { return download.owner.expired(); });
    fetches.push_back({owner.token(), address, limits, std::move(done)});
  }
  // Answers the oldest download that is still wanted; false when there is none.
  bool answer(const std::optional<std::string>& body) {
    std::erase_if(fetches, [](const Download& download) { return download.owner.expired(); });
    if (fetches.empty()) return false;
    // Copied out and taken off the list before it is answered, since the callback may ask for
    // another download and so change the list.
    const Download download = fetches.front();
    fetches.erase(fetches.begin());
    download.done(body);
    return true;
  }
  void reportReachable(bool reachable) const {
    // Goes over a copy, because a report may add a monitor. Each owner is checked when its turn
    // comes, as an earlier report may have ended it.
    for (const auto& [owner, report] : std::vector(monitors_)) {
      if (!owner.expired()) report(reachable);
    }
  }

  std::vector<std::string> played;
  std::map<Channel, std::string> looping;
  std::vector<std::string> opened;
  std::string clipboard;
  struct Download {
    platform::Owner::Token owner;
    std::string address;
    platform::FetchLimits limits;
    Fetched done;
  };
  std::vector<Download> fetches;

 private:
  Channel lastChannel_ = 0;
  std::vector<std::pair<platform::Owner::Token, std::function<void(bool)>>> monitors_;
};

}  // namespace playtest
