/*
 * Measures the running process on Linux, reading the system clocks and /proc/self afresh at each
 * call.
 */
#include "tools/playtest/process_meter.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

namespace playtest {
namespace {

double millisOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The number follows its key as the next word. If the key is not found, the stream has failed and
// the result is 0.
double statusMebibytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != key;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace

double millisSinceLaunch() {
  constexpr int startTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int number = 1; number <= startTimeField; ++number) stat >> field;
  // The start time is counted in clock ticks since boot, hence the boot clock. At 100 ticks a
  // second, 500 ticks are 5000 ms.
  return millisOn(CLOCK_BOOTTIME) - std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processorMillis() {
  return millisOn(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMebibytes() {
  return statusMebibytes("VmRSS:");
}

double peakResidentMebibytes() {
  return statusMebibytes("VmHWM:");
}

}  // namespace playtest
