// The win streak's keys; see WinStreak.h.
#include "popups/meta/WinStreak.h"

#include "engine/kvstore.h"

namespace winstreak {

void reset() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  store.setInt(kStreakKey, 0);
  store.setInt(kShownKey, 0);
}

}  // namespace winstreak
