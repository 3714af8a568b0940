#include "platform/log.h"

#include <ostream>

#include "platform/printable.h"

namespace platform {

// The lock spans text and line end, so threads' lines never mix.
void Log::write(std::ostream& stream, std::string_view line) {
  const std::scoped_lock lock(mutex_);
  stream << printable(line) << std::endl;
}

}  // namespace platform
