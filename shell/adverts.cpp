/*
 * Connects the advertising and push services to the shell. adblockfun slides the cover over the
 * screen and schedules the interstitial, and the events that reach hear, or a request that could
 * not be made, slide it away again. Both kinds of full-screen advert go through request, which
 * turns a refusal or a runtime error into false. A rewarded video pays coins and restarts the
 * music.
 */
#include "shell/adverts.h"

#include <stdexcept>

namespace shell {
namespace {

constexpr double coveringY = 290;
constexpr double outOfSightY = 850;
constexpr platform::Millis interstitialDelay = 300;
constexpr platform::Millis bannerPeriod = 120'000;

}  // namespace

Adverts::Adverts(Context& context, Music& music, const platform::Services& services)
    : context_(context), music_(music), service_(services.advertising), adblock(context.root["adblock"]) {
  liftCover();
  if (service_) startAdvertising();
  if (services.push && services.push->notificationsAvailable()) signUp(*services.push);
}

void Adverts::startAdvertising() {
  const std::string unit = context_.runtime.settings.text("advertising.bannerUnit");
  service_->initialise(unit);
  service_->setBannerUnit(unit);
  showSmartBanner();
  context_.runtime.stage.clock().every(context_.root.life(), bannerPeriod, [this] { refreshAd(); });
  service_->listen(context_.root.life(), [this](Event event, Kind kind) { hear(event, kind); });
}

void Adverts::signUp(platform::Push& push) const {
  const platform::Settings& settings = context_.runtime.settings;
  push.signUp(settings.text("push.appId"), settings.text("push.senderNumber"), true);
  push.listen(context_.root.life(), [](platform::Push::Event) {});
}

void Adverts::adblockfun() {
  // While advar is set the screen must not be covered either, since request would refuse and the
  // wait would be for nothing.
  if (!service_ || context_.state.advar) return;
  adblock.setPosition({adblock.position().x, coveringY});
  context_.runtime.stage.clock().after(waiting_, interstitialDelay, [this] { showInterstitialAd(); });
}

void Adverts::cancelInterstitial() {
  // Renewing the owner drops the delayed call. An interstitial already requested is not withdrawn;
  // its events still arrive and find the cover lifted.
  waiting_.renew();
  liftCover();
}

void Adverts::showInterstitialAd() {
  // With no request, no event would ever lift the cover.
  if (!request(&platform::Advertising::requestInterstitial, "advertising.interstitialUnit")) liftCover();
}

void Adverts::showRewardedVideoAd() {
  request(&platform::Advertising::requestRewardedVideo, "advertising.rewardedVideoUnit");
}

// True means that the call returned without throwing, not that an advert came. A runtime error,
// from the setting or the service, is logged and ends here.
bool Adverts::request(void (platform::Advertising::*call)(const std::string&),
                      const std::string& unitSetting) {
  if (!service_ || context_.state.advar) return false;
  try {
    (service_->*call)(context_.runtime.settings.text(unitSetting));
    return true;
  } catch (const std::runtime_error& error) {
    context_.runtime.log.warn(error.what());
    return false;
  }
}

void Adverts::liftCover() {
  adblock.setPosition({adblock.position().x, outOfSightY});
}

void Adverts::hear(Event event, Kind kind) {
  switch (event) {
    case Event::FailedToReceive:
      return onFailedReceiveAd();
    case Event::Received:
      return onReceiveAd(kind);
    case Event::ScreenPresented:
      return onScreenPresented();
    case Event::ScreenDismissed:
      return onScreenDismissed();
    case Event::LeftApplication:
      return onLeaveApplication();
    case Event::VideoRewarded:
      return onRewardedVideoRewarded();
    // Opening, starting or closing a video pays nothing; the coins hang on VideoRewarded alone.
    case Event::VideoOpened:
    case Event::VideoStarted:
    case Event::VideoClosed:
      return;
  }
}

void Adverts::onReceiveAd(Kind kind) {
  // A banner can arrive while an interstitial is still awaited, and must not uncover the screen.
  if (kind == Kind::Interstitial) liftCover();
}

void Adverts::onRewardedVideoRewarded() {
  fullyWatchVideoFunction();
  soundcontinueFun();
}

}  // namespace shell
