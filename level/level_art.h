#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace level {

// A level's own drawings together with those that all levels share.
struct LevelArt {
  // Reads all of it at once, so that a broken file fails the load and not the game. Throws ArtError.
  LevelArt(platform::ArtLibrary& library, const Definition& definition);

  platform::DrawingPtr gameMc;      // one frame for each page and view
  platform::DrawingPtr playScreen;  // lies over every view
  platform::DrawingPtr slot;
  std::map<int, platform::DrawingPtr> items;
  std::map<std::string, platform::DrawingPtr> frames;  // what each label shows by itself
  std::map<std::string, platform::DrawingPtr> panels;  // by name
};

// The names of the objects in a drawing, on whichever frame.
std::vector<std::string> namesIn(const platform::Drawing& drawing);
// The labels of the views that can follow a view by a link, its back button or an action.
std::vector<std::string> waysOut(const Definition& definition, const LevelArt& art, const View& view);

}  // namespace level
