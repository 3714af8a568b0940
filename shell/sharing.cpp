/*
 * Pays coins for shares and remembers the claims. The constructor prepares the social service, the
 * store link and the picture, and clears the claims of other days. A tap then opens a share, whose
 * report ends in claim; that marks the tile in the shared State, adds the coins and saves.
 */
#include "shell/sharing.h"

namespace shell {
namespace {

using platform::Social;

constexpr int pictureSize = 800;

// The drawing that levels/icon.png shows; null if it cannot be read.
platform::DrawingPtr sharePicture(platform::ArtLibrary& art) {
  try {
    return art.load("art/shell/icon.svg#emblem");
  } catch (const platform::ArtError&) {
    // A drawing that cannot be read must not stop the constructor; sharemessage then passes on a
    // null picture.
    return nullptr;
  }
}

}  // namespace

Sharing::Sharing(Context& context, Social* service, Notices notices)
    : context_(context), service_(service), notices_(std::move(notices)) {
  const platform::Settings& settings = context.runtime.settings;
  // The service may be null or lack the network; it is then neither initialised nor listened to.
  if (service_ && service_->networkSupported()) {
    service_->initialiseNetwork(settings.text("social.appId"), "");
    service_->listen(context.root.life(), [this](Social::Event event) { onFacebookEvent(event); });
  }
  storePage_ = settings.text("store.pagePrefix") + settings.text("store.appId");
  checkshare();
  bitmapData = sharePicture(context.runtime.art);
}

void Sharing::checkshare() {
  State& state = context_.state;
  // A tile that was never claimed holds NaN as its day, which differs from every number. So its
  // flag is cleared here, even isFacebookAvaiable, which is true by default.
  if (state.lastFbShare != state.today) state.isFacebookAvaiable = false;
  if (state.lastFbInvite != state.today) state.isFacebookAvaiable1 = false;
  if (state.lastTwShare != state.today) state.isTwitterAvaiable = false;
  if (state.lastcommanShare != state.today) state.commanShare = false;
  state.storeobject1();
}

void Sharing::sharecomplete(const std::string& message) {
  if (service_ && service_->loggedIn()) {
    // postFun1 uses service_ without a check, so it relies on the one above.
    postFun1(message);
  } else {
    postFun();
  }
}

void Sharing::postFun() {
  // sharecomplete comes here without a service too, hence the check for null.
  if (service_ && !service_->loggedIn()) service_->logIn("public_profile");
}

void Sharing::postFun1(const std::string& message) {
  const Social::Post post{.title = "Brindlecove",
                          .message = message,
                          .link = storePage_,
                          .pictureAddress = context_.runtime.settings.text("social.pictureAddress")};
  service_->showShareDialog(context_.root.life(), post, [this](Social::Outcome outcome) {
    // After any other outcome nothing is claimed, so the tile can still pay later.
    if (outcome == Social::Outcome::Finished) doFacebookAction();
  });
}

void Sharing::FBShareSuccess() {
  claim(context_.state.isFacebookAvaiable, context_.state.lastFbShare);
  notices_.claimed();
}

void Sharing::sharemessage() {
  if (!service_) return;
  if (!service_->genericShareAvailable()) return notices_.unavailable();
  const Social::GenericShare share{.subject = "Brindlecove Intersting Game",
                                   .message = storePage_,
                                   .option = false,
                                   .picture = bitmapData,
                                   .width = pictureSize,
                                   .height = pictureSize};
  service_->shareGeneric(context_.root.life(), share, [this](Social::Outcome) { genericShareReported(); });
}

// It pays whatever the report says.
void Sharing::genericShareReported() {
  context_.runtime.log.trace("Generic share completed.");
  claim(context_.state.commanShare, context_.state.lastcommanShare);
}

void Sharing::claim(bool& claimed, double& day) {
  if (claimed) return;
  // Both parameters refer to fields of State, so storeobject1 below saves the new values.
  claimed = true;
  day = context_.state.today;
  context_.addCoins(freeCoins);
  context_.state.storeobject1();
}

}  // namespace shell
