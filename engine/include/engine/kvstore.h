// The key-value store for the player's settings and progress: flat keys with typed values (int, bool, float,
// double, string), kept in memory and written through to one JSON file at every set. The write replaces the file
// atomically (FileUtils::writeFileAtomic), so a crash at any moment leaves the old or the new content on disk.
//
// Several sets that belong together (a purchase: coins and boosters) go inside one WriteScope: they are kept in
// memory and written by one replace when the outermost scope ends, so the file holds all of them or none.
//
// Every read passes its default at the call site. A key that is missing reads its default; a key stored with
// another type (a hand-edited or corrupt file) reads the default and logs the key. A file that is not a JSON
// object is logged and the store starts empty (it is replaced by the next set). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  // The file name inside the writable path that the store uses unless open() names another file.
  static constexpr const char* kFileName = "UserDefault.json";

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // While one of these lives, sets and removes only change the memory; the outermost one writes the file once
  // when it ends (when anything changed). Scopes nest. open() and reopen() write what is pending first.
  class WriteScope {
   public:
    WriteScope();
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;
  };

  // The one store; on first use it opens FileUtils' writable path + kFileName (see open()).
  static KeyValueStore& instance();

  // Reads `key`; `defaultValue` when missing or stored with another type (then logged).
  int getInt(const std::string& key, int defaultValue = 0);
  bool getBool(const std::string& key, bool defaultValue = false);
  // Floats and doubles accept any stored number (an int stored under the key reads as that number).
  float getFloat(const std::string& key, float defaultValue = 0.0f);
  double getDouble(const std::string& key, double defaultValue = 0.0);
  std::string getString(const std::string& key, const std::string& defaultValue = "");

  // Stores `value` under `key` (replacing any type) and writes the file; false + a log line when the write fails
  // (the value stays set in memory for this run).
  bool setInt(const std::string& key, int value);
  bool setBool(const std::string& key, bool value);
  bool setFloat(const std::string& key, float value);
  bool setDouble(const std::string& key, double value);
  bool setString(const std::string& key, const std::string& value);

  // True when `key` holds a value of any type.
  bool has(const std::string& key);
  // Deletes `key` and writes the file; true when nothing had to be written or the write succeeded.
  bool remove(const std::string& key);

  // Switches the store to the file at the full `path` and loads it: missing file = empty store (true); unreadable
  // or malformed file = empty store, a log line, false, and the file moved to unreadablePathFor(path) so that the
  // next set does not destroy what it holds. A leftover temporary file of an interrupted write is
  // removed: it was never made the real file, so it holds nothing the store has promised. An empty `path` goes
  // back to the default file (writable path + kFileName), opened at the next use and again whenever the writable
  // path changes.
  bool open(const std::string& path);
  // Drops the memory and loads the same file again, as a restart would (tests).
  bool reopen();
  // The full path of the file in use ("" before the first use).
  const std::string& path() const { return path_; }
  // Where open() keeps a file it could not read.
  static std::string unreadablePathFor(const std::string& path);

 private:
  KeyValueStore();
  void ensureOpen();
  const nlohmann::json* find(const std::string& key);
  bool store(const std::string& key, nlohmann::json value);
  // Writes the file, or inside a write scope marks the change pending.
  bool save();
  // Writes the whole store to its file at once (no scope applies).
  bool write();
  bool setAside(const char* fault);
  // Writes the changes a write scope kept back; true when there were none or they were written.
  bool flushPending();

  int scopeDepth_ = 0;
  bool pending_ = false;  // a set inside a write scope is not written yet

  std::string path_;
  bool opened_ = false;
  bool followsWritablePath_ = true;  // opened the default file, not one named by open()
  std::uint64_t writableVersion_ = 0;
  std::unique_ptr<nlohmann::json> values_;  // always an object
};

}  // namespace engine
