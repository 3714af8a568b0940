#pragma once

// What this process has used so far.
namespace playtest {

double millisSinceLaunch();
double processorMillis();
double residentMebibytes();
double peakResidentMebibytes();

}  // namespace playtest
