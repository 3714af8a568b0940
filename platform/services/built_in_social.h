#pragma once

#include "platform/runtime.h"
#include "platform/services/social.h"

namespace platform {

// Shares by copying to the clipboard. It posts nothing, and its login asks for no credentials.
class BuiltInSocial : public Social {
 public:
  BuiltInSocial(Runtime& runtime, Clip& sheets)
      : runtime_(runtime), sheets_(sheets), store_(runtime.saves.open("social")) {}

  bool networkSupported() const override { return true; }
  void initialiseNetwork(const std::string&, const std::string&) override {}
  void listen(const Owner& owner, std::function<void(Event)> listener) override;
  bool loggedIn() const override;
  void logIn(const std::string&) override;
  void showShareDialog(const Owner& owner, const Post& post, Report report) override;

  bool genericShareAvailable() const override { return true; }
  void shareGeneric(const Owner& owner, const GenericShare& share, Report report) override;

 private:
  // Shows a dialog until its "accept" or "cancel" is tapped.
  Clip& ask(const std::string& file, const std::function<void(bool accepted)>& answer);
  void offerCopy(const Owner& owner, const Post& post, const DrawingPtr& picture, Report report);

  Runtime& runtime_;
  Clip& sheets_;
  SaveStore& store_;
  Owner::Token listenerOwner_;
  std::function<void(Event)> listener_;
};

}  // namespace platform
