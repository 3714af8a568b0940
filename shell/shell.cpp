#include "shell/shell.h"

#include <algorithm>
#include <iterator>

namespace shell {
namespace {

// A screen of the art's timeline. Of what comes up over every screen, only the overlay named goes with it.
platform::DrawingPtr shownOn(const platform::Drawing& art, int frame, std::string_view overlay = "") {
  platform::Drawing shown{.placement = art.placement};
  std::ranges::copy_if(
      art.children, std::back_inserter(shown.children), [&](const platform::DrawingPtr& child) {
        return child->frames.spans.empty() ? child->name == overlay : child->frames.contains(frame);
      });
  return platform::share(std::move(shown));
}

}  // namespace

Main::Main(platform::Runtime& runtime, const platform::Services& services, platform::ModuleSource levels)
    : context_(runtime),
      stripScreen_(shownOn(*context_.art, *context_.root.frameOf(screens::level), "levelCompletedPlay")),
      levelScreen_(shownOn(*context_.art, *context_.root.frameOf(screens::game))),
      adverts_(context_, music_, services),
      coins_(context_, adverts_, services.social,
             [this] {
               if (context_.shows(screens::level)) strip_.readdfun();
             }),
      host_(context_, completion_, std::move(levels)) {
  Clip& root = context_.root;
  root.onFrame(root.frameOf(screens::mainpage).value(), [&root] { root.gotoAndStop(screens::level); });
  root.onFrame(root.frameOf(screens::level).value(), [this] { enterLevel(); });
  root.onFrame(root.frameOf(screens::game).value(), [this] { enterGame(); });
  lifecycle_.start();
  playIntro();
}

void Main::playIntro() {
  Clip& intro = context_.root["intro"];
  intro.onFrame(intro.length(), [this] { context_.root.nextFrame(); });
  intro.play();
  // The intro ends on the strip.
  context_.runtime.stage.expect({stripScreen_});
}

void Main::enterLevel() {
  clearForScreen();
  adverts_.cancelInterstitial();
  strip_.setUp();
  // The strip leads only to a level; the intro never comes back.
  context_.runtime.stage.expect({stripScreen_, levelScreen_});
}

void Main::enterGame() {
  clearForScreen();
  // A won level goes back to the strip, and its reward comes up.
  context_.runtime.stage.setSequel({stripScreen_});
  context_.showCoins();
  options_.setUp();
  walkthroughs_.setUp();
  music_.restart();
  host_.setUp();
}

void Main::clearForScreen() {
  music_.stopAllSounds();
  completion_.hideBanner();
  backDialog_.followScreen();
}

}  // namespace shell
