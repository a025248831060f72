// Collects the engine's log lines while alive, then puts the previous sink back: tests assert on what the code
// logged about bad input.
#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::setLogSink([this](const std::string&, const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { engine::setLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True when some line contains `part`.
  bool has(const std::string& part) const {
    for (const std::string& line : lines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  void clear() { lines_.clear(); }

 private:
  engine::LogSink previous_;
  std::vector<std::string> lines_;
};

}  // namespace testsupport
