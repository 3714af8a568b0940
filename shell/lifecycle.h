#pragma once

#include "shell/music.h"

namespace shell {

// Silence and no advertisements while the player is away, and the no-connection sign.
class Lifecycle {
 public:
  Lifecycle(Context& context, Music& music) : context_(context), music_(music) {}

  void start();

 private:
  void init1();  // starts the network indicator
  void monitorConnection();
  void onNetworkChange();
  void announceStatus(bool reachable);

  void userIdele();
  void userActive();
  void deActivate() { userIdele(); }
  void activate() { userActive(); }

  void on(platform::Application::Event event, void (Lifecycle::*handler)());

  Context& context_;
  Music& music_;
  platform::Owner monitor;
};

}  // namespace shell
