// The start fill over the board value. The level controller fills every open cell with random tiles that make
// no match at once: rows from the bottom, columns from the left, so each test sees the tiles below and to the
// left already in place.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/BoardModel.h"
#include "board/SpawnWeights.h"

namespace board {

// The cells the fill must give a tile, column first like the grids.
using CellMask = std::array<bool, kCellCount>;

// One tile the fill placed.
struct FillPlacement {
  int column = 0;
  int row = 0;
  SpawnDraw draw;
};

// Draws per cell before the fill gives up on chance and picks a colour that makes no match.
constexpr int kMaxStartRedraws = 64;

// Fills every cell of `fillable` that has no tile, drawing with `random` (as rand()); the board afterwards
// holds the placed tiles. After kMaxStartRedraws matching draws a cell takes the first colour (weighted colours
// first) that makes no match, or the last draw when every colour matches.
std::vector<FillPlacement> startFill(Board& board, const CellMask& fillable, const SpawnTable& weights,
                                     const std::function<int()>& random);

}  // namespace board
