// The star store: the stars (0 to 3) of every level of the main game as one digit per level, kept in memory for
// the run and saved whole to "data.dat" in the writable path. A first run with this store builds the list from
// the old per-level keys "lv-star-%d". Main thread only.
#pragma once

#include <string>

class DataManager {
 public:
  // The store, empty until init; never null.
  static DataManager* getInstance();
  // Forgets the store (a restart in tests).
  static void purgeInstance();

  // Fills the list from "data.dat", or from the old keys when the file does not exist. A file that does not
  // parse leaves the list as it was and is kept on disk: it is never replaced by an empty list, and before a
  // non-empty list replaces it, it is kept aside as "data.dat.bad".
  void init();
  // The stars of `level` (from 1); 0 outside the list.
  int getStarLv(int level) const;
  // Sets the stars of `level` in memory (clamped to 0 .. 3); levels below 1 or above the last level of the main
  // game are refused with a log line.
  void setStarLv(int level, int stars);
  // Writes the file atomically (a temporary file, then a rename); `flag` has no effect.
  void saveData(bool flag = true);

  // The digits, level 1 first.
  const std::string& starList() const { return starList_; }

 private:
  DataManager() = default;
  static std::string filePath();

  int migrationLevels_ = 1;      // "maxlevel" when the list was built from the old keys
  std::string starList_;
  bool fileUnreadable_ = false;  // "data.dat" exists but did not parse
};
