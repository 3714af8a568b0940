/*
 * Unfolds an element into a tree of drawings. read() takes an element's own attributes and either
 * hands it over whole as a picture or passes it to readContent(), which calls read() again for the
 * target of a use or for structured children. The recursion shares `ancestors_`, a stack of the
 * elements around the current one that also gives the depth, and `objects_`, a running total.
 */
#include "platform/svg/drawing_reader.h"

#include <algorithm>
#include <utility>

#include "platform/svg/attributes.h"

namespace platform::svg {
namespace {

// The depth limit alone would not bound the work, since a target is read again for each use: ten
// uses of a group that holds ten uses make a hundred reads.
constexpr int mostObjects = 50'000;

int lastFrameNamed(const Drawing& drawing) {
  // 0 means that no frame is named, since frames count from 1. A span 3-7 and a track that ends at
  // 12 give 12.
  int last = 0;
  for (const FrameSpan& span : drawing.frames.spans) last = std::max(last, span.last);
  if (const Motion* motion = drawing.motion.get()) {
    for (const Motion::Track* track :
         {&motion->move, &motion->turn, &motion->scale, &motion->skew, &motion->fade}) {
      if (!track->empty()) last = std::max(last, track->back().frame);
    }
  }
  return last;
}

// A <use> and the drawing that it shows are one object, and the <use> has the last word.
void absorb(Drawing& use, Drawing& shown) {
  if (use.name.empty()) use.name = shown.name;
  if (!use.timeline) use.timeline = shown.timeline;
  // The hit box is in the coordinates of the shown drawing, so its placement carries it into those
  // of the use.
  if (!use.hit && shown.hit) use.hit = shown.placement.map(*shown.hit);
  use.button = use.button || shown.button;
  // What has moved up is cleared here, or the one object would appear twice in the tree.
  shown.name.clear();
  shown.timeline.reset();
  shown.hit.reset();
  shown.button = false;
}

class Reader {
 public:
  Reader(Files& files, PictureWriter& pictures) : files_(files), pictures_(pictures) {}

  // `length` is that of the enclosing timeline, 0 where there is none.
  Drawing read(const Element& element, int length) {
    checkDepth(element, static_cast<int>(ancestors_.size()));
    if (++objects_ > mostObjects) element.fail("unfolds into too many objects");
    Drawing drawing{.name = std::string(element["data-name"]),
                    .timeline = readTimeline(element),
                    .frames = readFrames(element),
                    .placement = readPlacement(element),
                    .opacity = readNumber(element, "opacity").value_or(1),
                    .motion = readMotion(element),
                    .hit = readBox(element, "data-hit"),
                    .window = readBox(element, "data-window"),
                    .button = element.has("data-button"),
                    .soft = element.has("data-soft")};
    // An element's frames are those of the timeline around it, not of its own: 5-12 fails inside a
    // length of 10, and any frame at all fails where `length` is 0.
    if (const int last = lastFrameNamed(drawing); last > length) {
      element.fail("names frame " + std::to_string(last) + ", but " +
                   (length == 0 ? "nothing around it has a data-length or data-still"
                                : "its timeline ends at " + std::to_string(length)));
    }
    if (isTextField(element)) drawing.text = element.node.child_value();
    if (files_.holdsStructure(element)) {
      readContent(drawing, element, drawing.timeline ? drawing.timeline->length : length);
    } else if (!element.is("g") || element.node.first_child()) {
      drawing.picture = pictures_.look(ancestors_, element);
    }
    return drawing;
  }

 private:
  void readContent(Drawing& drawing, const Element& element, int length) {
    if (element.has("clip-path")) element.fail("clip-path cannot cut display objects; use data-window");
    ancestors_.push_back(element);
    if (element.is("use")) {
      Drawing shown = read(files_.target(element), length);
      // A shown drawing with frames, motion or text of its own stays a separate object beneath the
      // use.
      if (lastFrameNamed(shown) == 0 && !shown.text) absorb(drawing, shown);
      drawing.children.push_back(share(std::move(shown)));
    } else {
      readChildren(drawing, element, length);
    }
    ancestors_.pop_back();
  }

  void readChildren(Drawing& drawing, const Element& element, int length) {
    std::vector<Element> run;
    // Plain siblings in a row become one picture. Closing the run before a structured child keeps
    // the painting order: three paths, a button and two paths give three children.
    const auto endRun = [&] {
      if (!run.empty()) drawing.children.push_back(share({.picture = pictures_.run(ancestors_, run)}));
      run.clear();
    };
    for (const Element& child : element.drawnChildren()) {
      if (files_.structured(child)) {
        endRun();
        drawing.children.push_back(share(read(child, length)));
      } else {
        run.push_back(child);
      }
    }
    endRun();
  }

  Files& files_;
  PictureWriter& pictures_;
  std::vector<Element> ancestors_;
  int objects_ = 0;
};

}  // namespace

// A new Reader for each call, so the count of objects starts afresh and an error leaves no stale
// ancestors behind.
DrawingPtr readDrawing(Files& files, PictureWriter& pictures, const Element& element) {
  return share(Reader(files, pictures).read(element, 0));
}

}  // namespace platform::svg
