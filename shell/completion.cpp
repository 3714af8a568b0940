/*
 * Pays for a finished level and plays the banner later. grant either records that all levels are
 * completed or passes on to leveCompleteAction, which pays and sets bannerDue_. announce then
 * plays the banner, whose last frame hides it and refreshes the coin tiles.
 */
#include "shell/completion.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace shell {
namespace {

constexpr int reward = 20;
constexpr int countedLevels = 22;  // the last level neither pays nor counts

}  // namespace

Completion::Completion(Context& context, CoinsPanel& coins)
    : context_(context), levelCompletedPlay(context.root["levelCompletedPlay"]) {
  hideBanner();
  levelCompletedPlay.onFrame(levelCompletedPlay.length(), [this, &coins] {
    hideBanner();
    coins.checkMyAllOffer();
  });
}

void Completion::hideBanner() {
  levelCompletedPlay.stop();
  levelCompletedPlay.visible = false;
}

void Completion::announce() {
  // Clearing the flag as it is read makes each reward play the banner once.
  if (!std::exchange(bannerDue_, false)) return;
  levelCompletedPlay.visible = true;
  levelCompletedPlay.gotoAndPlay(2);
}

void Completion::grant() {
  State& state = context_.state;
  // Looks at entries 1 to 22 and skips entry 0. With 21 of them true the level may still pay; with
  // all 22 the completion is recorded and no coins are paid.
  const auto conint = std::ranges::count(std::span(state.levelopen).subspan(1, countedLevels), true);
  if (conint < countedLevels) return leveCompleteAction();
  state.alllevelCompleted = true;
  state.storeobject();
  state.storeobject1();
}

void Completion::leveCompleteAction() {
  State& state = context_.state;
  context_.runtime.log.trace("level is Completed");
  // Replaying a level that has already paid earns nothing.
  if (state.levelCompletedPoints[state.lev] || state.alllevelCompleted || state.lev > countedLevels) return;
  bannerDue_ = true;
  context_.runtime.log.trace("levelscore--->" + std::to_string(100 * state.lev));
  context_.addCoins(reward);
  state.levelCompletedPoints[state.lev] = true;
  state.storeobject1();
}

}  // namespace shell
