/*
 * Decides which addresses may be shown and passes them to xdg-open. Both canOpen() and open() rely
 * on resolve(), so they accept the same addresses. A started opener goes to the reaper, and a
 * failed start is only logged.
 */
#include "platform/desktop/system_browser.h"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>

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
  // Taken as unsigned, since a negative value would break isalnum and the digit lookup. Bytes are
  // escaped singly: a space, 32, gives 2 and 0, so "%20".
  for (const unsigned char c : file.native()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      address += static_cast<char>(c);
    } else {
      address += {'%', digits[c / 16], digits[c % 16]};
    }
  }
  return address;
}

// Starts the desktop's opener apart from the game: Ctrl-C here must not end the browser, nor the browser
// inherit how the game treats signals. Returns 0 if it could not.
pid_t startOpener(std::string address) {
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_t apart;
  posix_spawnattr_init(&apart);
  posix_spawnattr_setsigmask(&apart, &none);
  posix_spawnattr_setsigdefault(&apart, &all);
  // The mask and the default handlers set above take effect only through these flags. The new
  // session detaches the opener from the game's terminal.
  posix_spawnattr_setflags(&apart, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t opener = 0;
  const int error = posix_spawnp(&opener, program.c_str(), nullptr, &apart, arguments, environ);
  posix_spawnattr_destroy(&apart);
  return error == 0 ? opener : 0;
}

}  // namespace

std::optional<std::string> SystemBrowser::resolve(const std::string& address) const {
  if (std::ranges::any_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c); }))
    return std::nullopt;
  if (isWebAddress(address)) return address;
  if (!address.starts_with("walkthroughs/")) return std::nullopt;

  // Judged by where it really lies, so that neither ".." nor a link leads out.
  std::error_code ignored;
  // On failure canonical() returns an empty path, which the checks below refuse, so a missing page
  // needs no error handling of its own.
  const fs::path pages = fs::canonical(home_ / "walkthroughs", ignored);
  const fs::path page = fs::canonical(home_ / address, ignored);
  // Joining "" adds a closing slash, so that a sibling such as "walkthroughs-old" does not match
  // as a prefix.
  const bool inside = !pages.empty() && page.native().starts_with((pages / "").native());
  if (!inside || page.extension() != ".html" || !fs::is_regular_file(page, ignored)) return std::nullopt;
  return fileAddress(page);
}

void SystemBrowser::open(const std::string& address) {
  const std::optional<std::string> resolved = resolve(address);
  if (!resolved) return;
  if (const pid_t opener = startOpener(*resolved)) {
    openers_.adopt(opener);
  } else {
    log_.warn("Cannot start xdg-open to show " + *resolved);
  }
}

}  // namespace platform::desktop
