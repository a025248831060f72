// What special tiles, their combinations and the boosters mark on the board value. Effects only write clear
// codes and hits (the clear pass removes, scores and counts); each function returns the cells its animation
// needs, in the order the effect visits them, so the controller plays exactly what was marked. Returned lists
// belong to the caller. No effect reads or writes a cell outside the board's cols x rows.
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

// Booster 0's one-cell mark: the rule of markCell, so a cell already marked (clear code not 1) is left alone.
void markAvail(Board& board, int column, int row);

// The hit of a cleared cell's neighbours (right, left, above, below): each one inside the board with clear code
// 1 that holds a blocker, a bubble or a tile of type 10 or more gets hitMark 3. Nothing when the cell's tile is
// an armed bomb.
void markObstacleAround(Board& board, int column, int row);

// The hit that a match's clearing gives: markObstacleAround for every cell with clear code 3 or more that is
// not caged (a caged tile stays, so its neighbours are not hit).
void markObstaclesAroundCleared(Board& board);

// A line clearer's beams from the cell: left (the cell included) then right for a row, down then up for a
// column. A jelly ends its direction unmarked; every other cell inside the board is marked. Both directions
// start at the cell, so a jelly on the cell itself stops the whole beam. A cell outside the board fires nothing.
// Returns the jellies that stopped a beam (each once).
std::vector<CellRef> markRowBeam(Board& board, int column, int row);
std::vector<CellRef> markColumnBeam(Board& board, int column, int row);

// A bomb's blast over the 3 x 3 cells around it (rows from the lowest, left to right; cells outside the board
// and cells whose clear code is not 1 skipped).
struct BlastResult {
  std::vector<CellRef> jellies;  // squashed, not hit
  // Tiles thrown by the blast: blast-tagged here, scored and counted at once by the caller. Not a bomb (it
  // fires in its turn), a caged tile, a levelled tile (it only takes a hit) or a tile already blast-tagged (a
  // bubbled tile stays on the board after its first blast and is not counted again). A bubbled tile is thrown
  // while its bubble takes the hit.
  std::vector<CellRef> pushed;
};
// Marks the blast of a bomb at the cell (the cell itself is skipped once the clear pass has marked it).
BlastResult markBlast(Board& board, int column, int row);

// The colour effect of a ball at the cell on every tile of (type, kind): the ball's cell is cleared and its
// neighbours hit; then, rows from 0, left to right, each tile of that type and kind (type at most 9) without a
// bubble and with clear code 1 or less is cleared and its neighbours hit. Returns those tiles in order (k = 1,
// 2, 3...). A cell outside the board marks nothing.
std::vector<CellRef> markColour(Board& board, int column, int row, int type, int kind);

// The random colour (1..8) of a fired colour ball: draws random() % 8 + 1 until some tile on the board has that
// type (any kind), or all eight were tried (then the last draw). A source that has not tried all eight after
// 256 draws gets its last draw and a log line, so a stuck source cannot hang the pass.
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
// The combination of the dragged tile with the other; a ball with a tile of type 10 or more is none.
Combo comboOf(const Tile& dragged, const Tile& other);

// The 5 x 5 blast of two bombs around the cell (rows from the lowest, left to right; outside cells and cells
// whose clear code is not 1 skipped): a jelly is only squashed; any other cell gets clearMark 3, and a tile of
// type 10, a blocker or a bubble also hitMark 3.
struct AreaResult {
  std::vector<CellRef> jellies;
  std::vector<CellRef> tiles;  // cells marked that hold a tile (they glow and recoil)
};
// Marks the 5 x 5 blast of two bombs swapped, centred on the dragged bomb's cell.
AreaResult markBigBlast(Board& board, int column, int row);

// The whole board: every plain cell (kind 0) gets clearMark 3; a blocker, a bubble or a tile of type 10 there
// also hitMark 3. A jelly is never cleared by a special: its cell gets only the hit.
void markAllClear(Board& board);

// The tiles a colour ball turns into line clearers or bombs: rows from the top down, left to right, tiles of
// `type` (at most 9), kind 0, without a bubble; caged tiles included (the controller hits their cage).
std::vector<CellRef> colourComboTiles(const Board& board, int type);

// The square comet's candidates: rows from 0, left to right, cells with clear code at most 1 whose tile has
// `type` and no special, and are not reserved; when there are none, the same of any type. May be empty.
std::vector<CellRef> squareCometCandidates(const Board& board, int type);

}  // namespace board
