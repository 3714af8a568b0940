#pragma once

#include <memory>

#include "level/inventory_panel.h"
#include "level/item_drag.h"

namespace level {

class GameClip;

// What the player does in the room: moving about, collecting, selecting and using. It lasts from the frame
// "game" until a page or the end replaces the views.
class PlayScreen {
 public:
  PlayScreen(platform::Clip& clip, GameClip& game);

  // Tries the rules on the selected item, for a touch on the hit area numbered `namestr`.
  void upfun(int namestr);
  // The escape is over: nothing more is moved, collected, selected or used, and the pager stays.
  void stop();
  // The game clip has turned to another view: a drag under way ends with its item in its slot.
  void leavefun();
  // 0 while none is.
  int dragged() const { return drag_ && drag_->held() ? lifted_ : 0; }
  // Takes an item's whole stack out of the inventory.
  void visiblefalse(int item);
  bool inFlight(int pickup) const { return pickup == flying_; }
  // 0 while none is.
  int selected() const { return dumobj_; }
  // The mark that the item whose view is open sets while it is, not stored.
  const std::optional<Flag>& marked() const { return inVar_; }

 private:
  void startfun();
  void zoomfun(const platform::Clip& tapped);
  void followLink(const std::string& label, Sound sound);
  void clickFunction(int pickup);
  void subtakeinv(int pickup, int item);
  void downFun(int item);
  void lift(int item);
  // Whether a rule took the item dropped there.
  bool dropped(int item, platform::Rect copy, platform::Point at);
  // The boxes of a target that a copy must overlap: its hit areas, else its own hit box.
  std::vector<platform::Rect> dropBoxes(const Rule& rule) const;
  void closeView();
  void unmark();
  // Whether touching it selects it, rather than opening its view.
  bool plain(const Item& item) const;
  // Removes the items whose uses are all made, containers whose content has been taken among them.
  void inerwindowfun();
  // Whether the rule takes this item now, wherever it touches.
  bool fires(const Rule& rule, int item) const;
  void use(const Rule& rule);
  void deselect();
  void refresh();
  // Takes all input until it is removed, whatever happens to the level's input switch meanwhile.
  platform::Clip& shield();

  platform::Clip& clip_;
  GameClip& game_;
  Inventory& inventory_;
  InventoryPanel panel_;
  int dumobj_ = 0;             // the selected item
  int lastobj_ = 0;            // the item whose inspect view is open
  std::string lastFrame_;      // where that view was opened from
  std::optional<Flag> inVar_;  // the mark of the item that opened the view on show
  int flying_ = 0;             // the pickup on its way to the inventory
  int landing_ = 0;            // its item, which the slot shows only once it lands
  std::unique_ptr<ItemDrag> drag_;
  int lifted_ = 0;  // the item whose copy is dragged or flies back
  bool over_ = false;
};

}  // namespace level
