// The spawn-weight draw: which tile a random spawn becomes, from the running level's ten weights
// (colours 1..8, the sugar family, and level x 100 + weight of the levelled tiles). Pure arithmetic on a
// random number the caller draws, so the same rule serves the tile factory, the start fill and the tests.
#pragma once

#include <array>

namespace board {

// Entries in the weight table: colours 1..8, the sugar family (type 9), levelled tiles (type 10).
constexpr int kSpawnEntries = 10;
using SpawnTable = std::array<int, kSpawnEntries>;

// A drawn tile: its type (1..10) and the level every random tile carries (only type 10 shows it).
struct SpawnDraw {
  int type = 1;
  int level = 1;
};

// The usable weight of one entry: negative or 1000 and more count as 0; entry 9 gives its last two digits.
int spawnWeight(const SpawnTable& table, int index);

// The level of the levelled-tile entry: hundreds digit, 1 below 100 (or when the entry is unusable).
int spawnLevel(const SpawnTable& table);

// Sum of the usable weights of entries [0, count).
int spawnTotal(const SpawnTable& table, int count);

// Draws a tile type from randomValue (any non-negative number, as rand() gives). With no weight at all the
// draw falls back to colour 1 rather than dividing by zero.
SpawnDraw drawSpawn(const SpawnTable& table, int randomValue);

// Draws a colour 1..8 from the colour weights only; 0 when no colour has weight (the caller keeps its own).
int drawColour(const SpawnTable& table, int randomValue);

}  // namespace board
