#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Why a file was not read, in a few words that do not name it: "not a regular file".
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Links { Follow, Refuse };

// The whole of a regular file of at most `limit` bytes, or nothing if there is no such file. Anything else
// is refused before it is opened, so that a pipe cannot make the caller wait for ever, nor a device feed it
// without end. Throws FileError.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit, Links links);

}  // namespace platform
