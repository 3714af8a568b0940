#pragma once

#include <vector>

#include "level/inventory.h"
#include "level/level_art.h"

namespace level {

// The inventory on the screen: its slots, five at a time, and the name of the item under the pointer.
class InventoryPanel {
 public:
  // The items that are not shown as usual; 0 is none.
  struct Emphasis {
    int highlighted = 0;
    int inspected = 0;  // is in the player's hand, so its slot looks empty
    int lifted = 0;     // is being dragged, and likewise
  };

  // `screen` is an instance of LevelArt::playScreen. `downFun` hears of a touch on a slot, with its item or
  // 0.
  InventoryPanel(platform::Clip& screen, const Definition& definition, const LevelArt& art,
                 const Inventory& inventory, const std::function<void(int item)>& downFun);

  void show(Emphasis emphasis);
  void down_Fun();  // the next page, if it holds anything
  void up_Fun();    // the previous page
  // Where on the stage an item flies to for that slot, counted from 1.
  platform::Point landing(int slot) const;
  // Whether a point of the stage lies in the inventory's column, pagers and all.
  bool covers(platform::Point point) const;

 private:
  struct InventorySlot {
    platform::Clip* clip;
    platform::Clip* picture = nullptr;
    int shownItem = 0;
  };

  int itemIn(int index) const;
  bool hasNextPage() const;
  void show(int index, Emphasis emphasis);
  void layOut();
  void showName();

  platform::Clip& screen_;
  const Definition& definition_;
  const LevelArt& art_;
  const Inventory& inventory_;
  std::vector<InventorySlot> slots_;
  int invcnt_ = 0;  // the page shown, from 0
  const InventorySlot* hovered_ = nullptr;
};

}  // namespace level
