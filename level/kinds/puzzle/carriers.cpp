#include "level/kinds/puzzle/carriers.h"

namespace level {

using platform::Clip;

Carriers::Carriers(Clip& board) : board_(board) {
  for (const char* name : {"t1", "t2", "hide_mc1"}) {
    if (Clip* part = board_.child(name)) part->visible = false;
  }
}

// The cover's visibility is the only record of a move under way, so on a board without one this is
// false even while carriers slide.
bool Carriers::moving() const {
  const Clip* cover = board_.child("hide_mc1");
  return cover && cover->visible;
}

void Carriers::carry(Clip& from, Clip& to) const {
  Clip* there = board_.child("t2");
  if (!there) return;
  Clip* back = board_.child("t1");
  Clip* cover = board_.child("hide_mc1");
  if (cover) cover->visible = true;
  from.visible = to.visible = false;
  const auto send = [](Clip& carrier, const Clip& start, const Clip& end, int picture,
                       platform::Callback done) {
    carrier.visible = true;
    carrier.gotoAndStop(picture);
    carrier.setPosition(start.position());
    carrier.slideTo(end.position(), duration, std::move(done));
  };
  if (back) send(*back, to, from, from.frame(), [back] { back->visible = false; });
  // The frames are already exchanged, so `to` now holds the picture that left `from`. The callback
  // keeps references to both places, which must outlive the slide.
  send(*there, from, to, to.frame(), [there, cover, &from, &to] {
    there->visible = false;
    if (cover) cover->visible = false;
    from.visible = to.visible = true;
  });
}

}  // namespace level
