// What special pieces, their combinations and the boosters mark on the board value. Effects only write clear
// codes and hits (the clear pass removes, scores and counts); each function returns the cells its animation
// needs, in the order the effect visits them, so the controller plays exactly what was marked.
#pragma once

#include <functional>
#include <vector>

#include "board/BoardModel.h"

namespace board {

// A jelly: a levelled tile (type 10 or more) of kind 2. Beams stop at it; blasts do not hit it.
bool isJelly(const Tile& tile);

// Marks a cell as effects do: only when its clear code is 1; then a blocker, a bubble or a tile of type 10 or
// more takes a hit (hitMark 3), anything else (a tile of type up to 9, or no tile) is cleared (clearMark 3).
// Cells outside the board are ignored.
void markCell(Board& board, int column, int row);

// Booster 0's one-cell mark: as markCell, but a cell already marked is left alone.
void markAvail(Board& board, int column, int row);

// The hit of a cleared cell's neighbours (right, left, above, below): each one inside the board with clear code
// 1 that holds a blocker, a bubble or a tile of type 10 or more gets hitMark 3. Nothing when the cell's tile is
// an armed bomb.
void markObstacleAround(Board& board, int column, int row);

// A line clearer's beams from the cell: left (the cell included) then right for a row, down then up for a
// column. A jelly ends its direction unmarked; every other cell inside the board is marked. Returns the jellies
// that stopped a beam.
std::vector<CellRef> markRowBeam(Board& board, int column, int row);
std::vector<CellRef> markColumnBeam(Board& board, int column, int row);

// A bomb's blast over the 3 x 3 cells around it (rows from the lowest, left to right; cells outside the board
// and cells whose clear code is not 1 skipped).
struct BlastResult {
  std::vector<CellRef> jellies;  // squashed, not hit
  std::vector<CellRef> pushed;   // tiles neither bomb nor caged: blast-tagged here, scored at once by the caller
};
BlastResult markBlast(Board& board, int column, int row);

// The colour effect of a ball at the cell on every tile of (type, kind): the ball's cell is cleared and its
// neighbours hit; then, rows from 0, left to right, each tile of that type and kind (type at most 9) without a
// bubble and with clear code 1 or less is cleared and its neighbours hit. Returns those tiles in order (k = 1,
// 2, 3...).
std::vector<CellRef> markColour(Board& board, int column, int row, int type, int kind);

// The random colour of a fired colour ball: draws rand() % 8 + 1 until some tile has that type, or all eight
// were tried (then the last draw).
int drawBallColour(const Board& board, const std::function<int()>& random);

// The combination of a swap, by the dragged and the other tile.
enum class Combo {
  None,           // no combination: normal matching
  RowAndColumn,   // two line clearers
  ThreeLines,     // a line clearer and a bomb: 3 rows and 3 columns
  BigBlast,       // two bombs: 5 x 5
  ColourEffect,   // a colour ball and a plain tile of type at most 9
  ColourToLines,  // a colour ball and a line clearer
  ColourToBombs,  // a colour ball and a bomb
  WholeBoard,     // two colour balls
};
Combo comboOf(const Tile& dragged, const Tile& other);

// The 5 x 5 blast of two bombs around the cell (rows from the lowest, left to right; outside cells and cells
// whose clear code is not 1 skipped): a jelly is only squashed; any other cell gets clearMark 3, and a tile of
// type 10, a blocker or a bubble also hitMark 3.
struct AreaResult {
  std::vector<CellRef> jellies;
  std::vector<CellRef> tiles;  // cells marked that hold a tile (they glow and recoil)
};
AreaResult markBigBlast(Board& board, int column, int row);

// The whole board: every plain cell (kind 0) gets clearMark 3; a blocker, a bubble or a tile of type 10 there
// also hitMark 3.
void markAllClear(Board& board);

// The tiles a colour ball turns into line clearers or bombs: rows from the top down, left to right, tiles of
// `type` (at most 9), kind 0, without a bubble.
std::vector<CellRef> colourComboTiles(const Board& board, int type);

// The square comet's candidates: rows from 0, left to right, cells with clear code at most 1 whose tile has
// `type` and no special, and are not reserved; when there are none, the same of any type. May be empty.
std::vector<CellRef> squareCometCandidates(const Board& board, int type);

}  // namespace board
