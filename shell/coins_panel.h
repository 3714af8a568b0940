#pragma once

#include "shell/adverts.h"
#include "shell/daily_spin.h"
#include "shell/sharing.h"

namespace shell {

// The panel of free coins: three tabs over a strip of six tiles.
class CoinsPanel {
 public:
  CoinsPanel(Context& context, Adverts& adverts, platform::Social* social, Callback closed);

  // Opens the panel.
  void purchaseEarn();
  // The same from an earn button, which may be the option panel's.
  void earn_btfun();
  void hide() { purchasepanel.visible = false; }
  // Shows on each tile whether it was taken today.
  void checkMyAllOffer();

 private:
  // The numbers in the tiles' names.
  enum class Tile { Spin = 1, Video = 2, NetworkShare = 3, Login = 4, ShortPost = 10, GenericShare = 11 };
  static constexpr Tile tiles[] = {Tile::Spin,  Tile::Video,     Tile::NetworkShare,
                                   Tile::Login, Tile::ShortPost, Tile::GenericShare};

  Clip& clipOf(Tile tile) const;
  bool takenToday(Tile tile) const;
  void purchase_fun(Tile tile);
  void markTab(int tab);
  void slideToTab(int tab);
  void close_btfun();

  Context& context_;
  Adverts& adverts_;
  Callback closed_;
  Clip& purchasepanel;
  Clip& coinoption;  // the strip of tiles
  Clip& giftnotget;  // "already taken today"
  Clip& notsup;      // "sharing is not supported"
  DailySpin spin_;
  Sharing sharing_;
};

}  // namespace shell
