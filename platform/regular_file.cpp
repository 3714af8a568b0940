/*
 * Reads a whole file into memory if it is a regular one within the caller's limit. The path is
 * checked before it is opened and the descriptor after, and the limit is applied to the measured
 * size and again while reading. A missing file gives nothing; a system call that fails otherwise
 * ends in a FileError.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void fail(int error) {
  throw FileError(std::generic_category().message(error));
}

std::string sizeText(std::size_t bytes) {
  // 1048576 gives "1 MiB" and 1000 gives "1000 bytes".
  return bytes % (1 << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

void checkKind(const struct stat& status) {
  // Only lstat and a descriptor's own status get here with Links::Refuse; under Links::Follow,
  // stat has already resolved the link.
  if (S_ISLNK(status.st_mode)) throw FileError("a symbolic link");
  if (!S_ISREG(status.st_mode)) throw FileError("not a regular file");
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {
    // errno must be read before any other call can change it. As the constructor throws, the
    // destructor does not run and no negative number is closed.
    if (number_ < 0) fail(errno);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           Links links) {
  struct stat status {};
  if ((links == Links::Follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0) {
    // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    fail(errno);
  }
  checkKind(status);
  // Whatever took its place meanwhile is looked at again once it is open, and opening it does not wait.
  const Descriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0)));
  if (::fstat(file.number(), &status) != 0) fail(errno);
  checkKind(status);

  const FileError tooLarge("larger than " + sizeText(limit));
  if (static_cast<std::size_t>(status.st_size) > limit) throw tooLarge;
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    const ssize_t count = ::read(file.number(), chunk.data(), chunk.size());
    if (count == 0) return text;
    if (count < 0) {
      // A signal came before any data was read, so the read is simply repeated.
      if (errno == EINTR) continue;
      fail(errno);
    }
    // It may have grown since it was measured.
    if (text.size() + static_cast<std::size_t>(count) > limit) throw tooLarge;
    text.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace platform
