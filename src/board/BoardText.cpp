// Board text: a fixed-width token per cell so that boards line up in tests and on the host's console, and the
// reader that turns such text back into a board for fixtures.
#include "board/BoardText.h"

#include <sstream>
#include <vector>

namespace board {

namespace {

// Writes a board as text, reads such text back and hashes it. A cell becomes 12 characters by
// position: kind, tile, special, level, three for the blocker, two for the floor, one for the cage
// and two for the bubble. cellToken() and readToken() must agree on these positions, so a change
// to one needs the same change in the other. Numbers get a single character, with '-' for anything
// below 0 and '+' for anything above 9, so 12 is written '+' and comes back as 10. Marks,
// teleports and other map features are not part of the text.
char digit(int value) {
  if (value < 0) return '-';
  if (value > 9) return '+';
  return static_cast<char>('0' + value);
}

char kindChar(int cellKind) {
  switch (cellKind) {
    case cellkind::kPlain: return '.';
    case cellkind::kVoid: return '#';
    case cellkind::kSpawner: return '^';
    case cellkind::kClosed: return 'X';
    default: return cellKind < 0 ? '?' : digit(cellKind);
  }
}

char tileChar(const Cell& cell) {
  if (!cell.hasTile) return '-';
  const Tile& t = cell.tile;
  // Shape is tested before type because the special shapes share types 9 and 10 with plain tiles;
  // only Plain goes on to the type tests.
  switch (t.shape) {
    case TileShape::SugarBox: return 'B';
    case TileShape::Popcorn: return 'P';
    case TileShape::Nut: return 'N';
    case TileShape::Jelly: return 'J';
    case TileShape::Plain: break;
  }
  if (isColour(t.type)) return digit(t.type);
  if (t.type == kSugarType) return 's';
  if (t.type == kLevelledType) return 'L';
  if (t.type == kBallType) return '@';
  return '?';
}

char specialChar(const Cell& cell) {
  if (!cell.hasTile) return '.';
  const Tile& t = cell.tile;
  // Tested ahead of the table, which would show an armed bomb as an ordinary 'b'.
  if (t.special == special::kBomb && t.armed) return 'a';
  static constexpr char kSpecials[] = {'.', 'r', 'c', 'b', 'o'};
  if (t.special >= 0 && t.special <= 4) return kSpecials[t.special];
  return digit(t.special);
}

bool showsLevel(const Cell& cell) {
  if (!cell.hasTile) return false;
  const TileShape s = cell.tile.shape;
  // Other tiles leave the level as '.', and readTile() then gives them level 1.
  return s == TileShape::Nut || s == TileShape::Jelly || (s == TileShape::Plain && cell.tile.type == kLevelledType);
}

// A digit field of the text: '.' (absent), '0'..'9', '+' (10) or '-' (-1).
bool readNumber(char ch, int& value, bool& present) {
  // For '.' the value is left untouched, so the caller's default stands; `present` tells that
  // apart from a written 0.
  present = ch != '.';
  if (!present) return true;
  if (ch >= '0' && ch <= '9') {
    value = ch - '0';
  } else if (ch == '+') {
    value = 10;
  } else if (ch == '-') {
    value = -1;
  } else {
    return false;
  }
  return true;
}

bool readKind(char ch, int& kind) {
  switch (ch) {
    case '.': kind = cellkind::kPlain; return true;
    case '#': kind = cellkind::kVoid; return true;
    case '^': kind = cellkind::kSpawner; return true;
    case 'X': kind = cellkind::kClosed; return true;
    // '?' stands for a negative kind outside the named ones. Reading it as -4, the first number
    // below them, makes it print as '?' again.
    case '?': kind = -4; return true;
    default: return false;
  }
}

bool readTile(char ch, Cell& cell) {
  Tile& t = cell.tile;
  cell.hasTile = ch != '-';
  // Starts from a fresh tile, so this must run before the special and level are read or it would
  // wipe them. Level 1 is the default; nuts and jellies raise it to 3 below.
  t = Tile{};
  t.level = 1;
  if (ch >= '1' && ch <= '8') {
    t.type = ch - '0';
    return true;
  }
  switch (ch) {
    case '-': return true;
    case 's': t.type = kSugarType; return true;
    case 'B': t.type = kSugarType; t.kind = 1; t.shape = TileShape::SugarBox; return true;
    case 'P': t.type = kSugarType; t.kind = 2; t.shape = TileShape::Popcorn; return true;
    case 'L': t.type = kLevelledType; return true;
    case 'N': t.type = kLevelledType; t.kind = kNutKind; t.level = 3; t.shape = TileShape::Nut; return true;
    case 'J': t.type = kLevelledType; t.kind = kJellyKind; t.level = 3; t.shape = TileShape::Jelly; return true;
    // The ball's special is set here, so "@" needs no 'o' after it, though cellToken() writes one.
    case '@': t.type = kBallType; t.special = special::kBall; return true;
    default: return false;
  }
}

bool readSpecial(char ch, Tile& t) {
  switch (ch) {
    // Keeps what readTile() set instead of clearing it, which is how a bare '@' stays a colour
    // ball.
    case '.': return true;
    case 'r': t.special = special::kRow; return true;
    case 'c': t.special = special::kColumn; return true;
    case 'b': t.special = special::kBomb; return true;
    case 'a': t.special = special::kBomb; t.armed = true; return true;
    case 'o': t.special = special::kBall; return true;
    default: {
      bool present = false;
      // `present` can be ignored, as '.' was handled above. A special outside the named ones, such
      // as '7', comes back as that number.
      return readNumber(ch, t.special, present);
    }
  }
}

// One token into a cell; "" or the problem.
std::string readToken(std::string token, Cell& cell) {
  if (token.size() > kTokenWidth) return "longer than 12 characters";
  // Padding lets fixtures leave out trailing fields: ".3" is a plain cell with a colour 3 tile and
  // nothing else. The tile character cannot be left out, since '.' is not a tile, so an empty void
  // cell is "#-".
  token.resize(kTokenWidth, '.');
  if (!readKind(token[0], cell.kind)) return "unknown cell kind '" + token.substr(0, 1) + "'";
  if (!readTile(token[1], cell)) return "unknown tile '" + token.substr(1, 1) + "'";
  if (cell.hasTile) {
    if (!readSpecial(token[2], cell.tile)) return "unknown special '" + token.substr(2, 1) + "'";
    bool shown = false;
    int level = 0;
    if (!readNumber(token[3], level, shown)) return "malformed level";
    // Without a written level the shape's default stays: ".N" is a nut of level 3, ".N.2" one of
    // level 2.
    if (shown) cell.tile.level = level;
  } else if (token[2] != '.' || token[3] != '.') {
    return "a special or level without a tile";
  }
  int values[3] = {};
  bool present[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!readNumber(token[static_cast<std::size_t>(4 + i)], values[i], present[i])) return "malformed blocker";
  }
  // One written digit is enough to make a blocker, and the dotted ones count as 0: "1.3" is
  // category 1, kind 0, level 3. Floors and bubbles follow the same rule.
  cell.hasBlocker = present[0] || present[1] || present[2];
  cell.blocker = Blocker{values[0], values[1], values[2]};
  bool floorKind = false, floorLevel = false, cage = false, bubbleKind = false, bubbleLevel = false;
  if (!readNumber(token[7], cell.floor.kind, floorKind) || !readNumber(token[8], cell.floor.level, floorLevel)) {
    return "malformed floor";
  }
  cell.hasFloor = floorKind || floorLevel;
  if (!readNumber(token[9], cell.cage.level, cage)) return "malformed cage";
  cell.hasCage = cage;
  // The text holds only a cage's level, so any cage read back gets kind 1.
  cell.cage.kind = cage ? 1 : 0;
  if (!readNumber(token[10], cell.bubble.kind, bubbleKind) || !readNumber(token[11], cell.bubble.level, bubbleLevel)) {
    return "malformed bubble";
  }
  cell.hasBubble = bubbleKind || bubbleLevel;
  return "";
}

}  // namespace

// Absent parts are written as dots at full width, which keeps later fields in place and columns
// aligned. A colour 3 row clearer on a floor of kind 1 with 2 hits left gives ".3r....12...".
std::string cellToken(const Cell& cell) {
  std::string token;
  token.reserve(kTokenWidth);
  token += kindChar(cell.kind);
  token += tileChar(cell);
  token += specialChar(cell);
  token += showsLevel(cell) ? digit(cell.tile.level) : '.';
  if (cell.hasBlocker) {
    token += digit(cell.blocker.category);
    token += digit(cell.blocker.kind);
    token += digit(cell.blocker.level);
  } else {
    token += "...";
  }
  if (cell.hasFloor) {
    token += digit(cell.floor.kind);
    token += digit(cell.floor.level);
  } else {
    token += "..";
  }
  token += cell.hasCage ? digit(cell.cage.level) : '.';
  if (cell.hasBubble) {
    token += digit(cell.bubble.kind);
    token += digit(cell.bubble.level);
  } else {
    token += "..";
  }
  return token;
}

std::string formatBoard(const Board& board) {
  std::string text;
  if (board.cols <= 0 || board.rows <= 0) return text;
  // Each token is followed by one space or newline, hence the + 1: a full 9 x 11 board takes 99 *
  // 13 = 1287 characters.
  text.reserve(static_cast<std::size_t>(board.rows * board.cols) * (kTokenWidth + 1));
  // The top row goes first, so the text looks like the board, whose row 0 is at the bottom. at()
  // checks no bounds; cols and rows must fit the fixed grid.
  for (int row = board.rows - 1; row >= 0; --row) {
    for (int column = 0; column < board.cols; ++column) {
      if (column > 0) text += ' ';
      text += cellToken(board.at(column, row));
    }
    text += '\n';
  }
  return text;
}

bool parseBoard(const std::string& text, Board& out, std::string& error) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    std::string token;
    while (words >> token) tokens.push_back(token);
    // Blank lines are dropped and do not count as rows, so fixtures may start or end with a
    // newline.
    if (!tokens.empty()) lines.push_back(tokens);
  }
  const int rows = static_cast<int>(lines.size());
  const int cols = rows > 0 ? static_cast<int>(lines[0].size()) : 0;
  // Checked before a cell is touched, because at() below indexes the fixed array unchecked.
  if (rows < 1 || rows > kMaxRows || cols < 1 || cols > kMaxCols) {
    error = "a board has 1 to 11 rows of 1 to 9 cells, got " + std::to_string(rows) + " rows of " +
            std::to_string(cols);
    return false;
  }
  Board board;
  board.cols = cols;
  board.rows = rows;
  for (int i = 0; i < rows; ++i) {
    const int row = rows - 1 - i;
    if (static_cast<int>(lines[static_cast<std::size_t>(i)].size()) != cols) {
      error = "row " + std::to_string(row) + ": " + std::to_string(lines[static_cast<std::size_t>(i)].size()) +
              " cells, the top row has " + std::to_string(cols);
      return false;
    }
    for (int column = 0; column < cols; ++column) {
      const std::string problem =
          readToken(lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)], board.at(column, row));
      if (!problem.empty()) {
        error = "cell (" + std::to_string(column) + ", " + std::to_string(row) + "): " + problem;
        return false;
      }
    }
  }
  // Cells are filled in a local board, so `out` keeps its old content whenever false is returned.
  out = board;
  return true;
}

// FNV-1a over the text, relying on unsigned wrap-around. Boards that print alike hash alike: a
// change in marks or teleports, or a floor level going from 10 to 12, leaves the hash as it was.
std::uint64_t boardHash(const Board& board) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : formatBoard(board)) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace board
