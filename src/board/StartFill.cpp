// Start fill: draw, test, redraw, with a bound on the redraws so single-colour weights cannot loop for ever.
#include "board/StartFill.h"

namespace board {

namespace {

bool inside(const FillGrid& grid, int column, int row) {
  return column >= 0 && row >= 0 && column < grid.cols && row < grid.rows && inGrid(column, row);
}

bool alike(const FillGrid& grid, int column, int row, const FillCell& self) {
  if (!inside(grid, column, row)) return false;
  const FillCell& other = grid.at(column, row);
  return other.hasTile && !other.bubble && other.type == self.type && other.kind == self.kind;
}

bool canRun(const FillCell& cell) { return cell.hasTile && cell.type >= 0 && cell.type <= 9; }

int run(const FillGrid& grid, int column, int row, int dc, int dr) {
  if (!inside(grid, column, row)) return 0;
  const FillCell& self = grid.at(column, row);
  if (!canRun(self)) return 0;
  int count = 1;
  for (int c = column - dc, r = row - dr; alike(grid, c, r, self); c -= dc, r -= dr) ++count;
  for (int c = column + dc, r = row + dr; alike(grid, c, r, self); c += dc, r += dr) ++count;
  return count;
}

bool fits(FillGrid& grid, int column, int row, int type, int kind) {
  FillCell& cell = grid.at(column, row);
  cell.hasTile = true;
  cell.type = type;
  cell.kind = kind;
  return !makesReadyMatch(grid, column, row);
}

// Last resort for a cell whose draws all matched: a colour that makes no match, weighted colours first.
bool placeQuietColour(FillGrid& grid, int column, int row, const SpawnTable& weights, SpawnDraw& draw) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int colour = 1; colour <= 8; ++colour) {
      const bool weighted = spawnWeight(weights, colour - 1) > 0;
      if (weighted != (pass == 0)) continue;
      if (fits(grid, column, row, colour, 0)) {
        draw.type = colour;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int runAcross(const FillGrid& grid, int column, int row) { return run(grid, column, row, 1, 0); }

int runUpDown(const FillGrid& grid, int column, int row) { return run(grid, column, row, 0, 1); }

bool inSquare(const FillGrid& grid, int column, int row) {
  if (!inside(grid, column, row)) return false;
  const FillCell& self = grid.at(column, row);
  // Signed compare: a colour ball (-1) may form a block with colour balls.
  if (!self.hasTile || self.type > 9) return false;
  static constexpr int kCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& d : kCorners) {
    if (alike(grid, column + d[0], row, self) && alike(grid, column, row + d[1], self) &&
        alike(grid, column + d[0], row + d[1], self)) {
      return true;
    }
  }
  return false;
}

bool makesReadyMatch(const FillGrid& grid, int column, int row) {
  if (!inside(grid, column, row)) return false;
  const FillCell& self = grid.at(column, row);
  if (!self.hasTile || self.bubble) return false;
  return runAcross(grid, column, row) > 2 || runUpDown(grid, column, row) > 2 || inSquare(grid, column, row);
}

std::vector<FillPlacement> startFill(FillGrid& grid, const SpawnTable& weights,
                                     const std::function<int()>& random) {
  std::vector<FillPlacement> placed;
  for (int row = 0; row < grid.rows && row < kMaxRows; ++row) {
    for (int column = 0; column < grid.cols && column < kMaxCols; ++column) {
      FillCell& cell = grid.at(column, row);
      if (!cell.fillable || cell.hasTile) continue;
      SpawnDraw draw;
      bool quiet = false;
      for (int attempt = 0; attempt < kMaxStartRedraws && !quiet; ++attempt) {
        draw = drawSpawn(weights, random ? random() : 0);
        quiet = fits(grid, column, row, draw.type, 0);
      }
      if (!quiet && !placeQuietColour(grid, column, row, weights, draw)) {
        fits(grid, column, row, draw.type, 0);
      }
      placed.push_back(FillPlacement{column, row, draw});
    }
  }
  return placed;
}

}  // namespace board
