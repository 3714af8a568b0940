/*
 * Shows a banner, a card or a video as clips and tells one listener what becomes of them. The
 * full-screen kinds pass through present, which admits one at a time. Every event goes through
 * report, which puts it on the stage's clock instead of calling the listener directly.
 */
#include "platform/services/built_in_advertising.h"

namespace platform {

void BuiltInAdvertising::listen(const Owner& owner, Listener listener) {
  listenerOwner_ = owner.token();
  listener_ = std::move(listener);
}

void BuiltInAdvertising::showSmartBanner() {
  // The clip is made once; later calls only report it again.
  if (!banner_) banner_ = &bannerPlace_.add(runtime_.art.load("art/services/banner.svg"));
  report(Event::Received, Kind::Banner);
}

void BuiltInAdvertising::refreshBanner() {
  if (!banner_) return;
  // Frames count from 1. With three of them, frame 2 leads to 2 % 3 + 1 = 3, and frame 3 back to
  // 1.
  banner_->gotoAndStop(banner_->frame() % banner_->length() + 1);
  report(Event::Received, Kind::Banner);
}

void BuiltInAdvertising::requestInterstitial(const std::string&) {
  Clip* card = present("art/services/interstitial.svg", Kind::Interstitial);
  if (!card) return;
  // Successive cards take successive frames, starting at 1 and wrapping after the last.
  card->gotoAndStop(cardsShown_++ % card->length() + 1);
  report(Event::ScreenPresented, Kind::Interstitial);
  const auto dismiss = [this, card] {
    card->remove();
    report(Event::ScreenDismissed, Kind::Interstitial);
  };
  card->on(Pointer::Tap, "dismiss", dismiss);
  runtime_.application.on(Application::Event::BackKey, card->life(), dismiss);
}

void BuiltInAdvertising::requestRewardedVideo(const std::string&) {
  Clip* video = present("art/services/video.svg", Kind::RewardedVideo);
  if (!video) return;
  report(Event::VideoOpened, Kind::RewardedVideo);
  report(Event::VideoStarted, Kind::RewardedVideo);
  const auto close = [this, video] {
    video->remove();
    report(Event::VideoClosed, Kind::RewardedVideo);
  };
  (*video)["skip"].on(Pointer::Tap, "close", close);
  runtime_.application.on(Application::Event::BackKey, video->life(), close);
  // Only the last frame gives the reward. Skipping and the back key call close alone, so
  // VideoClosed then comes without VideoRewarded.
  video->onFrame(video->length(), [this, close] {
    report(Event::VideoRewarded, Kind::RewardedVideo);
    close();
  });
  video->play();
}

Clip* BuiltInAdvertising::present(const std::string& file, Kind kind) {
  // The token follows the life of the last sheet, so there is no flag to reset when one closes.
  if (!fullScreen_.expired()) {
    report(Event::FailedToReceive, kind);
    return nullptr;
  }
  Clip& sheet = sheets_.add(runtime_.art.load(file));
  fullScreen_ = sheet.life().token();
  report(Event::Received, kind);
  return &sheet;
}

void BuiltInAdvertising::report(Event event, Kind kind) {
  // The listener is looked up when the event is delivered, not when it is queued, so one whose
  // owner has gone meanwhile is not called.
  runtime_.stage.clock().after(sheets_.life(), 0, [this, event, kind] {
    if (!listenerOwner_.expired()) listener_(event, kind);
  });
}

}  // namespace platform
