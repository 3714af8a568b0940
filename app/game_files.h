#pragma once

#include <filesystem>

namespace app {

// The folder that the running program lies in.
std::filesystem::path programFolder();

// The folder that holds settings.json, art/ and levels/: the nearest one above the running program, or
// else the one that it was built from.
std::filesystem::path gameFiles();

}  // namespace app
