#pragma once

#include "platform/services/advertising.h"
#include "platform/services/push.h"
#include "platform/services/social.h"

namespace platform {

// The outside services. One that is not supported is null.
struct Services {
  Advertising* advertising = nullptr;
  Push* push = nullptr;
  Social* social = nullptr;
};

}  // namespace platform
