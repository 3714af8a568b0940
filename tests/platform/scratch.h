#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/art_library.h"
#include "tools/playtest/temporary_folder.h"

namespace platform {

// A temporary folder for a test's files.
class Scratch : public playtest::TemporaryFolder {
 public:
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name) << text;
    return path() / name;
  }

  std::string read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(path() / name).rdbuf();
    return text.str();
  }
};

// Art that a test writes on the spot.
class ScratchArt {
 public:
  void write(const std::string& name, const std::string& content) const {
    folder_.write(name, "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
  }

  DrawingPtr draw(const std::string& content) {
    const std::string name = std::to_string(++drawn_) + ".svg";
    write(name, content);
    return library.load(name);
  }

 private:
  Scratch folder_;
  int drawn_ = 0;

 public:
  ArtLibrary library{folder_.path()};
};

// Waits for what another thread or process does.
inline bool eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace platform
