/*
 * Stands in for a level, the advertisements and the social network, so that a shell test decides
 * when each of them acts. The test moves the level's clip to its end, fires advertisement events
 * through the stored listener, and answers the shares collected so far. Requests and logins are
 * only counted, for the test to read.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/module.h"
#include "platform/services/services.h"

namespace shell {

using AdEvent = platform::Advertising::Event;
using AdKind = platform::Advertising::Kind;

// A title page and an end, and a floor that takes taps everywhere.
class FakeLevel : public platform::Module {
 public:
  ~FakeLevel() override {
    // Null until place() has run, so a level that was never placed has nothing to take off the
    // stage.
    if (root_) root_->remove();
  }

  // Hides the LoaderAnim in the container's holder, which is how a test tells a finished load from
  // a pending one.
  platform::Clip& place(platform::Clip& container) override {
    const platform::Timeline timeline{.length = 2, .labels = {{1, "start"}, {2, "end"}}};
    root_ = &container.add(platform::share({.name = "level"}));
    root_->add(platform::share({.name = "gameMc", .timeline = timeline, .hit = platform::stageArea}));
    (*container.holder())["LoaderAnim"].visible = false;
    return *root_;
  }

 private:
  platform::Clip* root_ = nullptr;
};

// Counts requests, and reports only what a test sends.
struct FakeAdvertising : platform::Advertising {
  void initialise(const std::string&) override {}
  void listen(const platform::Owner&, Listener heard) override { send = std::move(heard); }
  void setBannerUnit(const std::string&) override {}
  void showSmartBanner() override {}
  void refreshBanner() override { ++refreshes; }
  void requestInterstitial(const std::string&) override { request(interstitials); }
  void requestRewardedVideo(const std::string&) override { request(videos); }

  void request(int& count) const {
    // Thrown before the count, so a failed request does not show in it.
    if (broken) throw std::runtime_error("no advertisements today");
    ++count;
  }

  // Does nothing until listen() replaces it, so it can be called at any time.
  Listener send = [](Event, Kind) {};
  bool broken = false;
  int refreshes = 0;
  int interstitials = 0;
  int videos = 0;
};

// Keeps every share open until a test answers it.
struct FakeSocial : platform::Social {
  bool networkSupported() const override { return true; }
  void initialiseNetwork(const std::string&, const std::string&) override {}
  void listen(const platform::Owner&, std::function<void(Event)>) override {}
  bool loggedIn() const override { return logins > 0; }
  void logIn(const std::string&) override { ++logins; }
  void showShareDialog(const platform::Owner&, const Post&, Report report) override {
    // Both ways of sharing feed this list, so answerAll() gives them the same outcome.
    open.push_back(report);
  }
  bool genericShareAvailable() const override { return genericShare; }
  void shareGeneric(const platform::Owner&, const GenericShare&, Report report) override {
    open.push_back(report);
  }

  void answerAll(Outcome outcome) {
    for (const Report& report : open) report(outcome);
    open.clear();
  }

  bool genericShare = true;
  int logins = 0;
  std::vector<Report> open;
};

}  // namespace shell
