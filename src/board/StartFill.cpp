// Start fill: draw, test, redraw, with a bound on the redraws so single-colour weights cannot loop for ever.
#include "board/StartFill.h"

#include "board/Match.h"

namespace board {

namespace {

bool fits(Board& board, int column, int row, int type) {
  Cell& cell = board.at(column, row);
  cell.hasTile = true;
  cell.tile = Tile{};
  cell.tile.type = type;
  cell.tile.level = 1;
  return !matchItem(board, column, row, false);
}

// Last resort for a cell whose draws all matched: a colour that makes no match, weighted colours first.
bool placeQuietColour(Board& board, int column, int row, const SpawnTable& weights, SpawnDraw& draw) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int colour = 1; colour <= kColours; ++colour) {
      const bool weighted = spawnWeight(weights, colour - 1) > 0;
      if (weighted != (pass == 0)) continue;
      if (fits(board, column, row, colour)) {
        draw.type = colour;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<FillPlacement> startFill(Board& board, const CellMask& fillable, const SpawnTable& weights,
                                     const std::function<int()>& random) {
  std::vector<FillPlacement> placed;
  for (int row = 0; row < board.rows && row < kMaxRows; ++row) {
    for (int column = 0; column < board.cols && column < kMaxCols; ++column) {
      if (!fillable[static_cast<std::size_t>(cellIndex(column, row))] || board.at(column, row).hasTile) continue;
      SpawnDraw draw;
      bool quiet = false;
      for (int attempt = 0; attempt < kMaxStartRedraws && !quiet; ++attempt) {
        draw = drawSpawn(weights, random ? random() : 0);
        quiet = fits(board, column, row, draw.type);
      }
      if (!quiet && !placeQuietColour(board, column, row, weights, draw)) fits(board, column, row, draw.type);
      board.at(column, row).tile.level = draw.level;
      placed.push_back(FillPlacement{column, row, draw});
    }
  }
  return placed;
}

}  // namespace board
