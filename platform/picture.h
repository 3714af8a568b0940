#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A run of static drawing as self-contained SVG markup. Immutable, so any thread may draw it.
class Picture {
 public:
  using Definitions = std::vector<std::shared_ptr<const std::string>>;

  // Stands in a text field's markup where its text goes.
  static constexpr char textMark = '\x01';

  Picture(std::string body, Definitions definitions);

  // Equal for pictures that look the same.
  std::size_t id() const { return id_; }
  std::string markup() const;
  std::shared_ptr<const Picture> withText(std::string_view text) const;

 private:
  std::string body_;
  Definitions definitions_;
  std::size_t id_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Text made safe to stand in markup.
std::string escaped(std::string_view text);
std::string svgNumber(double value);
std::string svgTransform(const Matrix& matrix);

}  // namespace platform
