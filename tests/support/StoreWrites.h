// A test's count of the key-value store's writes to its file.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "engine/kvstore.h"

// Counts the store's writes while alive: each write replaces the store's file by a rename of a temporary file in the
// save folder. The kernel merges identical events that follow each other unread, so both halves of each rename are
// watched: "moved from" the temporary name, then "moved to" the store's name, never two alike in a row.
class StoreWrites {
 public:
  explicit StoreWrites(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~StoreWrites() {
    if (fd_ >= 0) close(fd_);
  }
  StoreWrites(const StoreWrites&) = delete;
  StoreWrites& operator=(const StoreWrites&) = delete;

  // The writes since the last call (-1 when the folder cannot be watched).
  int take() {
    if (fd_ < 0) return -1;
    alignas(inotify_event) char buffer[4096];
    int writes = 0;
    for (ssize_t got = read(fd_, buffer, sizeof buffer); got > 0; got = read(fd_, buffer, sizeof buffer)) {
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const char* name = buffer + at + sizeof(inotify_event);
        if ((event.mask & IN_MOVED_TO) != 0 && event.len > 0 && std::string(name) == engine::KeyValueStore::kFileName) {
          ++writes;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      }
    }
    return writes;
  }

 private:
  int fd_;
};
