// The platform's log collector: every engine log line is kept (bounded) until the Java side takes it, and is
// echoed to standard error as it comes unless echo is off. The Java side (and the host) reads it through
// nativeTakeLog, because the sink lives inside the game library where nothing outside can replace it.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace engine::platform {

class LogBuffer {
 public:
  // Keeps at most `maxLines` lines; older ones are dropped and counted.
  explicit LogBuffer(size_t maxLines);

  // Adds one line ("tag: text", or "text" without a tag) and echoes it when echo is on. Any thread.
  void append(const std::string& tag, const std::string& text);
  // The kept lines, each ending with '\n', and forgets them. When lines were dropped since the last take, the
  // first line is "(N earlier log lines dropped)".
  std::string take();
  // Echo to standard error on or off (on at first).
  void setEcho(bool echo);
  bool echo() const;

 private:
  const size_t maxLines_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  size_t dropped_ = 0;
  bool echo_ = true;
};

// The buffer the library's log sink writes to (created on first use, never destroyed).
LogBuffer& logBuffer();
// Points the engine's log sink at logBuffer(); calling it again changes nothing.
void installLogBuffer();

}  // namespace engine::platform
