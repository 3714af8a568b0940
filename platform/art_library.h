#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/drawing.h"

namespace platform {

// A fault in the art. The message names the file and the element.
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads SVG files into drawings, each once.
class ArtLibrary {
 public:
  // `root` is the folder that holds art/ and levels/.
  explicit ArtLibrary(std::filesystem::path root);
  ~ArtLibrary();

  // A whole file ("art/play/help.svg") or one element of it ("levels/level01/items.svg#item3").
  // Throws ArtError.
  DrawingPtr load(const std::string& reference);
  const std::filesystem::path& root() const;

 private:
  struct Shelves;
  std::unique_ptr<Shelves> shelves_;
};

}  // namespace platform
