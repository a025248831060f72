// The swap search: rating a trial swap by its match level and walking the board in the fixed search order.
#include "board/SwapSearch.h"

#include <utility>

#include "board/Match.h"

namespace board {

namespace {

void clearTips(Board& board) {
  for (Cell& cell : board.cells) {
    if (cell.tipMark >= 2) cell.tipMark = 0;
  }
}

// Marks the run's other cells along (dc, dr) outwards, while the tile there has the cell's type and no bubble.
void markTipRun(Board& board, int column, int row, int dc, int dr) {
  const int type = board.at(column, row).tile.type;
  for (int side = -1; side <= 1; side += 2) {
    for (int c = column + side * dc, r = row + side * dr; board.inside(c, r); c += side * dc, r += side * dr) {
      Cell& cell = board.at(c, r);
      if (!cell.hasTile || cell.hasBubble || cell.tile.type != type) break;
      cell.tipMark = 2;
    }
  }
}

bool swappable(const Board& board, int column, int row) {
  return board.inside(column, row) && board.at(column, row).freeTile();
}

// The trial swap without the clearing of a failure; `marked` tells whether it set any tipMark (a match level of
// 1 or more marks the match's other cells).
bool trialSwap(Board& board, CellRef a, CellRef b, int minLevel, bool& marked) {
  marked = false;
  if (!board.inside(a.column, a.row) || !board.inside(b.column, b.row)) return false;
  if (!board.at(a).hasTile || !board.at(b).hasTile) return false;
  exchangeTiles(board, a, b);
  // After the exchange a's tile stands at b and b's at a.
  const Tile& ta = board.at(b).tile;
  const Tile& tb = board.at(a).tile;
  const int levelA = checkAILv(board, b.column, b.row);
  const int levelB = levelA >= minLevel ? matchlevel::kNone : checkAILv(board, a.column, a.row);
  marked = levelA > matchlevel::kNone || levelB > matchlevel::kNone;
  const bool ok = levelA >= minLevel || levelB >= minLevel ||
                  (ta.special == special::kBall && tb.type < kLevelledType) ||
                  (tb.special == special::kBall && ta.type < kLevelledType) ||
                  (ta.special != special::kNone && tb.special != special::kNone);
  exchangeTiles(board, a, b);
  return ok;
}

}  // namespace

int checkAILv(Board& board, int column, int row) {
  if (board.tileAt(column, row) == nullptr) return matchlevel::kNoTile;
  const int x = matchX(board, column, row, false);
  const int y = matchY(board, column, row, false);
  const bool s = matchSquare(board, column, row, false);
  if (!s && x < 3 && y < 3) return matchlevel::kNone;
  if (x >= 3) markTipRun(board, column, row, 1, 0);
  if (y >= 3) markTipRun(board, column, row, 0, 1);
  if (s) matchTipSquare(board, column, row, true);
  if (x >= 5 || y >= 5) return matchlevel::kFive;
  if (!s && !(x >= 3 && y >= 3) && x < 4 && y < 4) return matchlevel::kThree;
  return matchlevel::kFour;
}

bool matchTipSquare(Board& board, int column, int row, bool mark) {
  std::array<CellRef, 3> others;
  if (!squareBlock(board, column, row, others)) return false;
  if (mark) {
    for (const CellRef& o : others) board.at(o).tipMark = 2;
  }
  return true;
}

void exchangeTiles(Board& board, CellRef a, CellRef b) {
  Cell& x = board.at(a);
  Cell& y = board.at(b);
  std::swap(x.hasTile, y.hasTile);
  std::swap(x.tile, y.tile);
}

bool checkSwap(Board& board, CellRef a, CellRef b, int minLevel) {
  bool marked = false;
  const bool ok = trialSwap(board, a, b, minLevel, marked);
  if (!ok) clearTips(board);
  return ok;
}

bool findSwap(Board& board, int minLevel, Swap& found) {
  // A failed trial clears every tipMark; once one has, the board holds only the marks later trials set, so a
  // failure that set none has nothing to clear (the search before a shuffle fails on every pair).
  bool maybeMarked = true;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (!swappable(board, c, r)) continue;
      const CellRef here{c, r};
      for (const CellRef there : {CellRef{c + 1, r}, CellRef{c, r + 1}}) {
        if (!swappable(board, there.column, there.row)) continue;
        bool marked = false;
        if (trialSwap(board, here, there, minLevel, marked)) {
          found = Swap{here, there};
          return true;
        }
        if (marked || maybeMarked) clearTips(board);
        maybeMarked = false;
      }
    }
  }
  return false;
}

bool validSwapExists(Board board) {
  Swap unused;
  return findSwap(board, matchlevel::kThree, unused);
}

bool hintSwap(Board& board, Swap& found) {
  // Every swap of level 2 is one of level 1, so the level-1 search only runs when there is no level-2 swap; a
  // failed search has cleared the tips it set.
  clearTips(board);
  return findSwap(board, matchlevel::kFour, found) || findSwap(board, matchlevel::kThree, found);
}

bool computerSwap(Board& board, int aiLevel, Swap& found) {
  const int highest = aiLevel == 3 ? matchlevel::kFive : aiLevel == 2 ? matchlevel::kFour : matchlevel::kThree;
  for (int level = highest; level >= matchlevel::kThree; --level) {
    if (findSwap(board, level, found)) return true;
  }
  return false;
}

}  // namespace board
