// Spawn weights: running sums over the usable weights, then the first entry whose sum exceeds the draw.
#include "board/SpawnWeights.h"

namespace board {

namespace {

constexpr int kWeightLimit = 1000;
constexpr int kLevelledIndex = 9;

int usable(int entry) { return entry < 0 || entry >= kWeightLimit ? 0 : entry; }

// The first index in [0, count) whose running sum exceeds r; -1 when the weights sum to 0.
int pick(const SpawnTable& table, int count, int randomValue) {
  const int total = spawnTotal(table, count);
  if (total <= 0) return -1;
  const int r = (randomValue < 0 ? -(randomValue + 1) : randomValue) % total;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += spawnWeight(table, i);
    if (r < sum) return i;
  }
  return -1;
}

}  // namespace

int spawnWeight(const SpawnTable& table, int index) {
  if (index < 0 || index >= kSpawnEntries) return 0;
  const int entry = usable(table[static_cast<std::size_t>(index)]);
  return index == kLevelledIndex ? entry % 100 : entry;
}

int spawnLevel(const SpawnTable& table) {
  const int entry = usable(table[kLevelledIndex]);
  return entry < 100 ? 1 : entry / 100;
}

int spawnTotal(const SpawnTable& table, int count) {
  int total = 0;
  for (int i = 0; i < count && i < kSpawnEntries; ++i) total += spawnWeight(table, i);
  return total;
}

SpawnDraw drawSpawn(const SpawnTable& table, int randomValue) {
  SpawnDraw draw;
  draw.level = spawnLevel(table);
  const int index = pick(table, kSpawnEntries, randomValue);
  draw.type = index < 0 ? 1 : index + 1;
  return draw;
}

int drawColour(const SpawnTable& table, int randomValue) {
  const int index = pick(table, 8, randomValue);
  return index < 0 ? 0 : index + 1;
}

}  // namespace board
