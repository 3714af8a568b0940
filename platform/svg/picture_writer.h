#pragma once

#include <map>
#include <span>

#include "platform/picture.h"
#include "platform/svg/files.h"

namespace platform::svg {

// Turns elements into pictures that stand alone: references are followed across files, and whatever has
// frames is frozen on one.
class PictureWriter {
 public:
  explicit PictureWriter(Files& files) : files_(files) {}

  // Static siblings, painted as they would be inside `ancestors`.
  PicturePtr run(std::span<const Element> ancestors, std::span<const Element> elements);
  // One display object's own look, without the placement and opacity that its clip applies.
  PicturePtr look(std::span<const Element> ancestors, const Element& object);

 private:
  struct Definition;
  struct Markup {
    std::string text;
    std::vector<const Definition*> needs;
  };
  struct Definition {
    std::string id;
    std::shared_ptr<const std::string> text;
    std::vector<const Definition*> needs;
  };
  struct Position {
    int frame = 1;       // of the enclosing timeline
    int innerFrame = 1;  // that the next timeline further in is frozen on
    int depth = 0;
  };

  PicturePtr finish(std::span<const Element> ancestors, const Markup& content);
  void writePlaced(Markup& out, const Element& element, Position at, std::string extra = {});
  void writeElement(Markup& out, const Element& element, Position at, bool placed, const std::string& extra);
  void writeAttributes(Markup& out, const Element& element, bool placed, int depth);
  std::string refer(Markup& out, const Element& from, std::string_view reference, int depth);

  Files& files_;
  std::map<pugi::xml_node, Definition> definitions_;
};

bool isTextField(const Element& element);

}  // namespace platform::svg
