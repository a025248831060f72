// The cache of the game's skeleton animation data by name, filled while the game loads, so the board, the level
// screen and the popups make skeleton nodes without reading their files again. Main thread only.
#pragma once

#include "engine/ref.h"
#include "engine/skeleton.h"

#include <map>
#include <string>

class SpinAnimation {
 public:
  // The cache, empty until filled; never null.
  static SpinAnimation* getInstance();
  // At exit: frees every stored data and the cache; a later getInstance starts a new, empty cache.
  static void destroy();

  // Reads the data of `jsonFile` with its `atlasFile` and stores it under `name`. A name already stored keeps its
  // first data (nothing is read); files that cannot be read store nothing. Both are logged.
  void addSkeletonData(const std::string& name, const std::string& atlasFile, const std::string& jsonFile);
  // The data stored under `name`, or null; owned by the cache.
  engine::SkeletonData* getSkeletonData(const std::string& name) const;

 private:
  SpinAnimation() = default;

  std::map<std::string, engine::RefPtr<engine::SkeletonData>> data_;
};
