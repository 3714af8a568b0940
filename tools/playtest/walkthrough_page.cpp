/*
 * Turns a level's solution into an illustrated HTML page. writeWalkthrough photographs the title,
 * lets storyboard play the solution into steps with pictures, and then writes index.html with its
 * stylesheet beside it. Each step becomes a section, each panel a picture, and the marks of a
 * panel become numbered rings laid over it.
 */
#include "tools/playtest/walkthrough_page.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/game_files.h"
#include "tools/playtest/storyboard.h"

namespace playtest {
namespace {

std::string escaped(std::string_view text) {
  std::string html;
  for (const char c : text) {
    // Going character by character keeps the inserted ampersands from being escaped again. This
    // suits text between tags; quotes are left as they are.
    html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  }
  return html;
}

// A place that is returned to has one ring with all its numbers.
struct Ring {
  platform::Point place;
  std::string label = {};
};

// number is the last one given out and counts on for the caller. From 0, a tap at A, one at B and
// four more at A give two rings: A reads 1 and 3×4, B reads 2. Places must be exactly equal to
// share a ring.
std::vector<Ring> ringsOf(const Panel& panel, int& number) {
  std::vector<Ring> rings;
  for (const Mark& mark : panel.marks) {
    const auto earlier = std::ranges::find(rings, mark.place, &Ring::place);
    // The reference is used only within this pass, because the next emplace_back may move the
    // rings.
    std::string& label = earlier == rings.end() ? rings.emplace_back(Ring{mark.place}).label : earlier->label;
    label += "<b>" + std::to_string(++number);
    if (mark.taps > 1) label += "<i>&times;" + std::to_string(mark.taps) + "</i>";
    label += "</b>";
  }
  return rings;
}

void writePanel(std::ostream& page, const Panel& panel, int& number) {
  page << "<div><figure tabindex='0'><img src='" << panel.picture
       << "' width='800' height='480' loading='lazy' alt=''>";
  for (const Ring& ring : ringsOf(panel, number)) {
    page << "<span class='ring' style='--x:" << std::lround(ring.place.x)
         << ";--y:" << std::lround(ring.place.y) << "'><span>" << ring.label << "</span></span>";
  }
  page << "</figure></div>\n";
}

void writePage(std::ostream& page, int level, const std::string& cover, const std::vector<Step>& steps) {
  page << "<!DOCTYPE html>\n<html lang='en'>\n<meta charset='utf-8'>\n"
       << "<meta name='viewport' content='width=device-width, initial-scale=1'>\n"
       << "<title>Brindlecove: the walkthrough of level " << level << "</title>\n"
       << "<link rel='stylesheet' href='walkthrough.css'>\n"
       << "<header><img src='" << cover << "' width='800' height='480' alt=''><div>\n"
       << "<p class='game'>Brindlecove</p><h1>Level " << level << "</h1>\n"
       << "<p>The way out, in " << steps.size()
       << " steps. Read only as far as you need. Tap a picture to enlarge it.</p>\n"
       << "<p>Tap the rings in the order of their numbers: <b>1</b> <b>2</b>, and <b>3<i>&times;4</i></b> "
       << "four times. Look at each clue yourself, for a lock opens only once its clues have been seen.</p>\n"
       << "</div></header>\n<main>\n";
  for (const Step& step : steps) {
    page << "<section><h2>" << escaped(step.caption) << "</h2><div>\n";
    // Numbers start afresh in each step but run on through its panels: after a panel with three
    // marks, the next begins at 4.
    int number = 0;
    for (const Panel& panel : step.panels) writePanel(page, panel, number);
    page << "</div></section>\n";
  }
  page << "</main>\n<footer>You are out!</footer>\n</html>\n";
}

}  // namespace

void writeWalkthrough(platform::ArtLibrary& art, const level::Definition& definition,
                      const std::vector<std::string>& solution, const std::filesystem::path& folder) {
  Album album(folder);
  platform::Stage title;
  title.root().add(art.load("levels/" + definition.folder() + "/title.svg"));
  const std::string cover = album.photograph(title);
  // The solution is played before the page is opened, so a playthrough that throws leaves an
  // existing index.html as it was.
  const std::vector<Step> steps = storyboard(art, solution, album);

  std::filesystem::copy_file(app::gameFiles() / "art/walkthrough.css", folder / "walkthrough.css",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream page(folder / "index.html");
  writePage(page, definition.number, cover, steps);
  // The stream does not throw by itself; a failed opening or write leaves it in a failed state,
  // which this one check at the end catches.
  if (!page.flush()) throw std::runtime_error("cannot write " + (folder / "index.html").string());
}

}  // namespace playtest
