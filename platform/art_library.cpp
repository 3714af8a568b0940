/*
 * Loads drawings from SVG files under one root folder and keeps each under its exact reference, so
 * that a repeated request returns the same one.
 */
#include "platform/art_library.h"

#include "platform/svg/drawing_reader.h"

namespace platform {

struct ArtLibrary::Shelves {
  std::filesystem::path root;
  svg::Files files{root};
  svg::PictureWriter pictures{files};
  std::map<std::string, DrawingPtr> drawings = {};
};

ArtLibrary::ArtLibrary(std::filesystem::path root) : shelves_(new Shelves{std::move(root)}) {}

ArtLibrary::~ArtLibrary() = default;

DrawingPtr ArtLibrary::load(const std::string& reference) {
  DrawingPtr& drawing = shelves_->drawings[reference];
  // A read that throws leaves the entry null, so the next call tries again.
  if (!drawing)
    drawing = svg::readDrawing(shelves_->files, shelves_->pictures, shelves_->files.find(reference));
  return drawing;
}

const std::filesystem::path& ArtLibrary::root() const {
  return shelves_->root;
}

}  // namespace platform
