/*
 * Loads SVG files, refuses what the format leaves out, and follows references between elements.
 * open() reads and surveys a file once and keeps it; find() and follow() lead from a reference to
 * an element in such a file. structured() and holdsStructure() call each other to tell what must
 * become display objects from what can be drawn as a flat picture. Files, followed references and
 * answers about structure are remembered, so repeated questions cost little.
 */
#include "platform/svg/files.h"

#include <algorithm>
#include <array>

#include "platform/art_library.h"
#include "platform/regular_file.h"

namespace platform::svg {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t largestFile = 8 << 20;  // a hundred times the largest drawing

constexpr std::array drawnTags{"g"sv,    "use"sv,     "path"sv,     "rect"sv, "circle"sv,
                               "line"sv, "ellipse"sv, "polyline"sv, "text"sv, "polygon"sv};
constexpr std::array otherTags{"defs"sv,     "linearGradient"sv, "radialGradient"sv, "stop"sv, "pattern"sv,
                               "clipPath"sv, "tspan"sv,          "title"sv,          "desc"sv};
// Any one of these makes an element structured. Those in the next list are accepted by survey()
// but do not turn an element into an object.
constexpr std::array objectAttributes{"data-name"sv, "data-length"sv, "data-frames"sv, "data-move"sv,
                                      "data-turn"sv, "data-scale"sv,  "data-skew"sv,   "data-fade"sv,
                                      "data-hit"sv,  "data-button"sv, "data-window"sv, "data-soft"sv};
constexpr std::array otherDataAttributes{"data-rate"sv, "data-labels"sv, "data-pivot"sv, "data-ease"sv,
                                         "data-still"sv};

bool among(const auto& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

std::string place(const File& file, std::ptrdiff_t offset) {
  const auto end = file.source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file.source));
  return file.path.string() + ":" + std::to_string(1 + std::count(file.source.begin(), end, '\n'));
}

// Notes the ids, and refuses what the format leaves out.
void survey(File& file, pugi::xml_node node, int depth) {
  // The root has depth 0 and is spared two rules: its tag is tested in open(), and it may carry
  // prefixed attributes such as namespace declarations.
  const Element element{&file, node};
  checkDepth(element, depth);
  if (depth > 0 && !among(drawnTags, node.name()) && !among(otherTags, node.name())) {
    element.fail("this element is not supported");
  }
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    const bool unknown =
        name.starts_with("data-") && !among(objectAttributes, name) && !among(otherDataAttributes, name);
    if (unknown || name == "style" || name == "filter" || name == "mask" ||
        (depth > 0 && name.find(':') != name.npos && !name.starts_with("xml:"))) {
      element.fail(std::string(name) + " is not supported");
    }
    // Looking up a name finds the first attribute that has it, so a second one differs from what
    // is found. pugixml itself accepts such repeats.
    if (node.attribute(attribute.name()) != attribute) element.fail(std::string(name) + " stands twice");
  }
  if (element.has("id") && !file.ids.emplace(element["id"], node).second) element.fail("the id stands twice");
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) survey(file, child, depth + 1);
  }
}

}  // namespace

void checkDepth(const Element& element, int depth) {
  // This is what ends a use that leads back to itself: following it adds to the depth until the
  // limit is passed.
  if (depth > 64) element.fail("nests too deeply, or refers to itself");
}

std::vector<Element> Element::drawnChildren() const {
  std::vector<Element> children;
  for (const pugi::xml_node child : node.children()) {
    if (among(drawnTags, child.name())) children.push_back({file, child});
  }
  return children;
}

void Element::fail(const std::string& why) const {
  std::string tag = node.name();
  for (const char* attribute : {"id", "data-name"}) {
    if (has(attribute)) tag += std::string(" ") + attribute + "=\"" + std::string((*this)[attribute]) + '"';
  }
  throw ArtError(place(*file, node.offset_debug()) + ": <" + tag + ">: " + why);
}

const File& Files::open(const std::filesystem::path& path) {
  if (const auto known = files_.find(path.string()); known != files_.end()) return *known->second;
  const auto outside = [&path] { return ArtError(path.string() + ": lies outside the game's files"); };
  // In a normalized relative path ".." can stand only at the front, so this catches the paths that
  // climb out by name. Links can be judged only once canonical() has resolved them.
  if (path.is_absolute() || path.string().starts_with("..")) throw outside();
  // A link is followed only as far as the game's own files reach.
  std::error_code missing;
  const std::filesystem::path resolved = std::filesystem::canonical(root_ / path, missing);
  if (missing) throw ArtError(path.string() + ": cannot be read (" + missing.message() + ')');
  if (!inside(resolved)) throw outside();
  std::optional<std::string> source;
  try {
    source = readRegularFile(resolved, largestFile, Links::Refuse);
  } catch (const FileError& error) {
    throw ArtError(path.string() + ": cannot be read (" + error.what() + ')');
  }
  if (!source) throw ArtError(path.string() + ": cannot be read");

  auto file = std::make_unique<File>();
  file->path = path;
  // Files are numbered from 0 in the order they are opened. One that fails is never stored, so it
  // takes no number and is tried anew next time.
  file->number = files_.size();
  file->source = std::move(*source);
  // load_buffer() parses a copy, so `source` stays as read and place() can count its lines.
  const pugi::xml_parse_result parsed = file->document.load_buffer(file->source.data(), file->source.size());
  if (!parsed) throw ArtError(place(*file, parsed.offset) + ": " + parsed.description());
  const Element root{file.get(), file->document.document_element()};
  if (!root.is("svg")) root.fail("expected <svg>");
  survey(*file, root.node, 0);
  return *files_.emplace(path.string(), std::move(file)).first->second;
}

bool Files::inside(const std::filesystem::path& resolved) {
  if (realFolders_.empty()) {
    // The two subfolders are listed apart from the root because they may be links to somewhere
    // else. A folder that does not exist is passed over.
    for (const std::filesystem::path& folder : {root_, root_ / "art", root_ / "levels"}) {
      std::error_code missing;
      if (std::filesystem::path real = std::filesystem::canonical(folder, missing); !missing)
        realFolders_.push_back(std::move(real));
    }
  }
  return std::ranges::any_of(realFolders_, [&resolved](const std::filesystem::path& folder) {
    // Compares whole path components, not characters: /game/art holds /game/art/a.svg but not
    // /game/art2/a.svg.
    return std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end()).first ==
           folder.end();
  });
}

Element Files::find(std::string_view reference) {
  const std::size_t hash = reference.find('#');
  // Normalizing makes different spellings of a path share one entry in `files_`. Without a "#" the
  // reference means the root element.
  const File& file = open(std::filesystem::path(reference.substr(0, hash)).lexically_normal());
  if (hash == reference.npos) return {&file, file.document.document_element()};
  const std::string_view id = reference.substr(hash + 1);
  const auto found = file.ids.find(id);
  if (found == file.ids.end()) throw ArtError(file.path.string() + ": has no id \"" + std::string(id) + '"');
  return {&file, found->second};
}

Element Files::follow(const Element& from, std::string_view reference) {
  // The file belongs to the key, since the same text means different things in different files:
  // "#a" is looked up in the referring file, and other paths start from its folder.
  std::pair key{from.file, std::string(reference)};
  if (const auto known = followed_.find(key); known != followed_.end()) return known->second;
  const std::filesystem::path& here = from.file->path;
  try {
    const Element found = find(reference.starts_with('#') ? here.string() + key.second
                                                          : (here.parent_path() / reference).string());
    return followed_[std::move(key)] = found;
  } catch (const ArtError& error) {
    // Thrown again from the referring element, so the message tells both where the reference
    // stands and what went wrong with it.
    from.fail(error.what());
  }
}

bool Files::structured(const Element& element, int depth) {
  // Comes before the data-still test in holdsStructure(), so an element with both data-name and
  // data-still is an object whose content is one flat picture.
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    if (among(objectAttributes, attribute.name())) return true;
  }
  return holdsStructure(element, depth);
}

bool Files::holdsStructure(const Element& element, int depth) {
  if (element.has("data-still")) return false;
  if (const auto known = holdsStructure_.find(element.node); known != holdsStructure_.end())
    return known->second;
  checkDepth(element, depth);
  const auto content = element.is("use") ? std::vector{target(element)} : element.drawnChildren();
  // Stored only after the content has been searched, so a loop of references finds no answer here
  // and runs on into checkDepth(). A known answer is returned without regard to depth.
  return holdsStructure_[element.node] =
             std::ranges::any_of(content, [&](const Element& inner) { return structured(inner, depth + 1); });
}

}  // namespace platform::svg
