#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "level/definition.h"
#include "platform/art_library.h"

namespace playtest {

// Plays the solution and writes index.html with its pictures and style sheet. The page comes last, so a
// failure leaves none for the game to sell. Throws std::runtime_error.
void writeWalkthrough(platform::ArtLibrary& art, const level::Definition& definition,
                      const std::vector<std::string>& solution, const std::filesystem::path& folder);

}  // namespace playtest
