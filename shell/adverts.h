#pragma once

#include "platform/services/services.h"
#include "shell/music.h"

namespace shell {

// The banner, the interstitial before a level with its cover, the rewarded video, and the push sign-up.
class Adverts {
 public:
  // Leaves out whatever has no service.
  Adverts(Context& context, Music& music, const platform::Services& services);

  // Covers the screen and asks for an interstitial a moment later.
  void adblockfun();
  // Lifts the cover and drops a request that was not made yet.
  void cancelInterstitial();
  void showRewardedVideoAd();

 private:
  using Event = platform::Advertising::Event;
  using Kind = platform::Advertising::Kind;

  void startAdvertising();
  void signUp(platform::Push& push) const;
  void showSmartBanner() { service_->showSmartBanner(); }
  void refreshAd() { service_->refreshBanner(); }
  void showInterstitialAd();
  // Returns whether the request was made.
  bool request(void (platform::Advertising::*call)(const std::string&), const std::string& unitSetting);
  void liftCover();

  void hear(Event event, Kind kind);
  void onFailedReceiveAd() { liftCover(); }
  void onReceiveAd(Kind kind);
  void onScreenPresented() { liftCover(); }
  void onScreenDismissed() { liftCover(); }
  void onLeaveApplication() { liftCover(); }
  void onRewardedVideoRewarded();
  void fullyWatchVideoFunction() { watchVideoSuccess(); }
  void watchVideoSuccess() { context_.addCoins(freeCoins); }
  void soundcontinueFun() { music_.restart(); }

  Context& context_;
  Music& music_;
  platform::Advertising* service_;
  Clip& adblock;  // the cover
  platform::Owner waiting_;
};

}  // namespace shell
