// Board text: a fixed-width token per cell so that boards line up in tests and on the host's console.
#include "board/BoardText.h"

namespace board {

namespace {

char digit(int value) {
  if (value < 0) return '-';
  if (value > 9) return '+';
  return static_cast<char>('0' + value);
}

char kindChar(int cellKind) {
  switch (cellKind) {
    case 0: return '.';
    case -1: return '#';
    case -2: return '^';
    case -3: return 'X';
    default: return cellKind < 0 ? '?' : digit(cellKind);
  }
}

char tileChar(const CellView& cell) {
  if (!cell.hasTile) return '-';
  switch (cell.shape) {
    case TileShape::SugarBox: return 'B';
    case TileShape::Popcorn: return 'P';
    case TileShape::Nut: return 'N';
    case TileShape::Jelly: return 'J';
    case TileShape::Plain: break;
  }
  if (cell.tileType >= 1 && cell.tileType <= 8) return digit(cell.tileType);
  if (cell.tileType == 9) return 's';
  if (cell.tileType == 10) return 'L';
  if (cell.tileType == -1) return '@';
  return '?';
}

char specialChar(const CellView& cell) {
  if (!cell.hasTile) return '.';
  static constexpr char kSpecials[] = {'.', 'r', 'c', 'b', 'o'};
  if (cell.tileSpecial >= 0 && cell.tileSpecial <= 4) return kSpecials[cell.tileSpecial];
  return digit(cell.tileSpecial);
}

bool showsLevel(const CellView& cell) {
  return cell.hasTile && (cell.shape == TileShape::Nut || cell.shape == TileShape::Jelly ||
                          (cell.shape == TileShape::Plain && cell.tileType == 10));
}

}  // namespace

std::string cellToken(const CellView& cell) {
  std::string token;
  token.reserve(kTokenWidth);
  token += kindChar(cell.cellKind);
  token += tileChar(cell);
  token += specialChar(cell);
  token += showsLevel(cell) ? digit(cell.tileLevel) : '.';
  if (cell.hasObstacle) {
    token += digit(cell.obstacleCategory);
    token += digit(cell.obstacleKind);
    token += digit(cell.obstacleLevel);
  } else {
    token += "...";
  }
  if (cell.hasFloor) {
    token += digit(cell.floorKind);
    token += digit(cell.floorLevel);
  } else {
    token += "..";
  }
  token += cell.hasCage ? digit(cell.cageLevel) : '.';
  if (cell.hasBubble) {
    token += digit(cell.bubbleKind);
    token += digit(cell.bubbleLevel);
  } else {
    token += "..";
  }
  return token;
}

std::string formatBoard(const std::vector<CellView>& cells, int cols, int rows) {
  std::string text;
  if (cols <= 0 || rows <= 0 || cells.size() < static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows)) {
    return text;
  }
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < cols; ++column) {
      if (column > 0) text += ' ';
      text += cellToken(cells[static_cast<std::size_t>(column * rows + row)]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace board
