// The star sum of MyUtils: what the map and the event show as the stars won so far.
#include "app/MyUtils.h"

#include "app/DataManager.h"
#include "app/StarRules.h"
#include "engine/kvstore.h"

#include <algorithm>

int MyUtils::getAllStars() {
  const int last = std::min(engine::KeyValueStore::instance().getInt("maxlevel", 1) - 1, stars::kLevelCount);
  const DataManager* store = DataManager::getInstance();
  int sum = 0;
  for (int level = 1; level <= last; ++level) sum += store->getStarLv(level);
  return sum;
}
