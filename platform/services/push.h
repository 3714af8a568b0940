/*
 * Declares what a push service must offer: a check that notifications are available, a sign-up,
 * and a listener for the events. All but the destructor is left to the implementation.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/owner.h"

namespace platform {

// A push-notification service.
class Push {
 public:
  enum class Event {
    AlertDismissed,
    ReceivedInForeground,
    ResumedFromNotification,
    TokenRegistered,
    TokenRegistrationFailed,
    TagsLoaded,
    LoadingTagsFailed,
  };

  // Lets a service be deleted through a pointer to this class.
  virtual ~Push() = default;

  virtual bool notificationsAvailable() const = 0;
  // What `option` selects is the service's matter.
  virtual void signUp(const std::string& appId, const std::string& senderNumber, bool option) = 0;
  virtual void listen(const Owner& owner, std::function<void(Event)> listener) = 0;
};

}  // namespace platform
