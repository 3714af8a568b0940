#pragma once

#include <functional>
#include <string>

#include "platform/drawing.h"
#include "platform/owner.h"

namespace platform {

// Sharing, on a social network or through the device's own share sheet. Nothing reports inside a call.
class Social {
 public:
  enum class Event { LoggedIn, LoggedOut, LoginCancelled, LoginFailed, AppInviteOpened };
  enum class Outcome { Finished, Cancelled, Failed };
  using Report = std::function<void(Outcome)>;

  struct Post {
    std::string title;
    std::string message;
    std::string link;
    std::string pictureAddress;
  };
  struct GenericShare {
    std::string subject;
    std::string message;
    bool option = false;  // what it selects is the service's matter
    DrawingPtr picture;   // may be null
    int width = 0;
    int height = 0;
  };

  virtual ~Social() = default;

  virtual bool networkSupported() const = 0;
  virtual void initialiseNetwork(const std::string& appId, const std::string& suffix) = 0;
  virtual void listen(const Owner& owner, std::function<void(Event)> listener) = 0;
  virtual bool loggedIn() const = 0;
  virtual void logIn(const std::string& readPermission) = 0;
  virtual void showShareDialog(const Owner& owner, const Post& post, Report report) = 0;

  virtual bool genericShareAvailable() const = 0;
  virtual void shareGeneric(const Owner& owner, const GenericShare& share, Report report) = 0;
};

}  // namespace platform
