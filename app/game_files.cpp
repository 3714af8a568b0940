#include "app/game_files.h"

namespace app {

std::filesystem::path gameFiles() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::exists(folder / "settings.json", ignored) && fs::exists(folder / "levels", ignored))
      return folder;
  }
  return BRINDLECOVE_SOURCE_DIR;
}

}  // namespace app
