#pragma once

#include <filesystem>

#include "level/definition.h"
#include "platform/art_library.h"

namespace playtest {

// Writes a picture of the title and of every view, untouched and solved, and sheet.png with all that differ.
void writeSheet(platform::ArtLibrary& library, const level::Definition& definition,
                const std::filesystem::path& folder);

}  // namespace playtest
