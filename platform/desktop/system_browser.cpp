#include "platform/desktop/system_browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

bool isWebAddress(std::string_view address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  const std::string_view rest = address.substr(address.find("//") + 2);
  return !rest.empty() && rest[0] != '/';
}

std::string fileAddress(const fs::path& file) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string address = "file://";
  for (const unsigned char c : file.native()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      address += static_cast<char>(c);
    } else {
      address += {'%', digits[c / 16], digits[c % 16]};
    }
  }
  return address;
}

}  // namespace

std::optional<std::string> SystemBrowser::resolve(const std::string& address) const {
  if (std::ranges::any_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c); }))
    return std::nullopt;
  if (isWebAddress(address)) return address;
  if (!address.starts_with("walkthroughs/")) return std::nullopt;

  // Judged by where it really lies, so that neither ".." nor a link leads out.
  std::error_code ignored;
  const fs::path pages = fs::canonical(home_ / "walkthroughs", ignored);
  const fs::path page = fs::canonical(home_ / address, ignored);
  const bool inside = !pages.empty() && page.native().starts_with((pages / "").native());
  if (!inside || page.extension() != ".html" || !fs::is_regular_file(page, ignored)) return std::nullopt;
  return fileAddress(page);
}

// SDL starts the desktop's opener with the address as its one argument, and does not wait for it.
void SystemBrowser::open(const std::string& address) {
  if (const std::optional<std::string> resolved = resolve(address)) SDL_OpenURL(resolved->c_str());
}

}  // namespace platform::desktop
