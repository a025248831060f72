// The board as a value: what every cell holds (its kind, tile, blocker, floor, cage, bubble and the features the
// map gave it) and the marks of the pass in progress. The turn's rules (matching, firing patterns, the refill's
// fall plan, the swap search) are plain functions over this value; the level controller takes a snapshot of its
// nodes, runs a rule and plays what the rule returns. The board text (BoardText.h) reads and writes it.
#pragma once

#include <array>

#include "board/BoardGrid.h"

namespace board {

// What kind of tile stands on a cell, by the tile's class.
enum class TileShape { Plain, SugarBox, Popcorn, Nut, Jelly };

// Clear codes (`clearMark`) of the pass: what the clear pass does with a cell's tile.
namespace mark {
constexpr int kArmedStays = 0;   // an armed bomb stays for its second blast (at load: the cell starts empty)
constexpr int kNone = 1;         // untouched
constexpr int kClear = 3;        // clear the tile (as a hit code: the cell's blocker, bubble or levelled tile is hit)
constexpr int kSquare = 4;       // clear it and fire the square comet
constexpr int kColumnClearer = 5;
constexpr int kRowClearer = 6;
constexpr int kBomb = 7;
constexpr int kColourBall = 8;
}  // namespace mark

// Special kinds of a tile.
namespace special {
constexpr int kNone = 0;
constexpr int kRow = 1;
constexpr int kColumn = 2;
constexpr int kBomb = 3;
constexpr int kBall = 4;
}  // namespace special

// The colours of plain tiles are the types 1..kColours.
constexpr int kColours = 8;
constexpr bool isColour(int type) { return type >= 1 && type <= kColours; }

// Tile types beyond the eight colours.
constexpr int kSugarType = 9;      // the sugar family (sugar boxes, popcorn, plain sugar tiles)
constexpr int kLevelledType = 10;  // levelled tiles, nuts and jellies
constexpr int kBallType = -1;      // a colour ball

// Kinds of a levelled tile (type kLevelledType or more); any other kind is a plain levelled tile.
constexpr int kNutKind = 1;
constexpr int kJellyKind = 2;

// Cell kinds (`Cell::kind`).
namespace cellkind {
constexpr int kPlain = 0;
constexpr int kVoid = -1;     // no cell: nothing stands there and tiles fall past it
constexpr int kSpawner = -2;  // new tiles come in at the cell below it
constexpr int kClosed = -3;   // a conveyor step whose contents are lifted until the step before hands them on
}  // namespace cellkind

// A cell's tile.
struct Tile {
  TileShape shape = TileShape::Plain;
  int type = 0;
  int special = 0;
  int kind = 0;
  int level = 0;
  bool armed = false;        // a bomb that went off once
  bool sugared = false;
  bool reserved = false;     // an effect is on its way to it: random picks skip it
  bool blastTagged = false;  // scored by the blast that pushed it
  bool comboMarked = false;  // fires in the one-by-one firing that ends a colour-ball combination
  int id = 0;                // the controller's handle of the tile's node (0: none yet); rules only carry it
};

// A charging blocker (popcorn machine, bottle, sugar bottle) at this charge is ready to spray at the end of the
// move.
constexpr int kChargeReady = 4;
// A big blocker at this stage is complete: it takes no further stage and goes at the end of the move.
constexpr int kBigBlockerComplete = 8;
// Generic blockers of this kind and above spread.
constexpr int kSpreadingKind = 5;

// A cell's blocker.
struct Blocker {
  int category = 0;
  int kind = 0;
  int level = 0;
};

// A floor, cage or bubble: its kind and the hits it has left.
struct Layer {
  int kind = 0;
  int level = 0;
};

// One cell of the board.
struct Cell {
  int kind = cellkind::kPlain;  // a cellkind value
  bool hasTile = false;
  Tile tile;
  bool hasBlocker = false;
  Blocker blocker;
  bool hasFloor = false;
  Layer floor;
  bool hasCage = false;
  Layer cage;
  bool hasBubble = false;
  Layer bubble;
  // Marks of the pass in progress and of the last swap trial.
  int clearMark = mark::kNone;
  int hitMark = mark::kNone;
  int tipMark = 0;
  // Features the map gave the cell.
  int teleportIn = 0;   // entrance id, 0 none
  int teleportOut = 0;  // exit id, 0 none
  int spawnTable = 0;   // fixed spawn kind: 0 mix, 203 nut, 1..100 a type, above 100 a levelled tile
  int conveyorStep = 0;
  int taskGroup = 0;
  int bigObstacleId = 0;
  int dyeColour = 0;
  bool doubleTile = false;
  bool sugarBackground = false;
  bool bubbleFloor = false;

  bool plain() const { return kind == cellkind::kPlain; }
  // A tile that may be moved or swapped: present, not caged, not bubbled.
  bool freeTile() const { return hasTile && !hasCage && !hasBubble; }
};

// A cell address.
struct CellRef {
  int column = 0;
  int row = 0;
  friend bool operator==(const CellRef& a, const CellRef& b) { return a.column == b.column && a.row == b.row; }
  friend bool operator!=(const CellRef& a, const CellRef& b) { return !(a == b); }
};

// The whole board: cols x rows cells of the fixed grid, and the teleport exits by id.
struct Board {
  int cols = 0;
  int rows = 0;
  std::array<Cell, kCellCount> cells{};
  std::array<CellRef, kTeleportSlots> teleportExits = noExits();

  // True when (column, row) is a cell of this board.
  bool inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < cols && row < rows && inGrid(column, row);
  }
  // The cell; callers check inside() (or inGrid) first.
  Cell& at(int column, int row) { return cells[static_cast<std::size_t>(cellIndex(column, row))]; }
  const Cell& at(int column, int row) const { return cells[static_cast<std::size_t>(cellIndex(column, row))]; }
  Cell& at(CellRef c) { return at(c.column, c.row); }
  const Cell& at(CellRef c) const { return at(c.column, c.row); }
  // The cell's tile when it has one, else null.
  Tile* tileAt(int column, int row) { return inside(column, row) && at(column, row).hasTile ? &at(column, row).tile : nullptr; }
  const Tile* tileAt(int column, int row) const {
    return inside(column, row) && at(column, row).hasTile ? &at(column, row).tile : nullptr;
  }

  static std::array<CellRef, kTeleportSlots> noExits() {
    std::array<CellRef, kTeleportSlots> exits{};
    exits.fill(CellRef{-1, -1});
    return exits;
  }
};

// Two tiles are alike when they have the same type and the same kind.
inline bool alike(const Tile& a, const Tile& b) { return a.type == b.type && a.kind == b.kind; }

}  // namespace board
