/*
 * Runs a dragging puzzle in which pieces must reach a box without their hit boxes meeting an
 * obstacle's. layOut poses the clip from the saved flag and, if it is unsolved, adds one press
 * handler that starts a drag with move, drop and lost callbacks. The callbacks of one drag share a
 * live flag, and all drags of a showing share a count of boxed pieces. check tests the same hit
 * boxes in the art, so that no piece starts where a drag would fail or already be home.
 */
#include "level/kinds/drag_maze.h"

#include <memory>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"
#include "platform/stage.h"

namespace level {

using platform::Clip;
using platform::Point;
using platform::Rect;

namespace {

// Compares hit boxes, not drawn outlines. A missing clip or one without a hit box touches nothing,
// so an obstacle absent from the art blocks no piece.
bool touches(const Clip* one, const Clip& other) {
  const std::optional<Rect> a = one ? one->hitBox() : std::nullopt;
  const std::optional<Rect> b = other.hitBox();
  return a && b && !a->intersection(*b).empty();
}

// The pieces in the box during this showing.
constexpr double ghost = 0.3;

struct Boxed {
  int count = 0;
};

}  // namespace

void DragMaze::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& maze = room.clip();
  Clip* box = maze.child("box1");
  const bool solved = room.data()[sets];
  if (box) box->gotoAndStop(solved ? 2 : 1);
  // The box shows a ghost of each piece until it is in.
  for (int number = 1; number <= pieces && box && !solved; ++number) {
    if (Clip* picture = box->child(piece(number))) picture->alpha = ghost;
  }
  for (int number = 1; number <= pieces; ++number) {
    if (Clip* piece = maze.child(this->piece(number))) {
      piece->visible = !solved;
      piece->handCursor = true;
    }
  }
  // Once solved, no press handler is added and the count below is not needed.
  if (solved) return;
  // Shared by pointer so that the drop of each drag adds to the same count after layOut has
  // returned.
  const auto boxed = std::make_shared<Boxed>();
  room.onPart(platform::Pointer::Down, 1, [this, &room, &maze, box, boxed](Clip& piece) {
    const std::optional<int> number = numberAfter("s", piece.name());
    // A boxed piece is invisible, so the last test also keeps it from being dragged and counted
    // twice.
    if (!number || *number < 1 || *number > pieces || room.dragging() || !piece.visible) return;
    const Point start = piece.position();
    // The pointer is in stage coordinates and the piece's position in its parent's. The matrix is
    // taken once at the press and copied into the move callback.
    const platform::Matrix toParent = piece.parent()->toStage().inverse();
    const Point grip = toParent.map(maze.stage().pointer());
    // A piece at (100, 50) gripped at (110, 45) has the offset (-10, 5), so a pointer at (210,
    // 145) in the parent's coordinates puts it at (200, 150).
    const Point offset{start.x - grip.x, start.y - grip.y};
    piece.raise();
    const auto back = [&piece, start] { piece.setPosition(start); };
    // Cleared when an obstacle sends the piece back. Later moves and the release of the same drag
    // then do nothing, and only a new press can move the piece again.
    const auto live = std::make_shared<bool>(true);
    room.drag({.move =
                   [this, &maze, &piece, toParent, offset, back, live](Point at) {
                     if (!*live) return;
                     const Point to = toParent.map(at);
                     piece.setPosition({to.x + offset.x, to.y + offset.y});
                     for (int number = 1; number <= obstacles; ++number) {
                       if (!touches(maze.child(obstacle(number)), piece)) continue;
                       *live = false;
                       return back();
                     }
                   },
               .drop =
                   [this, &room, &piece, box, boxed, back, live](Point) {
                     if (!*live) return;
                     if (!box || !touches(box, piece)) return back();
                     piece.visible = false;
                     if (Clip* picture = box->child(piece.name())) picture->alpha = 1;
                     // Only a drop on the box gets here, so with 9 pieces the first eight return
                     // and the ninth turns the box and sets the flag.
                     if (++boxed->count < pieces) return;
                     box->gotoAndStop(2);
                     room.data().set(sets);
                   },
               .lost = back});
  });
}

void DragMaze::check(KindCheck& check) const {
  check.requireDeclared({sets});
  const Clip* box = check.requirePart("box1");
  if (!box) return;
  check.require(box->length() >= 2, "box1 has no solved frame");
  check.require(box->hitBox().has_value(), "box1 has no box to drop in");
  for (int number = 1; number <= pieces; ++number) {
    check.require(box->child(piece(number)) != nullptr, "box1 has no picture of " + piece(number));
    const Clip* placed = check.clip().child(piece(number));
    check.require(!touches(placed, *box), piece(number) + " starts in the box");
    for (int other = 1; other <= obstacles; ++other) {
      if (const Clip* wall = check.clip().child(obstacle(other)))
        check.require(!touches(placed, *wall), piece(number) + " starts on " + obstacle(other));
    }
  }
}

Parts DragMaze::parts() const {
  Parts parts{.shown = {"box1"}};
  for (int number = 1; number <= pieces; ++number) parts.touched.push_back(piece(number));
  for (int number = 1; number <= obstacles; ++number) parts.touched.push_back(obstacle(number));
  return parts;
}

}  // namespace level
