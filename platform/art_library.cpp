#include "platform/art_library.h"

#include "platform/svg/drawing_reader.h"

namespace platform {

struct ArtLibrary::Shelves {
  svg::Files files;
  svg::PictureWriter pictures{files};
  std::map<std::string, DrawingPtr> drawings = {};
};

ArtLibrary::ArtLibrary(std::filesystem::path root) : shelves_(new Shelves{svg::Files(std::move(root))}) {}

ArtLibrary::~ArtLibrary() = default;

DrawingPtr ArtLibrary::load(const std::string& reference) {
  DrawingPtr& drawing = shelves_->drawings[reference];
  if (!drawing)
    drawing = svg::readDrawing(shelves_->files, shelves_->pictures, shelves_->files.find(reference));
  return drawing;
}

}  // namespace platform
