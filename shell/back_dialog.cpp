/*
 * Shows the question by moving its clip between a place on the stage and one far below. The back
 * key picks the clip's frame through form, and the yes button looks at the current screen again to
 * choose between leaving the level and quitting.
 */
#include "shell/back_dialog.h"

namespace shell {
namespace {

constexpr platform::Point shownAt{400, 260};
constexpr platform::Point hiddenAt{400, 1200};
constexpr int quitForm = 1;
constexpr int leaveLevelForm = 2;

}  // namespace

BackDialog::BackDialog(Context& context, LevelHost& host)
    : context_(context), host_(host), gamesClose_mc(context.root["gamesClose_mc"]) {
  hide();
  context.runtime.application.on(platform::Application::Event::BackKey, context.root.life(),
                                 [this] { handleKeys(); });
  gamesClose_mc["yes_btn"].on(Pointer::Up, "yesFunclose1", [this] { yesFunclose1(); });
  gamesClose_mc["no_btn"].on(Pointer::Up, "noFunclose1", [this] { noFunclose1(); });
}

int BackDialog::form() const {
  return context_.shows(screens::game) ? leaveLevelForm : quitForm;
}

void BackDialog::hide() {
  gamesClose_mc.setPosition(hiddenAt);
}

void BackDialog::followScreen() {
  // The frame remembers which question was asked. Asked during a level it is 2; back on the strip
  // form() gives 1, so the question is hidden.
  if (gamesClose_mc.frame() != form()) hide();
}

void BackDialog::handleKeys() {
  gamesClose_mc.gotoAndStop(form());
  gamesClose_mc.setPosition(shownAt);
}

void BackDialog::yesFunclose1() {
  if (context_.shows(screens::game)) {
    host_.leave(screens::level);
  } else {
    context_.runtime.application.quit();
  }
}

}  // namespace shell
