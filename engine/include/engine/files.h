// File access of the engine: the asset search path, the writable path and whole-file reads and writes.
//
// Asset names are relative ("csb/win_layer.csb") and resolved against the search path, earlier directories first.
// A name that is absolute is accepted only when it lies inside the writable path or a search-path directory (the
// game builds the names of its own saved files from the writable path); ".." may not climb out of the directory
// it is resolved in. Anything else is refused with a log line, as are missing files. Thread-safe: the sound
// preloader reads from a worker thread while the main thread plays.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  // The one instance, created on first use and never destroyed.
  static FileUtils& instance();

  // Replaces the search path; each entry is a directory ("" entries are dropped, a trailing '/' is added).
  void setSearchPaths(const std::vector<std::string>& directories);
  // Appends one directory after those already there (so it loses to them).
  void addSearchPath(const std::string& directory);
  // The search path in lookup order, each ending with '/'.
  std::vector<std::string> searchPaths() const;
  // Counts changes of the search path, so caches built from it (the asset manifest) know when to rebuild.
  std::uint64_t searchPathsVersion() const;

  // The full path of the first regular file that `name` resolves to; "" when missing or refused.
  std::string fullPathFor(const std::string& name) const;
  // True when `name` resolves to a regular file.
  bool exists(const std::string& name) const;
  // Reads the whole file `name` into `out` (bytes as they are); false + a log line when missing or unreadable.
  bool readFile(const std::string& name, std::string& out) const;

  // Sets the directory the app may write to (a trailing '/' is added; "" clears it).
  void setWritablePath(const std::string& directory);
  // The writable directory, ending with '/' ("" until set).
  std::string writablePath() const;
  // Counts changes of the writable path, so the key-value store follows a new save directory.
  std::uint64_t writablePathVersion() const { return writableVersion_.load(); }

  // Replaces the file at the full `path` with `data` so that a crash at any moment leaves either the old or the
  // new content: writes "<path>.tmp", flushes and closes it, then renames it over `path`. False + a log line on
  // any failure (the old file is then untouched).
  static bool writeFileAtomic(const std::string& path, const std::string& data);
  // The temporary name writeFileAtomic uses for `path` (tests simulate interrupted writes with it).
  static std::string temporaryPathFor(const std::string& path);

 private:
  FileUtils() = default;
  // The full candidate path for `name` in `directory`, or "" when the name would escape it.
  std::string resolveIn(const std::string& directory, const std::string& name) const;
  std::string resolve(const std::string& name) const;

  mutable std::mutex mutex_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  std::uint64_t version_ = 0;
  std::atomic<std::uint64_t> writableVersion_{0};
};

}  // namespace engine
