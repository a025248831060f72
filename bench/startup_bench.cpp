// The host's start against a bare JVM start, side by side: each iteration starts `java` on a class that does
// nothing and `host --quiet -e quit` with a fresh save folder (the host quits after its first frame), each a
// fresh process, and times both from spawn to exit. The figure to watch is the ratio of the medians.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fresh_process.h"

namespace {

// The wall time of one run of `argv`, or a negative number when it failed.
double timedRun(const std::vector<std::string>& argv) {
  benchsupport::ProcessRun run;
  return benchsupport::runFreshProcess(argv, run) ? run.wallSeconds : -1;
}

// The host to its first frame, on a save folder of its own that is removed afterwards.
double hostToFirstFrame() {
  std::string folder = (std::filesystem::temp_directory_path() / "tolvane-startup-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return -1;
  const double seconds = timedRun({TOLVANE_HOST, "--quiet", "--save", folder, "-e", "quit"});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return seconds;
}

// Its time is the host's; the counters give the medians of both and their ratio.
void BM_HostStartOverBareJvm(benchmark::State& state) {
  benchsupport::compareWithFloor(
      state, "bare_jvm",
      [] {
        return timedRun({TOLVANE_JAVA, "-Xrs", "-XX:-UsePerfData", "-cp", TOLVANE_BARE_START_JAR,
                         "org.standin.bench.BareStart"});
      },
      "host", hostToFirstFrame, "java or the host failed to run");
}
BENCHMARK(BM_HostStartOverBareJvm)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
