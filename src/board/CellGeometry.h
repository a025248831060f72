// Where cells stand on the screen. The level map (anchor at its centre) stands 115 points below the screen's
// centre; its outer ring of tiles is a border, so cell (c, r) is the centre of map tile (c + 1, r + 1). On
// screens narrower than the 720-point design width the whole board node is scaled about the screen's centre.
#pragma once

namespace board {

// A point or size in points (kept free of the engine so the rules stay pure).
struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// How far below the screen's centre the board stands, in points.
constexpr float kBoardDrop = 115.0f;

// The shrink factor of what is laid out for the design width on a screen `width` points wide: width / 720 on
// narrower screens, else 1; a width of 0 or less (no view) shrinks nothing and gives 1.
float widthFactor(float width);

// The centre of cell (column, row) in the board node's space; visible and map sizes in points.
Point cellPoint(int column, int row, Point visibleSize, Point mapSize);

// The board node's scale on a screen of visible width W: widthFactor(W) below 1, else `current` unchanged.
float boardScale(float visibleWidth, float current);

// The board node's position for a scale below 1 (it scales the board about the screen's centre).
Point boardOffset(float visibleWidth, float scale);

// A point of the board node's space in the controller's space.
Point actualPoint(Point p, Point visibleSize, float scale);

// A map object's cell from its position in pixels: column trunc(x) / 78 - 1 (x counts the left border tile),
// row trunc(y) / 78, integer division. False, with the cell untouched, for a position that is not a finite
// number within a few boards of the map, since the map file may hold anything there.
bool objectCell(float x, float y, int& column, int& row);

}  // namespace board
