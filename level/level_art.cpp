/*
 * Loads the drawings of a level and assembles them into one clip, gameMc, with a labelled frame
 * for each page and view. The constructor appends the frames in order, so the moment at which a
 * layer's range is taken decides what it covers. namesIn and waysOut then read the drawings and
 * the definition to tell which views can follow a view.
 */
#include "level/level_art.h"

#include <algorithm>

#include "level/names.h"
#include "level/stages.h"

namespace level {

using platform::DrawingPtr;
using platform::share;

LevelArt::LevelArt(platform::ArtLibrary& library, const Definition& definition)
    : playScreen(library.load("art/play/screen.svg")), slot(library.load("art/play/screen.svg#slot")) {
  const std::string folder = "levels/" + definition.folder() + '/';
  for (const Item& item : definition.items) {
    items[item.id] = library.load(folder + "items.svg#item" + std::to_string(item.id));
  }

  platform::Drawing game{.name = "gameMc", .timeline = platform::Timeline{.length = 0}};
  // Appends one frame and shows the drawings on it alone; `frames` keeps that same drawing under
  // its label.
  const auto addFrame = [&](const std::string& label, std::vector<DrawingPtr> drawings) {
    const int frame = ++game.timeline->length;
    game.timeline->labels[frame] = label;
    frames[label] =
        game.children.emplace_back(share({.frames = {{{frame, frame}}}, .children = std::move(drawings)}));
  };
  addFrame(titlePage, {library.load(folder + "title.svg"), library.load("art/play/title.svg")});
  addFrame("game", {});
  for (const View& view : definition.views)
    addFrame(view.label, {library.load(folder + view.label + ".svg")});
  // Taken here, while the last frame is still the last view's, so the screen and the panels stay
  // off the pages added below. With four views it is frames 2 to 6.
  const platform::Frames inPlay{{{2, game.timeline->length}}};
  game.children.push_back(share({.name = "playScreen", .frames = inPlay, .children = {playScreen}}));
  for (const Panel& panel : definition.pages.panels) {
    panels[panel.name] = library.load(panel.art);
    game.children.push_back(share({.name = panel.name, .frames = inPlay, .children = {panels[panel.name]}}));
  }
  addFrame("end", {library.load(definition.pages.end)});
  addFrame("optionpage", {library.load("art/play/options.svg")});
  addFrame(helpPage, {library.load("art/play/help.svg")});
  addFrame("instpage", {library.load("art/play/instructions.svg")});
  if (!definition.pages.menu.empty()) addFrame(menuPage, {library.load(definition.pages.menu)});
  gameMc = share(std::move(game));
}

std::vector<std::string> namesIn(const platform::Drawing& drawing) {
  std::vector<std::string> names;
  if (!drawing.name.empty()) names.push_back(drawing.name);
  // Depth first, so a drawing's own name comes before those of its children.
  for (const DrawingPtr& child : drawing.children)
    std::ranges::move(namesIn(*child), std::back_inserter(names));
  return names;
}

// A label can come up more than once, as doubles are kept. Throws std::out_of_range for a view
// whose label has no frame in `art`.
std::vector<std::string> waysOut(const Definition& definition, const LevelArt& art, const View& view) {
  std::vector<std::string> labels;
  if (!view.back.empty()) labels.push_back(view.back);
  std::ranges::copy_if(namesIn(*art.frames.at(view.label)), std::back_inserter(labels), isLink);
  for (const PlacedClip& clip : definition.clips) {
    if (clip.view != view.label) continue;
    for (const Kind& kind : clip.kinds) {
      const auto* camera = std::get_if<SceneZoom>(&kind);
      if (!camera) continue;
      for (const SceneZoom::Spot& spot : camera->spots)
        if (!spot.leadsTo.empty()) labels.push_back(spot.leadsTo);
    }
    for (const ClipStage& stage : stagesOf(clip)) {
      for (const Action& action : stage.then) {
        if (action.verb == Action::Verb::GoTo) labels.push_back(action.name);
      }
    }
  }
  return labels;
}

}  // namespace level
