#pragma once

#include <functional>
#include <string>

#include "platform/owner.h"

namespace platform {

// An advertising service. Each request shows its advertisement as soon as that has loaded, and may throw
// std::runtime_error. Events never arrive inside a call.
class Advertising {
 public:
  enum class Kind { Banner, Interstitial, RewardedVideo };
  enum class Event {
    FailedToReceive,
    Received,
    ScreenPresented,
    ScreenDismissed,
    LeftApplication,
    VideoOpened,
    VideoStarted,
    VideoRewarded,
    VideoClosed,
  };
  using Listener = std::function<void(Event, Kind)>;

  virtual ~Advertising() = default;

  virtual void initialise(const std::string& unit) = 0;
  virtual void listen(const Owner& owner, Listener listener) = 0;
  virtual void setBannerUnit(const std::string& unit) = 0;
  // At the top left, over everything, for good.
  virtual void showSmartBanner() = 0;
  virtual void refreshBanner() = 0;
  virtual void requestInterstitial(const std::string& unit) = 0;
  virtual void requestRewardedVideo(const std::string& unit) = 0;
};

}  // namespace platform
