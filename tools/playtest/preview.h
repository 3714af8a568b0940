#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/art_library.h"

namespace playtest {

// Draws one art file by itself. `frames` such as "drawer=5" send clips to frames, in order; ".=2" is the
// file's own timeline, and "all=5" every clip.
void preview(platform::ArtLibrary& art, const std::string& reference, const std::vector<std::string>& frames,
             bool hitBoxes, const std::filesystem::path& picture);

}  // namespace playtest
