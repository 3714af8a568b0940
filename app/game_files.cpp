/*
 * Finds the game's folders from the path of the running program, which Linux gives as a link.
 */
#include "app/game_files.h"

namespace app {

namespace fs = std::filesystem;

fs::path programFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path gameFiles() {
  std::error_code ignored;
  // The walk ends at the root; a failed link read gives an empty path and skips it.
  for (fs::path folder = programFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "settings.json", ignored) && fs::exists(folder / "levels", ignored))
      return folder;
  }
  return BRINDLECOVE_SOURCE_DIR;
}

}  // namespace app
