// The board as text: one line a row, top row first, one fixed-width token a cell, tokens joined by one space.
// Tests write fixture boards in this form and compare boards with it; the host prints it. A token has 12
// characters:
//   1     cell kind    '.' plain, '#' void (-1), '^' spawner (-2), 'X' closed (-3), '?' another negative
//   2     tile         '-' none, '1'..'8' colour, 's' sugar-family tile, 'B' sugar box, 'P' popcorn,
//                      'L' levelled tile, 'N' nut, 'J' jelly, '@' colour ball
//   3     special      '.' none, 'r' row clearer, 'c' column clearer, 'b' bomb, 'a' armed bomb, 'o' colour ball,
//                      digit: other
//   4     level        levelled tile, nut or jelly: its level; '.' for other tiles
//   5-7   blocker      category, kind, level ("..." none); a big blocker shows in each of its four cells
//   8-9   floor        kind, level (".." none)
//   10    cage         level ('.' none)
//   11-12 bubble       kind, level (".." none)
// Numbers above 9 show as '+', below 0 as '-'. The reader also takes shorter tokens: the missing characters
// are '.' (".3" is a plain cell with a tile of colour 3).
#pragma once

#include <cstdint>
#include <string>

#include "board/BoardModel.h"

namespace board {

// Characters in one token.
constexpr std::size_t kTokenWidth = 12;

// The token of one cell.
std::string cellToken(const Cell& cell);

// The whole board; "" for a board without cells.
std::string formatBoard(const Board& board);

// Reads a board from its text (rows top first; every row the same number of tokens, at most 9 x 11). Features
// the text does not show keep their defaults. False with `error` naming the row and token when it is malformed;
// `out` is then unchanged.
bool parseBoard(const std::string& text, Board& out, std::string& error);

// A hash of what the board text shows (64-bit FNV-1a over the text), so two runs can be compared.
std::uint64_t boardHash(const Board& board);

}  // namespace board
