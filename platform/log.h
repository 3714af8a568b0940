#pragma once

#include <iosfwd>
#include <mutex>
#include <string_view>

namespace platform {

// Lines for whoever runs the game, never for the player, each with its control characters escaped. Any
// thread may write.
class Log {
 public:
  Log(std::ostream& traces, std::ostream& warnings) : traces_(traces), warnings_(warnings) {}

  void trace(std::string_view line) { write(traces_, line); }
  void warn(std::string_view line) { write(warnings_, line); }

 private:
  void write(std::ostream& stream, std::string_view line);

  std::ostream& traces_;
  std::ostream& warnings_;
  std::mutex mutex_;
};

}  // namespace platform
