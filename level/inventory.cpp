/*
 * Keeps the carried stacks in a list without gaps and writes the whole list to the store after
 * every change. A slot's number is its place in the list plus one, so taking out a stack moves the
 * later ones down. Lookups go through getspace, where 0 means absent.
 */
#include "level/inventory.h"

#include <algorithm>
#include <cmath>

namespace level {
namespace {

// True, the slot's number, the item and its count; empty for an empty slot.
using SlotRecord = platform::SaveStore::List;

std::string keyOf(int slot) {
  return "inv" + std::to_string(slot);
}

// 0 for anything but a small whole number from 1 up.
int wholeNumber(const platform::SaveStore::Plain& value) {
  // Text, 2.5 and NaN all give 0, and the upper limit keeps the cast within int.
  const double* number = std::get_if<double>(&value);
  return number && *number >= 1 && *number <= 1e6 && *number == std::trunc(*number)
             ? static_cast<int>(*number)
             : 0;
}

}  // namespace

void Inventory::arrangeinventary(bool saved) {
  slots_.clear();
  for (int slot = 1; saved && slot <= itemcount; ++slot) {
    const SlotRecord record = sharedobj_.get<SlotRecord>(keyOf(slot)).value_or(SlotRecord());
    // A missing key and an empty slot both come out as an empty list, which must not be indexed.
    if (record.size() < 4) continue;
    const Item* item = definition_.item(wholeNumber(record[2]));
    const int count = wholeNumber(record[3]);
    // The first record of an item wins and a later duplicate is dropped. The final restore then
    // writes the list back closed up.
    if (item && count >= 1 && count <= item->pickupCount() && getspace(item->id) == 0)
      slots_.push_back({item->id, count});
  }
  restore();
}

int Inventory::count(int item) const {
  const int slot = getspace(item);
  return slot == 0 ? 0 : slots_[slot - 1].count;
}

int Inventory::getspace(int item) const {
  const auto slot = std::ranges::find(slots_, item, &Slot::objectId);
  return slot == slots_.end() ? 0 : static_cast<int>(slot - slots_.begin()) + 1;
}

int Inventory::getfreespace() const {
  return slots_.size() < itemcount ? static_cast<int>(slots_.size()) + 1 : 0;
}

int Inventory::slotFor(int item) const {
  return getspace(item) != 0 ? getspace(item) : getfreespace();
}

void Inventory::add(int item) {
  if (getspace(item) == 0) slots_.push_back({item, 0});
  ++slots_[getspace(item) - 1].count;
  restore();
}

void Inventory::rearrange1(int item) {
  // An item that is not carried also comes this way, and nothing is erased.
  if (count(item) <= 1) return visiblefalse(item);
  --slots_[getspace(item) - 1].count;
  restore();
}

void Inventory::visiblefalse(int item) {
  std::erase_if(slots_, [item](const Slot& slot) { return slot.objectId == item; });
  restore();
}

void Inventory::restore() {
  // Slots past the end get an empty record, so a stack just removed does not come back on the next
  // load.
  for (int slot = 1; slot <= itemcount; ++slot) {
    SlotRecord record;
    if (slot <= std::ssize(slots_))
      record = {true, 1.0 * slot, 1.0 * slots_[slot - 1].objectId, 1.0 * slots_[slot - 1].count};
    sharedobj_.set(keyOf(slot), std::move(record));
  }
}

}  // namespace level
