/*
 * Runs the panel where free coins are earned. A tap on a tile goes to purchase_fun, which shows
 * the giftnotget notice if takenToday says so, and otherwise hands over to the spin, the advert or
 * the sharing. The spin and the sharing call back into checkMyAllOffer, so the tiles follow the
 * saved state. Tabs merely slide the strip sideways.
 */
#include "shell/coins_panel.h"

#include <iterator>
#include <string>

namespace shell {
namespace {

constexpr double tabPositions[] = {430, -186, -800};  // of the strip of tiles
constexpr int tabCount = std::size(tabPositions);
constexpr platform::Millis slideTime = 500;

std::string tabName(int tab) {
  return "bt" + std::to_string(tab);
}

}  // namespace

CoinsPanel::CoinsPanel(Context& context, Adverts& adverts, platform::Social* social, Callback closed)
    : context_(context),
      adverts_(adverts),
      closed_(std::move(closed)),
      purchasepanel(context.root["purchasepanel"]),
      coinoption(purchasepanel["coinoption"]),
      giftnotget(purchasepanel["giftnotget"]),
      notsup(purchasepanel["notsup"]),
      spin_(context, [this] { checkMyAllOffer(); }),
      sharing_(context, social,
               {.claimed = [this] { checkMyAllOffer(); }, .unavailable = [this] { notsup.visible = true; }}) {
  hide();
  purchasepanel["close_bt"].on(Pointer::Up, "close_btfun", [this] { close_btfun(); });
  giftnotget["close_bt"].on(Pointer::Down, "close_btfun1", [this] { giftnotget.visible = false; });
  notsup["close_bt"].on(Pointer::Down, "close_btfun2", [this] { notsup.visible = false; });
  // Tabs count from 1 in the clip names but from 0 in tabPositions: bt2 slides the strip to
  // tabPositions[1], which is -186.
  for (int tab = 1; tab <= tabCount; ++tab) {
    purchasepanel[tabName(tab)].on(Pointer::Down, tabName(tab) + "Fun", [this, tab] { slideToTab(tab); });
  }
  for (const Tile tile : tiles)
    clipOf(tile).on(Pointer::Tap, "purchase_fun", [this, tile] { purchase_fun(tile); });
  // A tap plays this tile from frame 2, and it comes to rest once it is back on frame 1.
  restOnFirstFrame(clipOf(Tile::Video));
}

void CoinsPanel::purchaseEarn() {
  checkMyAllOffer();
  context_.showCoins();
  purchasepanel.visible = true;
  giftnotget.visible = notsup.visible = false;
  // A slide still under way from the last visit would otherwise pull the strip off the first tab
  // again.
  coinoption.stopSliding();
  coinoption.setPosition({tabPositions[0], coinoption.position().y});
  markTab(1);
}

void CoinsPanel::earn_btfun() {
  if (context_.shows(screens::game)) context_.root["optionPanel"].visible = false;
  purchaseEarn();
}

void CoinsPanel::close_btfun() {
  hide();
  closed_();
}

void CoinsPanel::markTab(int chosen) {
  for (int tab = 1; tab <= tabCount; ++tab) purchasepanel[tabName(tab)].gotoAndStop(tab == chosen ? 2 : 1);
}

void CoinsPanel::slideToTab(int tab) {
  markTab(tab);
  coinoption.slideTo({tabPositions[tab - 1], coinoption.position().y}, slideTime);
}

Clip& CoinsPanel::clipOf(Tile tile) const {
  return coinoption["mc" + std::to_string(static_cast<int>(tile))];
}

// The spin compares a stored day with today, so it frees itself when the day changes. The other
// tiles read flags that nothing in this class resets. The video can be taken any number of times.
bool CoinsPanel::takenToday(Tile tile) const {
  const State& state = context_.state;
  switch (tile) {
    case Tile::Spin:
      return state.giftDay == state.today;
    case Tile::NetworkShare:
      return state.isFacebookAvaiable;
    case Tile::Login:
      return state.isFacebookAvaiable1;
    case Tile::ShortPost:
      return state.isTwitterAvaiable;
    case Tile::GenericShare:
      return state.commanShare;
    case Tile::Video:
      break;
  }
  return false;
}

void CoinsPanel::checkMyAllOffer() {
  for (const Tile tile : tiles) {
    // Frame 2 marks a tile as taken. The video tile is left out because its frames are an
    // animation, which this would cut short.
    if (tile != Tile::Video) clipOf(tile).gotoAndStop(takenToday(tile) ? 2 : 1);
  }
}

void CoinsPanel::purchase_fun(Tile tile) {
  context_.runtime.log.trace(std::to_string(static_cast<int>(tile)));
  // Marked tiles still take taps, so the state is checked here and not just shown.
  if (takenToday(tile)) {
    giftnotget.visible = true;
    return;
  }
  switch (tile) {
    case Tile::Spin:
      return spin_.doGiftBoxAction();
    case Tile::Video:
      // Adverts::request refuses while advar is set, so it has to be cleared before the video is
      // asked for.
      context_.state.advar = false;
      clipOf(tile).gotoAndPlay(2);
      return adverts_.showRewardedVideoAd();
    case Tile::NetworkShare:
      return sharing_.sharecomplete("Congrats...If you feel excited in playing our games share this game.");
    case Tile::Login:
      return sharing_.postFun();
    case Tile::ShortPost:
      return sharing_.postTwitter();
    case Tile::GenericShare:
      return sharing_.sharemessage();
  }
}

}  // namespace shell
