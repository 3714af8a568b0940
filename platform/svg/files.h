#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::svg {

struct File {
  std::filesystem::path path;  // below the library's root
  std::size_t number = 0;
  std::string source;
  pugi::xml_document document;
  std::unordered_map<std::string_view, pugi::xml_node> ids;
};

struct Element {
  const File* file = nullptr;
  pugi::xml_node node;

  bool is(std::string_view tag) const { return tag == node.name(); }
  bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
  // The child elements that draw something where they stand.
  std::vector<Element> drawnChildren() const;
  // Throws an ArtError that says where this element is.
  [[noreturn]] void fail(const std::string& why) const;
};

// The parsed art files, and the references between them.
class Files {
 public:
  explicit Files(std::filesystem::path root) : root_(std::move(root)) {}

  // "folder/file.svg" or "folder/file.svg#id", from the root.
  Element find(std::string_view reference);
  // A reference as it stands in an attribute of `from`.
  Element follow(const Element& from, std::string_view reference);
  Element target(const Element& use) { return follow(use, use["href"]); }

  // Whether the element is a display object or holds one.
  bool structured(const Element& element) { return structured(element, 0); }
  bool holdsStructure(const Element& element) { return holdsStructure(element, 0); }

 private:
  const File& open(const std::filesystem::path& path);
  // Whether a path with every link resolved lies in the root, or in its art or its levels wherever they are.
  bool inside(const std::filesystem::path& resolved);
  bool structured(const Element& element, int depth);
  bool holdsStructure(const Element& element, int depth);

  std::filesystem::path root_;
  std::vector<std::filesystem::path> realFolders_;
  std::map<std::string, std::unique_ptr<File>> files_;
  std::map<std::pair<const File*, std::string>, Element> followed_;
  std::map<pugi::xml_node, bool> holdsStructure_;
};

// Ends the descent into art that nests too deeply or refers to itself.
void checkDepth(const Element& element, int depth);

}  // namespace platform::svg
