// The fresh-process runner: posix_spawn with a pipe for standard output, read until the child closes it.
#include "fresh_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

// Runs a program as a child process and collects its output, wall time and exit code, and compares
// two timed callbacks in one benchmark. The comparison starts no process itself: its callbacks
// return seconds, or a negative number on failure. They alternate within each iteration, and their
// medians become the counters.
extern char** environ;

namespace benchsupport {

bool runFreshProcess(const std::vector<std::string>& argv, ProcessRun& run,
                     const std::vector<std::string>& extraEnvironment) {
  run = ProcessRun();
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which must not be empty: args[0] is the path to run,
  // with no PATH search.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  for (const std::string& entry : extraEnvironment) environment.push_back(const_cast<char*>(entry.c_str()));
  environment.push_back(nullptr);

  int pipeEnds[2];
  // Close-on-exec keeps both ends out of the child; the dup2 copy on its standard output stays
  // open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, the read loop would never see end of file.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return false;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got > 0) {
      run.output.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after draining, since a child blocked on a full pipe would never exit.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run.exitCode == 0;
}

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // An even count takes the upper middle: 60 values give index 30, the 31st smallest.
  return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

void compareWithFloor(benchmark::State& state, const std::string& floorName, const std::function<double()>& floor,
                      const std::string& measuredName, const std::function<double()>& measured,
                      const char* failure) {
  std::vector<double> floors;
  std::vector<double> times;
  for (auto _ : state) {
    const double floorTime = floor();
    const double time = measured();
    if (floorTime < 0 || time < 0) {
      state.SkipWithError(failure);
      return;
    }
    floors.push_back(floorTime);
    times.push_back(time);
    // Counts only for benchmarks registered with UseManualTime.
    state.SetIterationTime(time);
  }
  state.counters[floorName + "_ms"] = median(floors) * 1e3;
  state.counters[measuredName + "_ms"] = median(times) * 1e3;
  state.counters["ratio"] = median(times) / median(floors);
}

}  // namespace benchsupport
