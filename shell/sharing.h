#pragma once

#include <string>

#include "platform/services/social.h"
#include "shell/context.h"

namespace shell {

// What the coins panel's share tiles do. Two of them pay, each once a day.
class Sharing {
 public:
  struct Notices {
    Callback claimed;      // the social network's share has paid
    Callback unavailable;  // the device has no generic share
  };

  // Without a service the tiles do nothing.
  Sharing(Context& context, platform::Social* service, Notices notices);

  // Shares on the social network, or only starts the login if the player is not logged in.
  void sharecomplete(const std::string& message);
  // Logs in, unless the player is logged in.
  void postFun();
  // The tile that has no service behind it.
  void postTwitter() {}
  // The device's generic share.
  void sharemessage();

 private:
  void checkshare();  // ends the claims of other days
  void postFun1(const std::string& message);
  void onFacebookEvent(platform::Social::Event) {}  // the player simply taps the tile again
  void doFacebookAction() { FBShareSuccess(); }
  void FBShareSuccess();
  void genericShareReported();
  // Pays unless it was claimed already, as it is when two shares were open at once.
  void claim(bool& claimed, double& day);

  Context& context_;
  platform::Social* service_;
  Notices notices_;
  std::string storePage_;
  platform::DrawingPtr bitmapData;  // the share picture
};

}  // namespace shell
