// The debugging entries of the game library (see DebugBoard.cpp) and what they share with the board tests.
#pragma once

namespace board {

// Registers every armature export the manifest lists and caches the board's skeletons, as the loading scene
// does before any level is played. Safe to call again (what is registered stays registered).
void registerLevelAnimations();

}  // namespace board
