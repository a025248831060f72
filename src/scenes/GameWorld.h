// The one reset of the whole game world: the game-flow globals back to their starting values, the player
// services and caches forgotten (they read the store and the assets anew on first use). The host's level
// command, the tests and the benchmarks all start from it; the running game never calls it.
#pragma once

namespace gameworld {

// Resets the game-flow globals (LevelScene::curLevel = `level`), the services' singletons, the caches of level
// records and skeletons, the particle pool, and the running level's spawn weights.
void reset(int level = 1);

}  // namespace gameworld
