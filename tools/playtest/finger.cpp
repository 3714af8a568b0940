/*
 * Turns names into points on the stage, and points into pointer events. Names are matched against
 * the live clips at each call and nothing is kept between calls, so a path means whatever is on
 * show at that moment. A tap needs a point where the stage's own hit test gives back the clip,
 * while a drop needs only the middle of a box on the stage. Presses, moves and releases all pass
 * through the same three methods, which tell the recorder before the runtime. Time passes only
 * while a drag moves and while things settle.
 */
#include "tools/playtest/finger.h"

#include <algorithm>

namespace playtest {

using platform::Clip;
using platform::Point;

namespace {

// Matches from the last part of the path backwards: the clip's own name first, then the rest
// against its holders, however far up. So "a.c" fits a c inside a b inside an a.
bool answersTo(const Clip& clip, std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // Without a dot, npos + 1 wraps round to 0 and the whole path is compared.
  if (clip.name() != path.substr(dot + 1)) return false;
  if (dot == path.npos) return true;
  for (const Clip* holder = clip.holder(); holder; holder = holder->holder()) {
    if (answersTo(*holder, path.substr(0, dot))) return true;
  }
  return false;
}

}  // namespace

std::optional<Point> reach(const Clip& clip) {
  const std::optional<platform::Rect> whole = clip.hitBox();
  if (!whole || !clip.shown()) return std::nullopt;
  const platform::Rect box = whole->intersection(platform::stageArea);
  if (box.empty()) return std::nullopt;
  constexpr double shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};  // the middle first, as a player aims
  // Up to 25 points, row by row: in a box from x 100 that is 200 wide, the middle row is tried at
  // 200, 160, 240, 120 and 280 before any other row. A clip that shows only between these points
  // counts as out of reach.
  for (const double down : shares) {
    for (const double across : shares) {
      const Point point{box.x + box.width * across, box.y + box.height * down};
      if (&clip.stage().objectAt(point) == &clip) return point;
    }
  }
  return std::nullopt;
}

std::vector<const Clip*> Finger::matches(const std::string& path) const {
  std::vector<const Clip*> found;
  runtime_.stage.root().forEach([&](const Clip& clip) {
    if (answersTo(clip, path)) found.push_back(&clip);
  });
  return found;
}

// Names may be shared, so the first match that can be reached wins. If none can, the message tells
// what was wrong with the last one.
Point Finger::locate(const std::string& path) const {
  std::string why = "is absent";
  for (const Clip* clip : matches(path)) {
    if (const std::optional<Point> point = reach(*clip)) return *point;
    if (!clip->shown()) {
      why = "is hidden";
    } else if (!clip->hitBox()) {
      why = "has no hit box";
    } else {
      const std::string& cover = runtime_.stage.objectAt(clip->hitBox()->centre()).name();
      why = cover.empty() ? "is out of reach, or input is off" : "is covered by " + cover;
    }
  }
  throw Failure(path + ' ' + why);
}

bool Finger::canTap(const std::string& path) const {
  return std::ranges::any_of(matches(path), [](const Clip* clip) { return reach(*clip).has_value(); });
}

std::vector<std::string> Finger::tappable() const {
  std::vector<std::string> names;
  runtime_.stage.root().forEach([&](const Clip& clip) {
    // A name is skipped only once it is listed, so a namesake met earlier but out of reach does
    // not hide one that can be touched.
    if (clip.name().empty() || std::ranges::find(names, clip.name()) != names.end()) return;
    if (reach(clip)) names.push_back(clip.name());
  });
  return names;
}

void Finger::down(Point point) {
  if (recorder_) recorder_("down", point);
  runtime_.pointerDown(point);
}

void Finger::move(Point point) {
  if (recorder_) recorder_("move", point);
  runtime_.pointerMove(point);
}

void Finger::up(Point point) {
  if (recorder_) recorder_("up", point);
  runtime_.pointerUp(point);
  runtime_.pointerOut();
}

void Finger::back() {
  // A key has no place, so the point is a blank one and the recorder must go by the event's name.
  if (recorder_) recorder_("back", {});
  runtime_.report(platform::Application::Event::BackKey);
}

void Finger::click(Point point) {
  // Only whole taps and drags reach the onlooker; a bare press, move or release does not.
  if (onlooker_) onlooker_(point);
  down(point);
  up(point);
}

void Finger::touchSlot(int slot) {
  const std::string name = "pos" + std::to_string(slot);
  showSlot(name);
  tap(name);
}

void Finger::showSlot(const std::string& path) {
  if (!path.starts_with("pos")) return;
  constexpr int pages = 6;
  // At most six turns down and then six up, ending as soon as the slot can be tapped. If the
  // button itself cannot be reached, its tap throws.
  for (int turn = 0; turn < 2 * pages && !canTap(path); ++turn) tap(turn < pages ? "downbtn" : "upbtn");
}

// Asks less than a tap does: the target may be covered, as it may well be by the thing being
// dragged.
Point Finger::aim(const std::string& path) const {
  std::string why = "is absent";
  for (const Clip* clip : matches(path)) {
    if (!clip->shown()) {
      why = "is hidden";
      continue;
    }
    std::optional<platform::Rect> box = clip->hitBox();
    // A drop is judged by boxes, so a target without one of its own is aimed at by its parts'.
    clip->forEach([&](const Clip& part) {
      const std::optional<platform::Rect> own = part.hitBox();
      if (clip->hitBox() || !own || !part.shown()) return;
      if (!box) box = own;
      // The far edges are taken before the near ones move, as the size is measured from the new
      // corner: 20 to 60 joined with 10 to 30 gives x 10 and width 50.
      const double right = std::max(box->right(), own->right());
      const double bottom = std::max(box->bottom(), own->bottom());
      box->x = std::min(box->x, own->x);
      box->y = std::min(box->y, own->y);
      box->width = right - box->x;
      box->height = bottom - box->y;
    });
    // Enlarged away, as by a zooming scene, it is out of a finger's reach.
    if (box && platform::stageArea.contains(box->centre())) return box->centre();
    why = box ? "is off the stage" : "has no box";
  }
  throw Failure(path + ' ' + why);
}

bool Finger::canAim(const std::string& path) const {
  try {
    aim(path);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

Finger::Stroke Finger::stroke(const std::string& from, const std::string& to) {
  // Paging comes first, since it changes what is on show; both points are then fixed before
  // anything is pressed.
  showSlot(from);
  Stroke stroke{.start = locate(from), .moves = {}, .end = aim(to)};
  constexpr int steps = 8;
  // The last move lands on the end itself: from x 100 to 180 the moves go to 110, 120 and so on up
  // to 180.
  for (int step = 1; step <= steps; ++step) {
    stroke.moves.push_back({stroke.start.x + (stroke.end.x - stroke.start.x) * step / steps,
                            stroke.start.y + (stroke.end.y - stroke.start.y) * step / steps});
  }
  return stroke;
}

void Finger::drag(const std::string& from, const std::string& to) {
  const Stroke path = stroke(from, to);
  // Seen as a touch of the slot and one of the target, both before the copy hides what lies under it.
  if (onlooker_) {
    onlooker_(path.start);
    onlooker_(path.end);
  }
  down(path.start);
  for (const Point point : path.moves) {
    runtime_.advance(strokeStep);
    move(point);
  }
  up(path.end);
}

void Finger::settle() {
  constexpr platform::Millis step = 50;
  constexpr platform::Millis shortDelay = 1000;
  constexpr platform::Millis patience = 20'000;
  // Something that never stops moving costs 400 steps and no more. Running out of patience is not
  // a failure, so the caller is not told.
  for (platform::Millis waited = 0; waited < patience && runtime_.stage.busy(shortDelay); waited += step) {
    runtime_.advance(step);
  }
}

void Finger::taps(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Looked up only after the tap before it has settled, so a path may name something that an
    // earlier tap brings up.
    tap(path);
    settle();
  }
}

}  // namespace playtest
