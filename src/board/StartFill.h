// The start fill and the "ready match" test it relies on, over a plain snapshot of the board. The level
// controller fills every open cell with random tiles that make no match at once: rows from the bottom, columns
// from the left, so each test sees the tiles below and to the left already in place.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/BoardGrid.h"
#include "board/SpawnWeights.h"

namespace board {

// One cell of the snapshot: its tile (if any), whether a bubble covers it, and whether the fill must give it
// a tile.
struct FillCell {
  bool hasTile = false;
  int type = 0;
  int kind = 0;
  bool bubble = false;
  bool fillable = false;
};

// The board as the fill and the match test see it; cells outside cols x rows are never read.
struct FillGrid {
  int cols = 0;
  int rows = 0;
  std::array<FillCell, kCellCount> cells{};

  FillCell& at(int column, int row) { return cells[static_cast<std::size_t>(cellIndex(column, row))]; }
  const FillCell& at(int column, int row) const {
    return cells[static_cast<std::size_t>(cellIndex(column, row))];
  }
};

// One tile the fill placed.
struct FillPlacement {
  int column = 0;
  int row = 0;
  SpawnDraw draw;
};

// Draws per cell before the fill gives up on chance and picks a colour that makes no match.
constexpr int kMaxStartRedraws = 64;

// Length of the run across / up and down through the cell (its own tile counted), 0 for a tile that cannot
// run (none, colour ball, levelled tile); neighbours join when alike (type and kind) and not bubbled.
int runAcross(const FillGrid& grid, int column, int row);
int runUpDown(const FillGrid& grid, int column, int row);

// True when the cell's tile is one corner of a 2 x 2 block of alike, unbubbled tiles.
bool inSquare(const FillGrid& grid, int column, int row);

// The swap test without marking: a line of three or more either way, or a 2 x 2 block, through the cell.
bool makesReadyMatch(const FillGrid& grid, int column, int row);

// Fills every fillable cell, drawing with `random` (as rand()); the grid afterwards holds the placed tiles.
// After kMaxStartRedraws matching draws a cell takes the first colour (weighted colours first) that makes no
// match, or the last draw when every colour matches.
std::vector<FillPlacement> startFill(FillGrid& grid, const SpawnTable& weights, const std::function<int()>& random);

}  // namespace board
