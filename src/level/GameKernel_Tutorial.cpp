// The level tutorials: each tutorial level's small script, one step a call, with the keys that stop it for good.
#include <array>

#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "level/BoosterRules.h"

void GameKernel::showGrade() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  for (int b = 0; b < 3; ++b) {
    const auto slot = static_cast<std::size_t>(b);
    if (level != flow::kToolUnlockLevels[slot] || store.getBool(flow::kToolUnlockKeys[slot], false)) continue;
    store.setBool(flow::kToolUnlockKeys[slot], true);
    openTools(b);
    return;
  }
}

void GameKernel::showGrade9_1() {}

void GameKernel::showGrade12_1() {}

void GameKernel::showGrade25_1() {}
