// The engine's debug log: printf-style lines to a sink that tests and the host can capture.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Receives one finished log line (no trailing newline) and the tag it was written under ("" for none).
using LogSink = std::function<void(const std::string& tag, const std::string& line)>;

// Writes one printf-style line to the current sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one printf-style line under a tag (as a platform log would).
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces the sink; an empty sink restores the default (standard error). Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
