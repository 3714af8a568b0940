#include "platform/log.h"

#include <ostream>

namespace platform {

void Log::write(std::ostream& stream, std::string_view line) {
  const std::scoped_lock lock(mutex_);
  stream << line << std::endl;
}

}  // namespace platform
