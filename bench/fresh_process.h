// Runs a program as a fresh process for benchmarks that measure a cold start: the program's standard output is
// captured, its standard error goes to /dev/null, and the wall time from spawn to exit is taken. Cold starts are
// compared side by side with their floor, one of each an iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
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

// Runs `floor` and then `measured` once an iteration, so that both see the same machine load; each returns its
// time in seconds, or a negative number when it failed (the benchmark then stops with `failure`). The
// iteration's time is the measured one (the benchmark uses manual time); the counters "<floorName>_ms" and
// "<measuredName>_ms" give the medians and "ratio" the measured median over the floor's.
void compareWithFloor(benchmark::State& state, const std::string& floorName, const std::function<double()>& floor,
                      const std::string& measuredName, const std::function<double()>& measured,
                      const char* failure);

}  // namespace benchsupport
