// What firing a special tile, a combination of two specials, the square comet and booster 0 mark on the board
// value. Beams, the bomb's blast and booster 0 share the one mark rule (markCell); the colour effect, the 5 x 5
// blast and the whole board clear cells directly, as their own rules say. Every walk goes through Board::inside,
// so that a corner, an edge or a board smaller than the fixed grid never reads or writes a cell off the board.
#include "board/EffectMarks.h"

#include <array>

#include "engine/assert.h"
#include "engine/log.h"

namespace board {

namespace {

// A fair random source tries all eight colours well within this many draws (the chance that it needs more is
// about 1e-14); a broken one that never does would otherwise keep the draw going for ever.
constexpr int kMaxColourDraws = 256;

// A cell whose content takes a hit instead of being cleared: its blocker, its bubble or its levelled tile.
bool takesHit(const Cell& cell) {
  return cell.hasBlocker || cell.hasBubble || (cell.hasTile && cell.tile.type >= kLevelledType);
}

bool jellyAt(const Board& board, int column, int row) {
  const Tile* tile = board.tileAt(column, row);
  return tile != nullptr && isJelly(*tile);
}

bool armedBomb(const Cell& cell) { return cell.hasTile && cell.tile.special == special::kBomb && cell.tile.armed; }

// A blast over the square of `radius` around the cell, rows from the lowest, left to right: cells off the
// board or already marked are skipped, a jelly only goes to `jellies`, every other cell is handed to `blast`.
template <typename Blast>
void blastArea(Board& board, int column, int row, int radius, std::vector<CellRef>& jellies, Blast blast) {
  for (int r = row - radius; r <= row + radius; ++r) {
    for (int c = column - radius; c <= column + radius; ++c) {
      if (!board.inside(c, r)) continue;
      Cell& cell = board.at(c, r);
      if (cell.clearMark != mark::kNone) continue;
      if (jellyAt(board, c, r)) {
        jellies.push_back(CellRef{c, r});
      } else {
        blast(cell, CellRef{c, r});
      }
    }
  }
}

// A tile the blast throws: it is scored and counted at once, so a tile already thrown (its bubble kept it on
// the board) is not thrown again, and a levelled tile, which only takes a hit, is never scored by a blast.
// Bombs stay to fire in their turn and caged tiles are held by their cage.
bool thrownByBlast(const Cell& cell) {
  if (!cell.hasTile || cell.hasCage) return false;
  const Tile& tile = cell.tile;
  return tile.special != special::kBomb && tile.type < kLevelledType && !tile.blastTagged;
}

// One line clearer's beam through the cell along (dc, dr): the cell, then towards lower indices, then higher.
// Both directions start at the cell, so a jelly on the cell itself stops the whole beam; it is reported once.
std::vector<CellRef> markBeam(Board& board, int column, int row, int dc, int dr) {
  std::vector<CellRef> jellies;
  if (!board.inside(column, row)) return jellies;
  if (jellyAt(board, column, row)) {
    jellies.push_back(CellRef{column, row});
    return jellies;
  }
  markCell(board, column, row);
  for (int side = -1; side <= 1; side += 2) {
    for (int c = column + side * dc, r = row + side * dr; board.inside(c, r); c += side * dc, r += side * dr) {
      if (jellyAt(board, c, r)) {
        jellies.push_back(CellRef{c, r});
        break;
      }
      markCell(board, c, r);
    }
  }
  return jellies;
}

// The board's cells in the order of the bottom-up scans: rows from 0, left to right.
template <typename Visit>
void eachCellFromBottom(const Board& board, Visit visit) {
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.inside(c, r)) visit(c, r);
    }
  }
}

std::vector<CellRef> cometCandidates(const Board& board, int type, bool anyType) {
  std::vector<CellRef> cells;
  eachCellFromBottom(board, [&](int c, int r) {
    const Cell& cell = board.at(c, r);
    if (!cell.hasTile || cell.clearMark > mark::kNone) return;
    const Tile& tile = cell.tile;
    if (tile.special != special::kNone || tile.reserved || (!anyType && tile.type != type)) return;
    cells.push_back(CellRef{c, r});
  });
  return cells;
}

// Which side of the combination table a tile stands on; Other is a special value the table does not know.
enum class Role { Plain, Line, Bomb, Ball, Other };

Role roleOf(const Tile& tile) {
  switch (tile.special) {
    case special::kNone: return Role::Plain;
    case special::kRow:
    case special::kColumn: return Role::Line;
    case special::kBomb: return Role::Bomb;
    case special::kBall: return Role::Ball;
    default: return Role::Other;
  }
}

// Rows: the dragged tile's role; columns: the other tile's.
constexpr int kRoles = static_cast<int>(Role::Other);
constexpr Combo kComboTable[][kRoles] = {
    {Combo::None, Combo::None, Combo::None, Combo::ColourEffect},
    {Combo::None, Combo::RowAndColumn, Combo::ThreeLines, Combo::ColourToLines},
    {Combo::None, Combo::ThreeLines, Combo::BigBlast, Combo::ColourToBombs},
    {Combo::ColourEffect, Combo::ColourToLines, Combo::ColourToBombs, Combo::WholeBoard},
};
static_assert(sizeof(kComboTable) / sizeof(kComboTable[0]) == kRoles, "one table row per role");

}  // namespace

bool isJelly(const Tile& tile) { return tile.type >= kLevelledType && tile.kind == kJellyKind; }

void markCell(Board& board, int column, int row) {
  if (!board.inside(column, row)) return;
  Cell& cell = board.at(column, row);
  if (cell.clearMark != mark::kNone) return;
  if (takesHit(cell)) {
    cell.hitMark = mark::kClear;
  } else {
    cell.clearMark = mark::kClear;
  }
}

void markAvail(Board& board, int column, int row) { markCell(board, column, row); }

void markObstacleAround(Board& board, int column, int row) {
  if (!board.inside(column, row) || armedBomb(board.at(column, row))) return;
  static constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& step : kNeighbours) {
    const int c = column + step[0];
    const int r = row + step[1];
    if (!board.inside(c, r)) continue;
    Cell& cell = board.at(c, r);
    if (cell.clearMark == mark::kNone && takesHit(cell)) cell.hitMark = mark::kClear;
  }
}

void markObstaclesAroundCleared(Board& board) {
  eachCellFromBottom(board, [&](int c, int r) {
    const Cell& cell = board.at(c, r);
    if (cell.clearMark >= mark::kClear && !cell.hasCage) markObstacleAround(board, c, r);
  });
}

std::vector<CellRef> markRowBeam(Board& board, int column, int row) { return markBeam(board, column, row, 1, 0); }

std::vector<CellRef> markColumnBeam(Board& board, int column, int row) { return markBeam(board, column, row, 0, 1); }

BlastResult markBlast(Board& board, int column, int row) {
  BlastResult result;
  blastArea(board, column, row, 1, result.jellies, [&](Cell& cell, CellRef ref) {
    markCell(board, ref.column, ref.row);
    if (thrownByBlast(cell)) {
      cell.tile.blastTagged = true;
      result.pushed.push_back(ref);
    }
  });
  return result;
}

std::vector<CellRef> markColour(Board& board, int column, int row, int type, int kind) {
  std::vector<CellRef> tiles;
  if (!board.inside(column, row)) return tiles;
  board.at(column, row).clearMark = mark::kClear;
  markObstacleAround(board, column, row);
  if (type >= kLevelledType) return tiles;
  eachCellFromBottom(board, [&](int c, int r) {
    Cell& cell = board.at(c, r);
    if (!cell.hasTile || cell.hasBubble || cell.clearMark > mark::kNone) return;
    if (cell.tile.type != type || cell.tile.kind != kind) return;
    cell.clearMark = mark::kClear;
    markObstacleAround(board, c, r);
    tiles.push_back(CellRef{c, r});
  });
  return tiles;
}

int drawBallColour(const Board& board, const std::function<int()>& random) {
  if (!ENGINE_ASSERT(random)) return 1;
  std::array<bool, kColours + 1> onBoard{};
  eachCellFromBottom(board, [&](int c, int r) {
    const Tile* tile = board.tileAt(c, r);
    if (tile != nullptr && isColour(tile->type)) {
      onBoard[static_cast<std::size_t>(tile->type)] = true;
    }
  });
  std::array<bool, kColours + 1> tried{};
  int triedCount = 0;
  int colour = 1;
  for (int draw = 0; draw < kMaxColourDraws; ++draw) {
    // A negative value from a replaced source still names a colour 1..8.
    const int value = random() % kColours;
    colour = (value < 0 ? value + kColours : value) + 1;
    const auto index = static_cast<std::size_t>(colour);
    if (!tried[index]) {
      tried[index] = true;
      ++triedCount;
    }
    if (onBoard[index] || triedCount == kColours) return colour;
  }
  engine::log("drawBallColour: %d draws tried only %d colours; using the last draw %d", kMaxColourDraws, triedCount,
              colour);
  return colour;
}

Combo comboOf(const Tile& dragged, const Tile& other) {
  const Role first = roleOf(dragged);
  const Role second = roleOf(other);
  if (first == Role::Other || second == Role::Other) return Combo::None;
  const Combo combo = kComboTable[static_cast<int>(first)][static_cast<int>(second)];
  // A ball colours only the eight colours and the sugar family; a levelled tile gives no combination.
  const Tile& plain = first == Role::Plain ? dragged : other;
  if (combo == Combo::ColourEffect && plain.type >= kLevelledType) return Combo::None;
  return combo;
}

AreaResult markBigBlast(Board& board, int column, int row) {
  AreaResult result;
  blastArea(board, column, row, 2, result.jellies, [&](Cell& cell, CellRef ref) {
    cell.clearMark = mark::kClear;
    if (takesHit(cell)) cell.hitMark = mark::kClear;
    if (cell.hasTile) result.tiles.push_back(ref);
  });
  return result;
}

void markAllClear(Board& board) {
  eachCellFromBottom(board, [&](int c, int r) {
    Cell& cell = board.at(c, r);
    if (!cell.plain()) return;
    if (takesHit(cell)) cell.hitMark = mark::kClear;
    // A jelly is never cleared by a special; it keeps only its hit.
    if (!(cell.hasTile && isJelly(cell.tile))) cell.clearMark = mark::kClear;
  });
}

std::vector<CellRef> colourComboTiles(const Board& board, int type) {
  std::vector<CellRef> tiles;
  if (type >= kLevelledType) return tiles;
  for (int r = board.rows - 1; r >= 0; --r) {
    for (int c = 0; c < board.cols; ++c) {
      const Tile* tile = board.tileAt(c, r);
      if (tile != nullptr && !board.at(c, r).hasBubble && tile->type == type && tile->kind == 0) {
        tiles.push_back(CellRef{c, r});
      }
    }
  }
  return tiles;
}

std::vector<CellRef> squareCometCandidates(const Board& board, int type) {
  std::vector<CellRef> cells = cometCandidates(board, type, false);
  if (cells.empty()) cells = cometCandidates(board, type, true);
  return cells;
}

}  // namespace board
