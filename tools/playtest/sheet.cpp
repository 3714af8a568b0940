/*
 * Photographs the title page and every view of a level, and gathers the pictures on one contact
 * sheet. Each picture gets a fresh stage, on which the clips are set directly to the frames and
 * visibility they should have, so no pose carries over into the next. The views are taken twice,
 * unsolved and solved. One painter serves all pictures, so each is saved, and copied as a
 * thumbnail, before the next is painted.
 */
#include "tools/playtest/sheet.h"

#include "level/level_art.h"
#include "platform/paint/painter.h"

namespace playtest {
namespace {

using platform::Clip;
using platform::paint::Context;
using platform::paint::Surface;

constexpr int columns = 5;
constexpr int cellWidth = 400;
constexpr int cellHeight = 240;

// Posed rather than played: a solved close-up would return to its scene, and an exit end the level.
void pose(Clip& view, const level::Definition& definition, const std::string& label, bool solved) {
  // Twice, for the clips that appear only once the one around them has moved.
  for (int pass = 0; pass < 2; ++pass) {
    for (const level::PlacedClip& placed : definition.clips) {
      // Clips of other views are skipped, and so are those not there yet, which the second pass
      // may find.
      Clip* clip = placed.view == label ? view.find(placed.name) : nullptr;
      if (!clip) continue;
      for (const level::Kind& kind : placed.kinds) {
        if (const auto* puzzle = std::get_if<level::Puzzle>(&kind)) level::layOut(*puzzle, *clip);
        // A cover and its links are opposites: unsolved shows the cover and hides the links,
        // solved the reverse. Links are looked up in the whole view, and a name that is not found
        // is passed over.
        if (const auto* cover = std::get_if<level::Cover>(&kind)) {
          clip->visible = !solved;
          for (const std::string& name : cover->links) {
            if (Clip* link = view.find(name)) link->visible = solved;
          }
        }
      }
      // Solved means the clip's last frame. This comes after layOut, so the last frame is what
      // remains of the two.
      if (solved) clip->gotoAndStop(clip->length());
    }
  }
}

Surface thumbnail(cairo_surface_t* image, const std::string& caption) {
  Surface cell(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cellWidth, cellHeight));
  const Context context(cairo_create(cell.get()));
  // Scaling comes before any drawing, so the picture and its caption are both given in stage units
  // and shrink together.
  cairo_scale(context.get(), cellWidth / platform::stageArea.width, cellHeight / platform::stageArea.height);
  cairo_set_source_surface(context.get(), image, 0, 0);
  cairo_paint(context.get());
  cairo_set_source_rgb(context.get(), 1, 1, 0.6);
  cairo_set_font_size(context.get(), 28);
  cairo_move_to(context.get(), 10, 32);
  cairo_show_text(context.get(), caption.c_str());
  return cell;
}

void writeContactSheet(const std::vector<Surface>& cells, const std::filesystem::path& file) {
  const int count = static_cast<int>(cells.size());
  // Rows are rounded up, so a part-filled row gets its full height: 11 pictures make (11 + 4) / 5
  // = 3 rows.
  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellWidth,
                                                 (count + columns - 1) / columns * cellHeight));
  const Context context(cairo_create(sheet.get()));
  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    // The offset puts the cell in its place: index 7 is column 2 of row 1, at 800, 240. Nothing is
    // painted outside the source, so cells already placed stay.
    cairo_set_source_surface(context.get(), cells[index].get(), index % columns * cellWidth,
                             row * cellHeight);
    cairo_paint(context.get());
  }
  if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writeSheet(platform::ArtLibrary& library, const level::Definition& definition,
                const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const level::LevelArt art(library, definition);
  platform::paint::Painter painter(800, 480);
  std::vector<Surface> cells;
  const auto photograph = [&](const std::string& label, const std::string& name, bool solved) {
    platform::Stage stage;
    pose(stage.root().add(art.frames.at(label)), definition, label, solved);
    // Only labels among the level's views get the play screen on top, which leaves the title page
    // bare.
    if (definition.view(label)) stage.root().add(art.playScreen).find("selection")->visible = false;
    // A thumbnail is added only if paint returns something non-empty, while the file is written
    // either way, so the sheet can hold fewer pictures than the folder.
    if (!painter.paint(stage).empty()) cells.push_back(thumbnail(painter.image(), name));
    painter.writePng(folder / (name + ".png"));
  };
  photograph(level::titlePage, "title", false);
  for (const level::View& view : definition.views) {
    photograph(view.label, view.label, false);
    // The suffix keeps the solved picture from overwriting the unsolved one.
    photograph(view.label, view.label + "-solved", true);
  }
  writeContactSheet(cells, folder / "sheet.png");
}

}  // namespace playtest
