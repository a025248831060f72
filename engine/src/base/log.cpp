// The log sink: every line goes through one replaceable function, standard error by default.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

void writeToStderr(const std::string& tag, const std::string& line) {
  if (tag.empty()) {
    std::fprintf(stderr, "%s\n", line.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
  }
}

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so a line logged while another file's statics are still being constructed
// finds a working sink. Callers hold sinkMutex() while they use the reference.
LogSink& currentSink() {
  static LogSink sink = writeToStderr;
  return sink;
}

__attribute__((format(printf, 2, 0))) void emit(const char* tag, const char* format, va_list args) {
  char buffer[1024];
  va_list copy;
  // The measuring pass consumes its list, so it gets a copy and args stays fresh for the second
  // pass.
  va_copy(copy, args);
  const int needed = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  std::string line;
  if (needed < 0) {
    line = format;
  } else if (static_cast<size_t>(needed) < sizeof buffer) {
    line.assign(buffer, static_cast<size_t>(needed));
  } else {
    // A text of exactly 1024 characters lands here, since the terminator needs a byte too: the
    // string grows to 1025, then drops back to 1024.
    line.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(line.data(), line.size(), format, args);
    line.resize(static_cast<size_t>(needed));
  }
  // The sound preloader may log from its worker thread.
  std::lock_guard<std::mutex> lock(sinkMutex());
  // Runs under the lock, so a sink must not call log() or setLogSink() itself: the mutex is not
  // recursive.
  currentSink()(tag, line);
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit("", format, args);
  va_end(args);
}

void logTagged(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit(tag ? tag : "", format, args);
  va_end(args);
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  // An empty sink restores standard error, so currentSink() stays callable.
  currentSink() = sink ? std::move(sink) : LogSink(writeToStderr);
  return previous;
}

}  // namespace engine
