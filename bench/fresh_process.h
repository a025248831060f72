// Runs a program as a fresh process for benchmarks that measure a cold start: the program's standard output is
// captured, its standard error goes to /dev/null, and the wall time from spawn to exit is taken.
#pragma once

#include <string>
#include <vector>

namespace benchsupport {

struct ProcessRun {
  int exitCode = -1;       // the program's exit code; -1 when it could not start or died of a signal
  std::string output;      // everything it wrote to standard output
  double wallSeconds = 0;  // from spawn to exit, seconds
};

// Runs `argv` (argv[0] is the program's path) with `extraEnvironment` ("NAME=value") added to this process's
// environment, and waits for it. False when it could not be started or did not exit with code 0.
bool runFreshProcess(const std::vector<std::string>& argv, ProcessRun& run,
                     const std::vector<std::string>& extraEnvironment = {});

}  // namespace benchsupport
