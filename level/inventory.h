#pragma once

#include <vector>

#include "level/definition.h"
#include "platform/save_store.h"

namespace level {

// What the player carries: slots filled from the first without gaps, mirrored in the store.
class Inventory {
 public:
  static constexpr int itemcount = 30;  // slots

  struct Slot {
    int objectId;  // the item
    int count;

    bool operator==(const Slot&) const = default;
  };

  Inventory(const Definition& definition, platform::SaveStore& sharedobj)
      : definition_(definition), sharedobj_(sharedobj) {}

  // Reads the slots of a saved game, dropping impossible records, or else starts empty.
  void arrangeinventary(bool saved);

  const std::vector<Slot>& slots() const { return slots_; }
  int count(int item) const;
  // The slot, counted from 1, that holds the item; 0 if none does.
  int getspace(int item) const;
  // The first empty slot; 0 if none is.
  int getfreespace() const;
  // Where the item would land; 0 if there is no room for it.
  int slotFor(int item) const;

  void add(int item);
  // Takes out one of a stack.
  void rearrange1(int item);
  // Takes out the whole stack, if there is one.
  void visiblefalse(int item);

 private:
  // Rewrites every slot's record.
  void restore();

  const Definition& definition_;
  platform::SaveStore& sharedobj_;
  std::vector<Slot> slots_;
};

}  // namespace level
