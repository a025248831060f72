// A board tile: a candy of one of eight colours, a special piece made from one, a sugar-family piece or a
// levelled piece. The tile node stands at its cell's centre on the tile layer; its picture is a child sprite.
// The board's grids point at tiles without owning them: the node tree owns them.
#pragma once

#include <string>
#include <vector>

#include "board/FallPath.h"
#include "engine/clipping.h"
#include "engine/sprite.h"

// Tile types: 1..8 colours, 9 the sugar family, 10 levelled tiles, -1 a colour ball.
using TileType = int;
// Special kinds: 0 none, 1 row clearer, 2 column clearer, 3 bomb, 4 colour ball.
using SpecialKind = int;

class BaseBox : public engine::Node {
 public:
  // A plain tile of `type` at (column, row); autoreleased, null only when the node cannot be initialised.
  static BaseBox* create(int type, int column, int row);
  // A tile drawn from GameKernel::ProbType (falls back to colour 1 when nothing has weight).
  static BaseBox* createRandomBox(int column, int row);

  // Draws a new colour 1..8 from the level's colour weights, stores it as `type` and returns it; the picture
  // is not changed. Returns 1 and keeps `type` when no colour has weight.
  int getRandomType();
  // Makes the tile special (0: plain again, picture kept).
  void setSpecial(int special);
  // Recolours the tile, following its sugar look, bomb armature or clearer picture.
  void setType(int type);
  // Gives a colour tile (1..8) its sugar look; the argument is not used.
  void setSugar(bool sugar);
  // Plays the pending fall `steps` and empties them; returns the fall's length in seconds (0 for none).
  float move();

  // The 78 x 78 touch rectangle centred on the tile (parent space).
  virtual engine::Rect getBoxRect();
  // Shows the tile's current level (levelled tiles only).
  virtual void setLevel();
  // Press feedback.
  virtual void click();

  // Arms a bomb that went off once; a bomb with its armature pulses until cleared.
  void willBomb();
  // Idle hint squash.
  void daiji();
  // Squash of a tile next to a hit blocker.
  void jump();
  // Butterfly particles over the tile.
  void hudiefei();
  // A light sweep over the tile's picture.
  void guangxiao();
  // A short flash (the clipping node is made on first use).
  void light();

  int column = 0;
  int row = 0;
  TileType type = 0;
  SpecialKind special = 0;
  int level = 0;
  int kind = 0;
  bool armed = false;
  bool sugared = false;
  bool comboMarked = false;  // fires in the one-by-one firing that ends a colour-ball combination
  bool reserved = false;     // an effect is on its way to the tile: random picks skip it
  std::vector<board::FallStep> steps;
  engine::Sprite* sprite = nullptr;           // child of the tile
  engine::ClippingNode* lightClip = nullptr;  // child of the tile, made by light()
  std::string imageName;  // the base picture: set at creation, by setType and by setSugar

  std::string typeName() const override { return "BaseBox"; }
  void describe(engine::DumpLine& line) const override;

 protected:
  BaseBox() = default;
  // Sets up the node (cascading opacity) and the sprite of `picture` placed as a plain tile's.
  bool initTile(const std::string& picture, const std::string& fallback);
  // Places `sprite` as a plain tile's picture: anchor (0.5, 0) at (0, -39), scale 0.98.
  void placeSprite();

 private:
  void flash(float grow);
};
