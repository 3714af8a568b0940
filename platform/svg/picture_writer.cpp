/*
 * Writes SVG elements back out as markup text. writePlaced checks whether an element shows on the
 * current frame and settles its placement, then writeElement writes the tag and goes back through
 * writePlaced for the children. References go through refer, which renders each target once per
 * writer and keeps it in definitions_. Every Markup carries pointers to the definitions its text
 * needs, and finish collects these, with the needs of those in turn, into the finished Picture.
 */
#include "platform/svg/picture_writer.h"

#include <algorithm>
#include <utility>

#include "platform/svg/attributes.h"

namespace platform::svg {
namespace {

// Equals 8,388,608 characters. It is tested as each element begins, so the last one written may
// pass it, and the markup of a definition is counted from zero. The depth check limits nesting but
// not breadth, which is why size needs its own limit.
constexpr std::size_t largestMarkup = 8 << 20;

// These are the attributes that writePlaced folds into its computed transform and opacity; written
// again, they would apply twice. On a use, x and y are a shift, but on a shape such as rect they
// are geometry and must stay.
bool placesElement(const Element& element, std::string_view attribute) {
  if (attribute == "transform" || attribute == "opacity") return true;
  return element.is("use") && (attribute == "x" || attribute == "y");
}

bool belongsToDocument(const Element& element, std::string_view attribute) {
  return element.is("svg") && (attribute == "viewBox" || attribute == "width" || attribute == "height" ||
                               attribute == "xmlns" || attribute.find(':') != attribute.npos);
}

// The viewBox repeats the box, so coordinates inside keep their scale and origin. A box at 10,20
// sized 100 by 50 gets viewBox '10 20 100 50', and the point 10,20 stays where it was.
std::string openWindow(const Rect& box) {
  const std::string x = svgNumber(box.x), y = svgNumber(box.y);
  const std::string width = svgNumber(box.width), height = svgNumber(box.height);
  return "<svg x='" + x + "' y='" + y + "' width='" + width + "' height='" + height + "' viewBox='" + x +
         ' ' + y + ' ' + width + ' ' + height + "'>";
}

}  // namespace

bool isTextField(const Element& element) {
  return element.is("text") && element.has("data-name");
}

PicturePtr PictureWriter::run(std::span<const Element> ancestors, std::span<const Element> elements) {
  Markup content;
  for (const Element& element : elements) writePlaced(content, element, {});
  return finish(ancestors, content);
}

PicturePtr PictureWriter::look(std::span<const Element> ancestors, const Element& object) {
  Markup content;
  // A text field keeps its tag and attributes, but textMark stands in for its content and its
  // children are not written.
  if (isTextField(object)) {
    content.text = "<text";
    writeAttributes(content, object, false, 0);
    content.text += std::string(">") + Picture::textMark + "</text>";
  } else {
    writeElement(content, object, {}, false, {});
  }
  return finish(ancestors, content);
}

PicturePtr PictureWriter::finish(std::span<const Element> ancestors, const Markup& content) {
  Markup whole{"", content.needs};
  std::string closing;
  for (const Element& ancestor : ancestors) {
    const std::size_t start = whole.text.size();
    writeAttributes(whole, ancestor, false, 0);
    // An ancestor that wrote no attributes would paint nothing differently, so it gets no group
    // and no closing tag.
    if (whole.text.size() == start) continue;
    whole.text.insert(start, "<g").append(">");
    closing += "</g>";
  }
  Picture::Definitions definitions;
  while (!whole.needs.empty()) {
    const Definition* definition = whole.needs.back();
    whole.needs.pop_back();
    // Compares pointers, not characters. A definition that several elements share is listed once
    // and its own needs are followed once.
    if (std::ranges::find(definitions, definition->text) != definitions.end()) continue;
    definitions.push_back(definition->text);
    whole.needs.insert(whole.needs.end(), definition->needs.begin(), definition->needs.end());
  }
  return std::make_shared<Picture>(whole.text + content.text + closing, std::move(definitions));
}

void PictureWriter::writePlaced(Markup& out, const Element& element, Position at, std::string extra) {
  if (!readFrames(element).contains(at.frame)) return;
  const std::shared_ptr<const Motion> motion = readMotion(element);
  const bool unfolds = element.is("use") && files_.structured(files_.target(element));
  // Without motion or unfolding, the element's own transform and opacity go out as they stand.
  // Otherwise they are merged into extra, and passing placed as false keeps the originals out.
  if (!motion && !unfolds) return writeElement(out, element, at, true, extra);

  Matrix placement = readPlacement(element);
  double opacity = readNumber(element, "opacity").value_or(1);
  if (motion) {
    placement = motion->applied(placement, at.frame);
    opacity *= motion->opacity(at.frame);
  }
  // Fully transparent, or flattened to a line or point, the element would paint nothing.
  if (opacity <= 0 || !placement.invertible()) return;
  extra += " transform=\"" + svgTransform(placement) + '"';
  if (opacity < 1) extra += " opacity=\"" + svgNumber(opacity) + '"';
  writeElement(out, element, at, false, extra);
}

void PictureWriter::writeElement(Markup& out, const Element& element, Position at, bool placed,
                                 const std::string& extra) {
  checkDepth(element, at.depth);
  if (out.text.size() > largestMarkup) element.fail("unfolds into too large a picture");
  Position inside{at.frame, at.innerFrame, at.depth + 1};
  if (const std::optional<int> still = readCount(element, "data-still"))
    inside.frame = inside.innerFrame = *still;
  // A timeline takes its frame from innerFrame and hands 1 further in. With data-still 3 on an
  // unfolded use and data-length on its target, the target's children are written at frame 3, and
  // those of a timeline among them at frame 1.
  if (element.has("data-length")) inside.frame = std::exchange(inside.innerFrame, 1);

  // What has frames looks different from one use to the next, so it is written out in place.
  const bool unfolds = element.is("use") && files_.structured(files_.target(element));
  const std::string tag = unfolds || element.is("svg") ? "g" : element.node.name();
  out.text += '<' + tag + extra;
  writeAttributes(out, element, placed, at.depth);
  if (element.has("href") && !unfolds)
    out.text += " href=\"#" + refer(out, element, element["href"], at.depth) + '"';
  out.text += '>';
  // A nested <svg> cuts off what lies outside it, as the clip would have.
  const std::optional<Rect> window =
      element.is("g") || unfolds ? readBox(element, "data-window") : std::nullopt;
  if (window) out.text += openWindow(*window);
  if (unfolds) writePlaced(out, files_.target(element), inside);
  for (const pugi::xml_node node : element.node.children()) {
    const Element child{element.file, node};
    if (node.type() != pugi::node_element) {
      out.text += escaped(node.value());
    } else if (!child.is("defs")) {
      writePlaced(out, child, inside);
    }
  }
  if (window) out.text += "</svg>";
  out.text += "</" + tag + '>';
}

void PictureWriter::writeAttributes(Markup& out, const Element& element, bool placed, int depth) {
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    // An id is dropped because an element can be written out several times; refer gives
    // definitions their own.
    if (name == "id" || name == "href" || name.starts_with("data-") || belongsToDocument(element, name))
      continue;
    if (!placed && placesElement(element, name)) continue;
    // The 5 characters taken off are "url(" and ")": "url(#g)" has 7, so substr(4, 2) yields "#g".
    const std::string text =
        value.starts_with("url(") && value.ends_with(')')
            ? "url(#" + refer(out, element, value.substr(4, value.size() - 5), depth) + ')'
            : escaped(value);
    out.text.append(" ").append(name).append("=\"").append(text).append("\"");
  }
}

std::string PictureWriter::refer(Markup& out, const Element& from, std::string_view reference, int depth) {
  const Element target = files_.follow(from, reference);
  auto known = definitions_.find(target.node);
  if (known == definitions_.end()) {
    // The file number keeps equal ids from different files apart: "sky" in file 3 becomes
    // "f3-sky".
    std::string id = 'f' + std::to_string(target.file->number) + '-' + escaped(target["id"]);
    Markup markup;
    // The definition is stored after it is rendered, so an element that refers to itself comes
    // back here each time; the growing depth lets checkDepth end that.
    writePlaced(markup, target, {.depth = depth + 1}, " id=\"" + id + '"');
    Definition definition{std::move(id), std::make_shared<std::string>(std::move(markup.text)),
                          std::move(markup.needs)};
    // A std::map does not move its entries when others are added, so the pointers kept in needs
    // stay valid.
    known = definitions_.emplace(target.node, std::move(definition)).first;
  }
  out.needs.push_back(&known->second);
  return known->second.id;
}

}  // namespace platform::svg
