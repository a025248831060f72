// A fresh save directory for one test: the writable path and the key-value store point into a new temporary
// folder, and the player-state singletons are forgotten so they read it anew. restart() drops the memory and
// reads the same folder again, as a new process would.
#pragma once

#include <string>

class SaveDir {
 public:
  SaveDir();
  ~SaveDir();
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

  // The folder, ending with '/'.
  const std::string& path() const { return path_; }
  // Reloads the store from disk and forgets the singletons.
  void restart();
  // The bytes of a file in the folder ("" when missing).
  std::string read(const std::string& name) const;
  // Writes a file in the folder.
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};
