/*
 * Paints one art file on a stage of its own and writes the picture out. The frame orders are
 * applied first, one after another, then the stage is painted once, and the hit boxes are drawn
 * over the finished picture before it is saved. A bad order throws Failure before anything is
 * painted.
 */
#include "tools/playtest/preview.h"

#include "platform/paint/painter.h"
#include "tools/playtest/finger.h"

namespace playtest {
namespace {

using platform::Clip;

void sendToFrame(Clip& root, const std::string& order) {
  const std::size_t equals = order.find('=');
  const std::string name = order.substr(0, equals);
  // An order without "=" and one whose number cannot be read both come out as 0, so the next check
  // rejects them together.
  const int frame = equals == order.npos ? 0 : std::atoi(order.c_str() + equals + 1);
  if (frame < 1) throw Failure("expected NAME=FRAME, not " + order);
  // Clips are gathered before any is moved, so the walk over the tree is finished by then. Several
  // clips may share a name, and all of them are moved.
  std::vector<Clip*> clips;
  if (name == ".") clips.push_back(&root);
  root.forEach([&](Clip& clip) {
    if (name == "all" || clip.name() == name) clips.push_back(&clip);
  });
  if (clips.empty()) throw Failure("there is no clip \"" + name + '"');
  for (Clip* clip : clips) clip->gotoAndStop(frame);
}

void outlineHitBoxes(const Clip& root, cairo_surface_t* image) {
  const platform::paint::Context owned(cairo_create(image));
  cairo_t* context = owned.get();
  cairo_set_source_rgb(context, 0, 1, 0.3);
  cairo_set_line_width(context, 1);
  cairo_set_font_size(context, 12);
  root.forEach([&](const Clip& clip) {
    const std::optional<platform::Rect> box = clip.hitBox();
    if (!box) return;
    cairo_rectangle(context, box->x, box->y, box->width, box->height);
    cairo_stroke(context);
    // Text is placed by its baseline, so 12 below the top edge puts the name inside the box.
    cairo_move_to(context, box->x + 2, box->y + 12);
    cairo_show_text(context, clip.name().c_str());
  });
}

}  // namespace

void preview(platform::ArtLibrary& art, const std::string& reference, const std::vector<std::string>& frames,
             bool hitBoxes, const std::filesystem::path& picture) {
  platform::Stage stage;
  Clip& root = stage.root().add(art.load(reference));
  for (const std::string& order : frames) sendToFrame(root, order);
  platform::paint::Painter painter(800, 480);
  painter.paint(stage);
  if (hitBoxes) outlineHitBoxes(root, painter.image());
  painter.writePng(picture);
}

}  // namespace playtest
