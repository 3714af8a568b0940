/*
 * Plays the part of a social network with dialogs. Logging in and sharing both go through ask,
 * which ties two buttons and the back key to one answer. A login is remembered in a save store,
 * and an accepted share is copied to the clipboard as text.
 */
#include "platform/services/built_in_social.h"

namespace platform {
namespace {

std::string asText(const Social::Post& post) {
  std::string text = post.title;
  // Empty parts leave no blank line: a title, no message and a link give two lines.
  for (const std::string& line : {post.message, post.link, post.pictureAddress}) {
    if (!line.empty()) text += '\n' + line;
  }
  return text;
}

}  // namespace

void BuiltInSocial::listen(const Owner& owner, std::function<void(Event)> listener) {
  listenerOwner_ = owner.token();
  listener_ = std::move(listener);
}

bool BuiltInSocial::loggedIn() const {
  // A missing key, or one that holds another type, counts as logged out.
  return store_.get<bool>("loggedIn").value_or(false);
}

void BuiltInSocial::logIn(const std::string&) {
  ask("art/services/login.svg", [this](bool accepted) {
    // Stored before the event goes out, so a listener that asks loggedIn() gets the new answer. It
    // is stored even if the listener's owner has gone.
    if (accepted) store_.set("loggedIn", true);
    if (!listenerOwner_.expired()) listener_(accepted ? Event::LoggedIn : Event::LoginCancelled);
  });
}

// The picture's address is copied but never fetched; the emblem stands for it.
void BuiltInSocial::showShareDialog(const Owner& owner, const Post& post, Report report) {
  offerCopy(owner, post, runtime_.art.load("art/shell/icon.svg#emblem"), std::move(report));
}

void BuiltInSocial::shareGeneric(const Owner& owner, const GenericShare& share, Report report) {
  // The subject serves as the title, and the link and the picture's address stay empty.
  offerCopy(owner, {share.subject, share.message, {}, {}}, share.picture, std::move(report));
}

Clip& BuiltInSocial::ask(const std::string& file, const std::function<void(bool)>& answer) {
  Clip& dialog = sheets_.add(runtime_.art.load(file));
  // The answer is captured by copy, since the tap comes long after this call has returned.
  const auto close = [&dialog, answer](bool accepted) {
    dialog.remove();
    answer(accepted);
  };
  dialog["accept"].on(Pointer::Tap, "accept", [close] { close(true); });
  dialog["cancel"].on(Pointer::Tap, "cancel", [close] { close(false); });
  runtime_.application.on(Application::Event::BackKey, dialog.life(), [close] { close(false); });
  return dialog;
}

void BuiltInSocial::offerCopy(const Owner& owner, const Post& post, const DrawingPtr& picture,
                              Report report) {
  // The post and the owner's token are copied for the same reason. If the owner has gone by then,
  // the text is still copied but nobody is told.
  const auto answer = [this, owner = owner.token(), post, report = std::move(report)](bool accepted) {
    Outcome outcome = Outcome::Cancelled;
    if (accepted)
      outcome = runtime_.device.clipboard.copy(asText(post)) ? Outcome::Finished : Outcome::Failed;
    if (!owner.expired()) report(outcome);
  };
  const Clip& dialog = ask("art/services/share.svg", answer);
  dialog["title"].setText(post.title);
  dialog["message"].setText(post.message);
  dialog["link"].setText(post.link);
  if (picture) dialog["picture"].add(picture);
}

}  // namespace platform
