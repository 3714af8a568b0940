#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/paint/painter.h"

namespace playtest {

// A folder of JPEG pictures at the stage's own size.
class Album {
 public:
  explicit Album(std::filesystem::path folder);

  // Returns the file's name. A picture that was taken before is not written again.
  std::string photograph(const platform::Stage& stage);

 private:
  std::filesystem::path folder_;
  platform::paint::Painter painter_;
  std::map<std::size_t, std::string> names_;  // by the hash of the pixels
};

}  // namespace playtest
