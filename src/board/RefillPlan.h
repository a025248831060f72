// The refill over the board value: tiles fall into the empty cells (straight down, through void cells,
// diagonally into cells nothing can fill from above, through teleports) and new tiles spawn in the top row and
// under spawner cells. The plan works on the board one step at a time, in repeated passes from the top row
// down, and records every tile's steps; the controller then plays them (BaseBox::move) and waits for the
// longest fall.
#pragma once

#include <functional>
#include <vector>

#include "board/BoardModel.h"
#include "board/FallPath.h"
#include "board/SpawnWeights.h"

namespace board {

// What decides the tile a spawn cell gets.
struct SpawnRules {
  SpawnTable weights{};      // the level's spawn weights
  int sugarPercent = 0;      // percent of random spawns that are sugar boxes
  int nutPercent = 0;        // percent of random spawns that are nuts
  bool bonusMode = false;    // the end bonus: plain colours 1..8 only
};

// One tile that moved or spawned in the refill.
struct TileFall {
  int id = 0;             // the tile's handle (Tile::id) for a tile that was on the board; 0 for a spawned one
  bool spawned = false;   // a new tile: the controller creates `tile` and places it at `from`
  Tile tile;              // the tile as it stands at `to` (for a spawned tile: what to create)
  CellRef from;           // where the tile stood before (a spawned tile: the cell above the cell it entered)
  CellRef to;             // where it stands now
  std::vector<FallStep> steps;  // the steps BaseBox::move plays, in order
};

// The result of one refill.
struct RefillPlan {
  std::vector<TileFall> falls;  // tiles with steps, by their final cell: rows 0 upwards, columns inner
  int passes = 0;               // passes run, the last of which moved nothing (unless capped)
  bool capped = false;          // the pass bound was reached (a teleport loop): the board and `falls` are as the
                                // last pass left them, every tile in exactly one cell
};

// Passes a refill may run before it stops: far more than any board needs, so only a teleport loop reaches it.
constexpr int kMaxRefillPasses = 4 * kCellCount;
// Draws a spawn may redraw to avoid a ready match before it keeps the last draw.
constexpr int kMaxSpawnRedraws = 64;

// Runs the refill on `board` (tiles moved, spawned tiles in place, marks untouched) with `random` as rand(),
// drawn in the order the spawns happen. A board larger than the fixed grid is refused: an assert, an empty plan.
RefillPlan planRefill(Board& board, const SpawnRules& rules, const std::function<int()>& random);

}  // namespace board
