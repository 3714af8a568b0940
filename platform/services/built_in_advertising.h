#pragma once

#include "platform/runtime.h"
#include "platform/services/advertising.h"

namespace platform {

// The game's own notices in place of advertisements: a banner, a card that one tap dismisses, and a short
// animation that earns its reward only when it has played to the end.
class BuiltInAdvertising : public Advertising {
 public:
  BuiltInAdvertising(Runtime& runtime, Clip& sheets, Clip& bannerPlace)
      : runtime_(runtime), sheets_(sheets), bannerPlace_(bannerPlace) {}

  void initialise(const std::string&) override {}
  void listen(const Owner& owner, Listener listener) override;
  void setBannerUnit(const std::string&) override {}
  void showSmartBanner() override;
  void refreshBanner() override;
  void requestInterstitial(const std::string&) override;
  void requestRewardedVideo(const std::string&) override;

 private:
  // Null, with the failure reported, while another full-screen advertisement shows.
  Clip* present(const std::string& file, Kind kind);
  void report(Event event, Kind kind);

  Runtime& runtime_;
  Clip& sheets_;
  Clip& bannerPlace_;
  Clip* banner_ = nullptr;
  Owner::Token fullScreen_;
  int cardsShown_ = 0;
  Owner::Token listenerOwner_;
  Listener listener_;
};

}  // namespace platform
