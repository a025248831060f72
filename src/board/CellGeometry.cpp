// Cell geometry: pure arithmetic over the visible size, the map size and the board scale.
#include "board/CellGeometry.h"

#include <cmath>

#include "app/DesignSize.h"
#include "board/BoardGrid.h"

namespace board {

Point cellPoint(int column, int row, Point visibleSize, Point mapSize) {
  const float half = kCellSize * 0.5f;
  Point p;
  p.x = static_cast<float>(column) * kCellSize + half + kCellSize - mapSize.x * 0.5f + visibleSize.x * 0.5f;
  p.y = static_cast<float>(row) * kCellSize + half + kCellSize - mapSize.y * 0.5f + visibleSize.y * 0.5f -
        kBoardDrop;
  return p;
}

float widthFactor(float width) { return width > 0.0f && width < design::kWidth ? width / design::kWidth : 1.0f; }

float boardScale(float visibleWidth, float current) {
  const float factor = widthFactor(visibleWidth);
  return factor < 1.0f ? factor : current;
}

Point boardOffset(float visibleWidth, float scale) {
  return Point{scale * (design::kWidth - visibleWidth) * 0.5f, (1.0f - scale) * design::kHeight * 0.5f};
}

Point actualPoint(Point p, Point visibleSize, float scale) {
  return Point{p.x + (visibleSize.x * 0.5f - p.x) * (1.0f - scale),
               p.y + (visibleSize.y * 0.5f - p.y) * (1.0f - scale)};
}

bool objectCell(float x, float y, int& column, int& row) {
  // Far beyond any board, yet well inside int: the truncation below is then always defined.
  constexpr float kFar = 1.0e6f;
  if (!(std::fabs(x) < kFar && std::fabs(y) < kFar)) return false;
  column = static_cast<int>(x) / kCellPixels - 1;
  row = static_cast<int>(y) / kCellPixels;
  return true;
}

}  // namespace board
