#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/kinds.h"
#include "level/shared_values.h"
#include "level/sounds.h"
#include "platform/clip.h"

namespace level {

// The labels of the pages that every level has.
inline constexpr const char* titlePage = "start";
inline constexpr const char* helpPage = "helppage";
inline constexpr const char* menuPage = "menupage";

// Its picture is "#item<id>" in the level's items.svg, and the pickup "object<id>" collects it.
struct Item {
  struct Numbers {
    int first = 0;
    int last = -1;
  };

  int id;
  std::string name;
  bool stackable = false;    // shows its count even at 1
  Numbers morePickups = {};  // further pickups that are collected as this item
  std::string view = {};     // selecting it opens this inspect view instead
  Flags spentBy = {};        // it leaves the inventory once these are set
  // Set, but not stored, while the item's view is open from it, as though it lay there. Meanwhile the
  // others that open the same view are selected as plain items.
  std::optional<Flag> marks = {};

  int pickupCount() const { return 1 + morePickups.last - morePickups.first + 1; }
};

// A scene ("main1"), a close-up ("zoom1") or an inspect view ("iner1"), drawn in <label>.svg.
struct View {
  std::string label;
  std::string back = {};  // where a close-up's "backbtn" leads
  Flags sets = {};        // the clues that it shows

  bool inspects() const { return label.starts_with("iner"); }
};

// Using `item` in the view `at`, while `target` rests at the stage or socket that waits for `sets` and
// `needs` holds.
struct Rule {
  enum class Consumes { One, Stack, None };  // None keeps it selected

  int item;
  std::string at;
  std::string target;
  Flag sets;
  std::optional<int> hitArea = {};  // tells apart the targets of one view: 2 is "hit2"
  std::optional<int> count = {};    // the stack must hold exactly so many
  Consumes consumes = Consumes::One;
  Actions then = {};
  Condition needs = {};
};

// A clip of a view's art, at any depth, and its stages in order.
struct PlacedClip {
  std::string view;
  std::string name;
  std::vector<Kind> kinds;
};

// A drawing laid over every view, above the play screen, whose clips a level declares by its name.
struct Panel {
  std::string name;
  std::string art;  // from the game's folder
};

// The pages of the game clip besides its title page and its views. Every level has the option, help and
// instruction pages; the others it may draw for itself.
struct Pages {
  std::string end = "art/play/end.svg";
  std::string menu = {};      // a "menupage", which "menubtn" opens and "closebtn" leaves
  std::string menuLink = {};  // else a setting: the page that "menubtn" opens, while play goes on
  std::vector<Panel> panels = {};
};

// Whether a target takes the selected item as the finger lifts from it or as it touches it, or no item
// is selected and the player drags a copy of it from its slot onto the target, whose box it must overlap.
enum class ItemUse { TapUseRelease, TapUsePress, Drag };

// When a pickup counts as taken: as it lands in its slot, or all at once at the tap (`EarlyPickupFlag`),
// its flag, its slot and the saved game together, so that the flight is only a picture.
enum class PickupSave { OnLanding, EarlyPickupFlag };

// The highlight of the selected slot.
struct SelectGlow {
  static constexpr platform::Glow strong{.blur = 5, .strength = 5, .quality = 2};
  static constexpr platform::Glow soft{.blur = 5, .strength = 2, .quality = 1};
};

// All that a level is, besides its art.
struct Definition {
  int number;
  std::string store;
  ItemUse itemUse = ItemUse::TapUseRelease;
  PickupSave pickupSave = PickupSave::OnLanding;
  platform::Glow glow = SelectGlow::soft;
  bool moreGamesLink = false;    // "more1" on the title page and "more" (or "morega") on the end frame
  bool playAgain = false;        // "plagain" and "rate" on the end frame
  bool titleClickSound = false;  // "play_btn" and "continue_btn" click before they act
  std::vector<FlagRange> flags;
  std::vector<Item> items;
  std::vector<View> views;
  std::vector<Rule> rules;
  std::vector<PlacedClip> clips;
  Pages pages = {};
  Sounds sounds = {};
  std::vector<SharedStart> shared = {};   // unsaved values that its clips share
  std::vector<std::string> numbers = {};  // whole numbers that it stores, such as "timeCount"

  // Such as "level01": the name of its folder, among the levels and among the saves.
  std::string folder() const;
  // These return null where there is none.
  const Item* item(int id) const;
  const Item* itemOfPickup(int pickup) const;
  const View* view(std::string_view label) const;
  const PlacedClip* clip(std::string_view view, std::string_view name) const;
  const PlacedClip* camera(std::string_view view) const;  // the clip that zooms the view's scene
  const Panel* panel(std::string_view name) const;
};

}  // namespace level
