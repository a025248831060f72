// Cell layers: one initialiser and one level change for the three layer classes, told apart by their picture.
#include "board/BoardGrid.h"
#include "board/CellLayer.h"

#include "board/BoardLooks.h"
#include "engine/assert.h"
#include "engine/dump.h"

// Needs `kind` and `level` set beforehand, as make() does, because the picture name is built from
// them. Cascading opacity lets a fade of the layer reach its sprite.
bool CellLayer::init() {
  if (!Node::init()) return false;
  setCascadeOpacityEnabled(true);
  sprite = board::spriteOrEmpty(board::pictureName(pattern_, kind, level));
  addChild(sprite);
  return true;
}

void CellLayer::setLevel() {
  if (!ENGINE_ASSERT(sprite != nullptr)) return;
  board::showPicture(sprite, board::pictureName(pattern_, kind, level));
}

void CellLayer::describe(engine::DumpLine& line) const {
  Node::describe(line);
  line.add("kind", kind);
  line.add("level", level);
}

Floor* Floor::create(int kind, int level) { return make<Floor>(kind, level); }

// Passing 1 fixes the first digit of the picture name: level 2 shows "box/cage_12.png".
Cage* Cage::create(int /*kind*/, int level) { return make<Cage>(1, level); }

PaoPao* PaoPao::create(int kind, int level) { return make<PaoPao>(kind, level); }

// The position is the cage's centre, so half a cell is taken off each axis to reach the
// rectangle's corner.
engine::Rect Cage::getBoxRect() const {
  return engine::Rect(getPositionX() - board::kCellSize / 2, getPositionY() - board::kCellSize / 2, board::kCellSize, board::kCellSize);
}

void Cage::click() {
  // The angles are absolute, so the last step brings the cage back upright after 0.3 seconds.
  runAction(engine::Sequence::create({engine::RotateTo::create(0.1f, 10.0f), engine::RotateTo::create(0.1f, -12.0f),
                                      engine::RotateTo::create(0.1f, 0.0f)}));
}
