/*
 * Answers lookups on a level's declaration by scanning its lists from the front, so the first
 * match wins where two entries agree. Each result points into the Definition's own vectors, so it
 * must not be kept across a change to the list it came from.
 */
#include "level/definition.h"

#include <algorithm>

namespace level {
namespace {

template <typename Element>
const Element* findIn(const std::vector<Element>& elements, auto matches) {
  const auto found = std::ranges::find_if(elements, matches);
  return found == elements.end() ? nullptr : &*found;
}

}  // namespace

std::string Definition::folder() const {
  return (number < 10 ? "level0" : "level") + std::to_string(number);
}

const Item* Definition::item(int id) const {
  return findIn(items, [id](const Item& item) { return item.id == id; });
}

const Item* Definition::itemOfPickup(int pickup) const {
  // Ranges are tried before ids. If item 3 has further pickups 10 to 12, pickup 11 yields item 3;
  // the default range, 0 to -1, holds no pickup.
  const Item* stack = findIn(items, [pickup](const Item& item) {
    return pickup >= item.morePickups.first && pickup <= item.morePickups.last;
  });
  return stack ? stack : item(pickup);
}

const View* Definition::view(std::string_view label) const {
  return findIn(views, [label](const View& view) { return view.label == label; });
}

const PlacedClip* Definition::clip(std::string_view view, std::string_view name) const {
  return findIn(clips, [=](const PlacedClip& clip) { return clip.view == view && clip.name == name; });
}

const PlacedClip* Definition::camera(std::string_view view) const {
  return findIn(clips, [=](const PlacedClip& clip) {
    // Only the first kind counts: a SceneZoom listed later does not make the clip a camera.
    return clip.view == view && !clip.kinds.empty() && std::holds_alternative<SceneZoom>(clip.kinds.front());
  });
}

const Panel* Definition::panel(std::string_view name) const {
  return findIn(pages.panels, [name](const Panel& panel) { return panel.name == name; });
}

}  // namespace level
