#pragma once

#include "platform/runtime.h"
#include "platform/services/built_in_advertising.h"
#include "platform/services/built_in_social.h"
#include "platform/services/services.h"

namespace platform {

// Accepts the sign-up, and nothing follows.
class BuiltInPush : public Push {
 public:
  bool notificationsAvailable() const override { return true; }
  void signUp(const std::string&, const std::string&, bool) override {}
  void listen(const Owner&, std::function<void(Event)>) override {}
};

// Services that contact no host. What they show are clips on a layer of their own. The back key
// closes their cards and dialogs, which would otherwise hide the game's answer to it.
class BuiltInServices {
 public:
  explicit BuiltInServices(Runtime& runtime);
  ~BuiltInServices() { layer_.remove(); }

  // Those that the settings leave switched on.
  Services enabled();
  // Puts the layer over all that is on the stage now.
  void raise() { layer_.raise(); }

 private:
  const Settings& settings_;
  Clip& layer_;
  BuiltInAdvertising advertising_;
  BuiltInPush push_;
  BuiltInSocial social_;
};

}  // namespace platform
