/*
 * Draws the inventory as a column of slot clips and turns pages by moving them. The public show
 * fits each slot to its item and emphasis, then lays out the page, then refreshes the name. That
 * order matters, since layOut finds the selected slot by the glow set before it and showName reads
 * the item last shown.
 */
#include "level/inventory_panel.h"

namespace level {

using platform::Clip;
using platform::Point;
using platform::Pointer;

namespace {

constexpr int slotsPerPage = 5;
constexpr double slotSpacing = 70;
constexpr double wellBelowOrigin = 52;
constexpr Point parked{0, -220};
constexpr double selectedAlpha = 0.5;
constexpr double idlePagerAlpha = 0.3;

}  // namespace

InventoryPanel::InventoryPanel(Clip& screen, const Definition& definition, const LevelArt& art,
                               const Inventory& inventory, const std::function<void(int)>& downFun)
    : screen_(screen), definition_(definition), art_(art), inventory_(inventory) {
  for (int index = 0; index < Inventory::itemcount; ++index) {
    // A copy, so that each slot has its own name and the shared art stays as it is.
    platform::Drawing design = *art.slot;
    design.name = "pos" + std::to_string(index + 1);
    Clip& clip = screen["inventory_mc"].add(platform::share(std::move(design)));
    slots_.push_back({&clip});
    clip.handCursor = true;
    // The item is looked up at the press, not now, because stacks move between slots.
    clip.on(Pointer::Down, "downFun", [this, index, downFun] { downFun(itemIn(index)); });
    clip.on(Pointer::Over, "zoomin", [this, index] {
      // The address is taken when the pointer arrives, after the vector has stopped growing.
      hovered_ = &slots_[index];
      showName();
    });
    clip.on(Pointer::Out, "zoomout", [this] {
      hovered_ = nullptr;
      showName();
    });
  }
  show({});
}

int InventoryPanel::itemIn(int index) const {
  return index < std::ssize(inventory_.slots()) ? inventory_.slots()[index].objectId : 0;
}

void InventoryPanel::show(Emphasis emphasis) {
  for (int index = 0; index < Inventory::itemcount; ++index) show(index, emphasis);
  layOut();
  showName();
}

void InventoryPanel::show(int index, Emphasis emphasis) {
  InventorySlot& slot = slots_[index];
  Clip& clip = *slot.clip;
  const int item =
      itemIn(index) == emphasis.inspected || itemIn(index) == emphasis.lifted ? 0 : itemIn(index);
  // The picture is rebuilt only when the item changes.
  if (item != slot.shownItem) {
    if (slot.picture) slot.picture->remove();
    slot.picture = item == 0 ? nullptr : &clip["picture"].add(art_.items.at(item));
    slot.shownItem = item;
  }
  const int count = inventory_.count(item);
  // A single item shows "1" only if it can stack. An empty slot has count 0, so its item is never
  // looked up.
  clip["txt"].setText(count > 1 || (count == 1 && definition_.item(item)->stackable) ? std::to_string(count)
                                                                                     : "");

  // Without the test for 0, every empty slot would light up when nothing is highlighted.
  const bool highlighted = item != 0 && item == emphasis.highlighted;
  clip.alpha = highlighted ? selectedAlpha : 1;
  clip.glow = highlighted ? std::optional(definition_.glow) : std::nullopt;
  if (highlighted) clip.raise();
}

bool InventoryPanel::hasNextPage() const {
  // Slots fill without gaps, so the first slot of the next page answers for all of it: with 5
  // items on page 0, index 5 is empty and there is none.
  return itemIn((invcnt_ + 1) * slotsPerPage) != 0;
}

void InventoryPanel::down_Fun() {
  if (hasNextPage()) ++invcnt_;
  layOut();
}

void InventoryPanel::up_Fun() {
  if (invcnt_ > 0) --invcnt_;
  layOut();
}

void InventoryPanel::layOut() {
  // A page whose items were all used gives way to the last one that holds any.
  while (invcnt_ > 0 && itemIn(invcnt_ * slotsPerPage) == 0) --invcnt_;
  Clip& selection = screen_["inventory_mc"]["selection"];
  selection.visible = false;
  for (int index = 0; index < Inventory::itemcount; ++index) {
    // On page 1, index 7 gets place 2 and stands at 140, while index 3 gets -2 and is parked.
    // Later pages simply run on below.
    const int place = index - invcnt_ * slotsPerPage;
    Clip& slot = *slots_[index].clip;
    slot.setPosition(place < 0 ? parked : Point{0, place * slotSpacing});
    if (!slot.glow) continue;
    selection.visible = true;
    // A selected slot on an earlier page takes the frame along to the parking place.
    selection.setPosition(slot.position());
  }
  screen_["upbtn"].alpha = invcnt_ > 0 ? 1 : idlePagerAlpha;
  screen_["downbtn"].alpha = hasNextPage() ? 1 : idlePagerAlpha;
}

Point InventoryPanel::landing(int slot) const {
  // Follows the slot's present position, so the page must be laid out first. A slot of 0 is not
  // allowed.
  return slots_[slot - 1].clip->toStage().map(Point{0, wellBelowOrigin});
}

bool InventoryPanel::covers(Point point) const {
  const Clip& column = screen_["inventory_mc"];
  const platform::Rect window = column.drawing().window.value_or(platform::Rect{});
  // Only the left edge counts: everything to the right of it is covered, at any height.
  return point.x >= column.toStage().map(window).x;
}

void InventoryPanel::showName() {
  Clip& name_txt = screen_["name_txt"];
  name_txt.visible = hovered_ != nullptr;
  screen_["name_plate"].visible = hovered_ && hovered_->shownItem != 0;
  if (!hovered_) return;
  name_txt.setText(hovered_->shownItem == 0 ? "" : definition_.item(hovered_->shownItem)->name);
}

}  // namespace level
