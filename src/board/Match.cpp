// Matching: runs across and up and down, 2 x 2 blocks, and the rules that decide which cell of a match becomes
// which special piece.
#include "board/Match.h"

namespace board {

namespace {

// A tile that may take part in a run of the swap test (types 0..9).
bool swapRunType(int type) { return type >= 0 && type <= 9; }

// True when the neighbour at (column, row) joins a run of `self`.
bool joins(const Board& board, int column, int row, const Tile& self) {
  if (!board.inside(column, row)) return false;
  const Cell& cell = board.at(column, row);
  return cell.hasTile && !cell.hasBubble && alike(cell.tile, self);
}

// The run through the cell along (dc, dr), both sides walked outwards; marking gives the joiners code 3.
int run(Board& board, int column, int row, int dc, int dr, bool mark) {
  const Tile& self = board.at(column, row).tile;
  int count = 1;
  for (int side = -1; side <= 1; side += 2) {
    for (int c = column + side * dc, r = row + side * dr; joins(board, c, r, self); c += side * dc, r += side * dr) {
      ++count;
      if (mark) board.at(c, r).clearMark = mark::kClear;
    }
  }
  return count;
}

int swapRun(Board& board, int column, int row, int dc, int dr, bool mark) {
  const Tile* tile = board.tileAt(column, row);
  if (tile == nullptr || !swapRunType(tile->type)) return 0;
  return run(board, column, row, dc, dr, mark);
}

int scanRun(Board& board, int column, int row, int dc, int dr) {
  const Tile* tile = board.tileAt(column, row);
  if (tile == nullptr || tile->type > 9) return 0;
  return run(board, column, row, dc, dr, false);
}

bool armedBomb(const Tile& tile) { return tile.special == special::kBomb && tile.armed; }

// The scan's test without marking, looking only right and up from the cell: every run of three has a first
// cell (its leftmost or lowest) and every block a lower-left one, so this finds on some cell what matchAuto finds
// on any cell of the shape, with a third of the look-ups.
bool shapeFrom(const Board& board, int column, int row) {
  const Cell& cell = board.at(column, row);
  if (!cell.hasTile || cell.hasBubble) return false;
  const Tile& self = cell.tile;
  if (armedBomb(self)) return true;
  if (self.type > 9) return false;
  const bool right = joins(board, column + 1, row, self);
  if (right && joins(board, column + 2, row, self)) return true;
  const bool up = joins(board, column, row + 1, self);
  if (up && joins(board, column, row + 2, self)) return true;
  return right && up && joins(board, column + 1, row + 1, self);
}

bool anyShape(const Board& board) {
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (shapeFrom(board, c, r)) return true;
    }
  }
  return false;
}

// The four 2 x 2 blocks through a cell: the offsets of the corner diagonal to it.
constexpr int kBlocks[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// True when the cell's run along (dc, dr) already holds a special code; the cell then gets code 3.
bool specialOnRun(Board& board, int column, int row, int dc, int dr) {
  Cell& cell = board.at(column, row);
  if (!cell.hasTile) return false;
  if (cell.clearMark > mark::kClear) return true;
  const int type = cell.tile.type;
  for (int side = -1; side <= 1; side += 2) {
    for (int c = column + side * dc, r = row + side * dr; board.inside(c, r); c += side * dc, r += side * dr) {
      const Cell& other = board.at(c, r);
      if (!other.hasTile || other.hasBubble || other.tile.type != type) break;
      if (other.clearMark > mark::kClear) {
        cell.clearMark = mark::kClear;
        return true;
      }
    }
  }
  return false;
}

// Places the special of the cell's run along (dc, dr) `offset` cells ahead, but never past the run's far end.
// The offset is meant from the run's first cell; when crossing runs holding specials already gave that cell and
// the next ones code 3, a later cell places it, and the plain offset would land past the run: on another tile, an
// empty cell or outside the board.
void placeAhead(Board& board, int column, int row, int dc, int dr, int offset, int code) {
  const Tile& self = board.at(column, row).tile;
  int step = 0;
  while (step < offset && joins(board, column + (step + 1) * dc, row + (step + 1) * dr, self)) ++step;
  board.at(column + step * dc, row + step * dr).clearMark = code;
}

}  // namespace

int matchX(Board& board, int column, int row, bool mark) { return swapRun(board, column, row, 1, 0, mark); }

int matchY(Board& board, int column, int row, bool mark) { return swapRun(board, column, row, 0, 1, mark); }

bool squareBlock(const Board& board, int column, int row, std::array<CellRef, 3>& others) {
  const Tile* tile = board.tileAt(column, row);
  if (tile == nullptr || tile->type > 9) return false;
  const Tile& self = *tile;
  for (const auto& d : kBlocks) {
    const int c = column + d[0];
    const int r = row + d[1];
    if (!joins(board, c, row, self) || !joins(board, column, r, self) || !joins(board, c, r, self)) continue;
    others = {CellRef{c, row}, CellRef{column, r}, CellRef{c, r}};
    return true;
  }
  return false;
}

bool matchSquare(Board& board, int column, int row, bool mark) {
  std::array<CellRef, 3> others;
  if (!squareBlock(board, column, row, others)) return false;
  if (mark) {
    for (const CellRef& o : others) board.at(o).clearMark = mark::kClear;
  }
  return true;
}

bool matchItem(Board& board, int column, int row, bool mark) {
  if (!board.inside(column, row)) return false;
  Cell& cell = board.at(column, row);
  if (!cell.hasTile || cell.hasBubble) return false;
  const int x = matchX(board, column, row, false);
  const int y = matchY(board, column, row, false);
  const bool s = matchSquare(board, column, row, false);
  const bool match = x > 2 || y > 2 || s;
  if (!mark || !match) return match;
  if (x > 2) matchX(board, column, row, true);
  if (y > 2) matchY(board, column, row, true);
  if (s) matchSquare(board, column, row, true);
  int code = mark::kClear;
  if (cell.tile.type == kSugarType) {
    code = mark::kClear;
  } else if (x > 4 || y > 4) {
    code = mark::kColourBall;
  } else if (x > 2 && y > 2) {
    code = mark::kBomb;
  } else if (x == 4) {
    code = mark::kColumnClearer;
  } else if (y == 4) {
    code = mark::kRowClearer;
  } else if (s) {
    code = mark::kSquare;
  }
  cell.clearMark = code;
  return true;
}

bool checkSame(const Board& board, int column, int row, int type, int kind) {
  if (type > 9 || !board.inside(column, row)) return false;
  const Cell& cell = board.at(column, row);
  return cell.hasTile && !cell.hasBubble && cell.tile.type == type && cell.tile.kind == kind;
}

bool matchAll(Board& board, bool mark) {
  if (!mark) return anyShape(board);
  for (int c = 0; c < board.cols; ++c) {
    for (int r = 0; r < board.rows; ++r) {
      if (board.at(c, r).hasTile) matchAuto(board, c, r, true);
    }
  }
  return false;
}

bool matchAuto(Board& board, int column, int row, bool mark) {
  if (!board.inside(column, row)) return false;
  Cell& cell = board.at(column, row);
  if (!cell.hasTile || cell.hasBubble) return false;
  const int h = scanRun(board, column, row, 1, 0);
  const int v = scanRun(board, column, row, 0, 1);
  const bool s = matchSquare(board, column, row, false);
  const bool armed = armedBomb(cell.tile);
  if (!mark) return h > 2 || v > 2 || armed || s;
  if (h < 3 && v < 3 && !s && !armed) return false;
  if (cell.tile.type == kSugarType) {
    cell.clearMark = mark::kClear;
  } else if (h >= 5) {
    if (!matchAutoX(board, column, row)) {
      cell.clearMark = mark::kClear;
      placeAhead(board, column, row, 1, 0, 2, mark::kColourBall);
    }
  } else if (v >= 5) {
    if (!matchAutoY(board, column, row)) {
      cell.clearMark = mark::kClear;
      placeAhead(board, column, row, 0, 1, 2, mark::kColourBall);
    }
  } else if (h >= 3 && v >= 3) {
    if (!matchAutoY(board, column, row) && !matchAutoX(board, column, row)) cell.clearMark = mark::kBomb;
  } else if (h == 4) {
    if (!matchAutoX(board, column, row)) {
      cell.clearMark = mark::kClear;
      placeAhead(board, column, row, 1, 0, 1, mark::kColumnClearer);
    }
  } else if (v == 4) {
    if (!matchAutoY(board, column, row)) {
      cell.clearMark = mark::kClear;
      placeAhead(board, column, row, 0, 1, 2, mark::kRowClearer);
    }
  } else if (s) {
    cell.clearMark = matchAutoSquare(board, column, row) ? mark::kClear : mark::kSquare;
  } else {
    cell.clearMark = mark::kClear;
  }
  return true;
}

bool matchAutoX(Board& board, int column, int row) {
  return board.inside(column, row) && specialOnRun(board, column, row, 1, 0);
}

bool matchAutoY(Board& board, int column, int row) {
  return board.inside(column, row) && specialOnRun(board, column, row, 0, 1);
}

bool matchAutoSquare(const Board& board, int column, int row) {
  const Tile* tile = board.tileAt(column, row);
  if (tile == nullptr) return false;
  const int type = tile->type;
  for (const auto& d : kBlocks) {
    const CellRef others[3] = {{column + d[0], row}, {column, row + d[1]}, {column + d[0], row + d[1]}};
    bool block = true;
    bool marked = false;
    for (const CellRef& o : others) {
      const Tile* t = board.tileAt(o.column, o.row);
      if (t == nullptr || t->type != type) {
        block = false;
        break;
      }
      marked = marked || board.at(o).clearMark > 2;
    }
    if (block && marked) return true;
  }
  return false;
}

bool anyMatch(const Board& board) { return anyShape(board); }

}  // namespace board
