// The board as text: one line a row, top row first, one fixed-width token a cell, tokens joined by one space.
// Tests compare boards in this form and the host prints it. A token has 12 characters:
//   1     cell kind    '.' plain, '#' void (-1), '^' spawner (-2), 'X' closed (-3), '?' another negative
//   2     tile         '-' none, '1'..'8' colour, 's' sugar-family tile, 'B' sugar box, 'P' popcorn,
//                      'L' levelled tile, 'N' nut, 'J' jelly, '@' colour ball
//   3     special      '.' none, 'r' row clearer, 'c' column clearer, 'b' bomb, 'o' colour ball, digit: other
//   4     level        levelled tile, nut or jelly: its level; '.' for other tiles
//   5-7   blocker      category, kind, level ("..." none); a big blocker shows in each of its four cells
//   8-9   floor        kind, level (".." none)
//   10    cage         level ('.' none)
//   11-12 bubble       kind, level (".." none)
// Numbers above 9 show as '+', below 0 as '-'.
#pragma once

#include <string>
#include <vector>

namespace board {

// What sits on one tile's cell, by the tile's class.
enum class TileShape { Plain, SugarBox, Popcorn, Nut, Jelly };

// Everything the text shows of one cell.
struct CellView {
  int cellKind = 0;
  bool hasTile = false;
  TileShape shape = TileShape::Plain;
  int tileType = 0;
  int tileSpecial = 0;
  int tileLevel = 0;
  bool hasObstacle = false;
  int obstacleCategory = 0;
  int obstacleKind = 0;
  int obstacleLevel = 0;
  bool hasFloor = false;
  int floorKind = 0;
  int floorLevel = 0;
  bool hasCage = false;
  int cageLevel = 0;
  bool hasBubble = false;
  int bubbleKind = 0;
  int bubbleLevel = 0;
};

// Characters in one token.
constexpr std::size_t kTokenWidth = 12;

// The token of one cell.
std::string cellToken(const CellView& cell);

// The whole board; `cells` holds cols x rows views, column first (index column * rows + row).
std::string formatBoard(const std::vector<CellView>& cells, int cols, int rows);

}  // namespace board
