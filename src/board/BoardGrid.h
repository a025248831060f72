// The board's fixed grid: its bounds, the cell size and the one index rule every per-cell array uses.
// Grids are plain arrays of kMaxCols x kMaxRows entries, column first, row 0 at the bottom; a level uses only
// its first `cols` columns and `rows` rows.
#pragma once

namespace board {

// Largest board: 9 columns by 11 rows of cells.
constexpr int kMaxCols = 9;
constexpr int kMaxRows = 11;
constexpr int kCellCount = kMaxCols * kMaxRows;

// Smallest board a map may make (3 x 3 tiles less the border ring).
constexpr int kMinCols = 1;
constexpr int kMinRows = 1;

// True when a tile map of width x height tiles makes a board of kMinCols x kMinRows to kMaxCols x kMaxRows cells:
// the board plus its border ring of one tile.
constexpr bool mapFits(int widthInTiles, int heightInTiles) {
  return widthInTiles >= kMinCols + 2 && heightInTiles >= kMinRows + 2 && widthInTiles <= kMaxCols + 2 &&
         heightInTiles <= kMaxRows + 2;
}

// A cell (and a map tile) is a square of 78 points.
constexpr float kCellSize = 78.0f;
constexpr int kCellPixels = 78;

// Z-orders on the tile layer.
namespace layer {
constexpr int kHollow = 1;     // a dye cell's hollow
constexpr int kFeature = 2;    // conveyor, sugar, dye and versus backgrounds, double-tile markers
constexpr int kBubbleFloor = 3;
constexpr int kFloor = 4;
constexpr int kTile = 5;       // a tile at rest
constexpr int kLifted = 6;     // a held tile, or one an effect is on its way to (a look only)
constexpr int kCage = 6;
constexpr int kBlocker = 7;    // blockers and joiners
constexpr int kBubble = 8;
constexpr int kHighlight = 21; // a tile hit by a colour beam
}  // namespace layer

// The node tag of a tile a blast pushed away: already scored, removed by the clear pass without scoring.
constexpr int kBlastTag = 10086;

// Fixed tables named by map objects.
constexpr int kConveyorPaths = 20;     // paths 1..20
constexpr int kConveyorSteps = 81;     // steps 1..81 of a path
constexpr int kTeleportSlots = 20;     // ids 1..19 (0 means none in the grids)
constexpr int kTutorialSteps = 9;      // steps 0..8
constexpr int kTaskItems = 20;         // task items 1..20
constexpr int kMaxLevelTargets = 4;    // targets a level controller holds

// The level numbers of the main game.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 1750;

// True when (column, row) lies inside the full fixed grid.
constexpr bool inGrid(int column, int row) {
  return column >= 0 && column < kMaxCols && row >= 0 && row < kMaxRows;
}

// The array index of a cell of the fixed grid; callers check inGrid first.
constexpr int cellIndex(int column, int row) { return column * kMaxRows + row; }

}  // namespace board
