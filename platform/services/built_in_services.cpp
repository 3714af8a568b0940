/*
 * Puts one layer on the stage's root and gives its parts to the advertising and social services.
 * All services are built whatever the settings say; enabled() hands out null for those switched
 * off.
 */
#include "platform/services/built_in_services.h"

namespace platform {

BuiltInServices::BuiltInServices(Runtime& runtime)
    : settings_(runtime.settings),
      layer_(runtime.stage.root().add(runtime.art.load("art/services/layer.svg"))),
      advertising_(runtime, layer_["sheets"], layer_["bannerPlace"]),
      social_(runtime, layer_["sheets"]) {}

Services BuiltInServices::enabled() {
  // The pointers lead to members of this object, so they must not outlive it.
  return {.advertising = settings_.enabled("advertising.enabled") ? &advertising_ : nullptr,
          .push = settings_.enabled("push.enabled") ? &push_ : nullptr,
          .social = settings_.enabled("social.enabled") ? &social_ : nullptr};
}

}  // namespace platform
