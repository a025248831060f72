// The bounded log collector behind nativeTakeLog.
#include "log_buffer.h"

#include <cstdio>

#include "engine/log.h"

namespace engine::platform {
namespace {

// Enough for a long script between two reads; a run that never reads keeps only the latest lines.
constexpr size_t kKeptLines = 10000;

}  // namespace

LogBuffer::LogBuffer(size_t maxLines) : maxLines_(maxLines > 0 ? maxLines : 1) {}

void LogBuffer::append(const std::string& tag, const std::string& text) {
  std::string line = tag.empty() ? text : tag + ": " + text;
  std::lock_guard<std::mutex> lock(mutex_);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (lines_.size() == maxLines_) {
    lines_.pop_front();
    ++dropped_;
  }
  lines_.push_back(std::move(line));
}

std::string LogBuffer::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string text;
  if (dropped_ > 0) text = "(" + std::to_string(dropped_) + " earlier log lines dropped)\n";
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  lines_.clear();
  dropped_ = 0;
  return text;
}

void LogBuffer::setEcho(bool echo) {
  std::lock_guard<std::mutex> lock(mutex_);
  echo_ = echo;
}

bool LogBuffer::echo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return echo_;
}

LogBuffer& logBuffer() {
  // Never destroyed: a worker thread may still log while the process exits.
  static LogBuffer* buffer = new LogBuffer(kKeptLines);
  return *buffer;
}

void installLogBuffer() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  setLogSink([](const std::string& tag, const std::string& text) { logBuffer().append(tag, text); });
}

}  // namespace engine::platform
