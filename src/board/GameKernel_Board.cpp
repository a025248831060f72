// The board node, the tile layer and the cell geometry; also the board's text form.
#include <vector>

#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/BoardText.h"
#include "board/CellGeometry.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/NutBox.h"
#include "board/Obstacle.h"
#include "board/SugarBox.h"
#include "engine/assert.h"

namespace {

// The geometry helpers take plain board::Point values, so a size travels as x = width and y =
// height.
board::Point toPoint(const engine::Size& s) { return board::Point{s.width, s.height}; }

}  // namespace

// Runs before setClip, which needs both nodes. The tile layer hangs under the board node, so
// scaling or moving the board carries the tiles and the clip with it.
void GameKernel::initClip() {
  boardNode = engine::Node::create();
  addChild(boardNode, 0);
  tileLayer = engine::ClippingNode::create();
  tileLayer->setAlphaThreshold(0.5f);
  tileLayer->setInverted(false);
  boardNode->addChild(tileLayer, 5);
}

void GameKernel::setClip() {
  if (!ENGINE_ASSERT(tileLayer != nullptr && boardNode != nullptr)) return;
  const float w = visibleSize.width;
  const float h = visibleSize.height;
  engine::Layer* stencil = engine::Layer::create();
  if (stencil != nullptr) {
    engine::Sprite* fill = engine::Sprite::create("grade/bai.png");
    if (fill != nullptr) {
      fill->setPosition(w / 2, h / 2);
      // The scale follows the visible size: 780 x 1560 gives 20 and 40. Centred on the screen, the
      // fill is the stencil's only content.
      fill->setScale(2 * w / 78, 2 * h / 78);
      stencil->addChild(fill);
    }
    tileLayer->setStencil(stencil);
  }
  // uiScale is both input and result here. Only a value below 1 resizes and shifts the board node;
  // otherwise the node keeps its scale and position. getActualPoint reads the same field, so its
  // results depend on this call.
  uiScale = board::boardScale(w, uiScale);
  if (uiScale < 1.0f) {
    boardNode->setScale(uiScale);
    const board::Point offset = board::boardOffset(w, uiScale);
    boardNode->setPosition(offset.x, offset.y);
  }
}

// Gives a cell's point in the board's own unscaled space, which is what children of boardNode and
// tileLayer need. Without a level map a default size goes into the formula.
engine::Vec2 GameKernel::getPoint(int column, int row) const {
  const engine::Size mapSize = levelMap != nullptr ? levelMap->getContentSize() : engine::Size();
  const board::Point p = board::cellPoint(column, row, toPoint(visibleSize), toPoint(mapSize));
  return engine::Vec2(p.x, p.y);
}

// Converts a getPoint result for nodes that are not under the scaled board node, such as the burst
// that sugarLizi adds to the kernel itself.
engine::Vec2 GameKernel::getActualPoint(const engine::Vec2& p) const {
  const board::Point q = board::actualPoint(board::Point{p.x, p.y}, toPoint(visibleSize), uiScale);
  return engine::Vec2(q.x, q.y);
}

board::TileShape GameKernel::shapeOf(const BaseBox& tile) {
  if (dynamic_cast<const NutBox*>(&tile) != nullptr) {
    return tile.kind == board::kJellyKind ? board::TileShape::Jelly : board::TileShape::Nut;
  }
  if (dynamic_cast<const SugarBox*>(&tile) != nullptr) {
    return tile.kind == 2 ? board::TileShape::Popcorn : board::TileShape::SugarBox;
  }
  return board::TileShape::Plain;
}

// Builds a value copy of the live grids for the rule functions. Changing the copy does not touch
// the game; only applyMarks writes anything back, and then just the marks.
board::Board GameKernel::snapshot() const {
  board::Board b;
  b.cols = cols;
  b.rows = rows;
  for (std::size_t n = 0; n < teleportExits.size(); ++n) {
    b.teleportExits[n] = board::CellRef{static_cast<int>(teleportExits[n].first),
                                        static_cast<int>(teleportExits[n].second)};
  }
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      board::Cell& v = b.at(c, r);
      v.kind = cellKind[i];
      if (const BaseBox* tile = pieces[i]) {
        v.hasTile = true;
        board::Tile& t = v.tile;
        t.shape = shapeOf(*tile);
        t.type = tile->type;
        t.special = tile->special;
        t.kind = tile->kind;
        t.level = tile->level;
        t.armed = tile->armed;
        t.sugared = tile->sugared;
        t.reserved = tile->reserved;
        t.blastTagged = tile->getTag() == board::kBlastTag;
        t.comboMarked = tile->comboMarked;
        // Ids start at 1: the cell with index 0 gives id 1. The id follows the cell, so a tile
        // that has moved gets a different one in the next snapshot.
        t.id = static_cast<int>(i) + 1;
      }
      // A big blocker's cells share one Obstacle pointer, so it appears here as a separate, equal
      // blocker in each of them.
      if (const Obstacle* o = obstacles[i]) {
        v.hasBlocker = true;
        v.blocker = board::Blocker{o->category, o->kind, o->level};
      }
      if (const Floor* f = floors[i]) {
        v.hasFloor = true;
        v.floor = board::Layer{f->kind, f->level};
      }
      if (const Cage* cage = cages[i]) {
        v.hasCage = true;
        v.cage = board::Layer{cage->kind, cage->level};
      }
      if (const PaoPao* bubble = bubbles[i]) {
        v.hasBubble = true;
        v.bubble = board::Layer{bubble->kind, bubble->level};
      }
      v.clearMark = clearMark[i];
      v.hitMark = hitMark[i];
      v.tipMark = tipMark[i];
      v.teleportIn = teleportIn[i];
      v.teleportOut = teleportOut[i];
      v.spawnTable = spawnTable[i];
      v.conveyorStep = conveyorStep[i];
      v.taskGroup = taskGroup[i];
      v.bigObstacleId = bigObstacleId[i];
      v.dyeColour = dyeColour[i];
      v.doubleTile = doubleTile[i] == 1;
      v.sugarBackground = sugarBackground[i];
      v.bubbleFloor = bubbleFloor[i] >= 0;  // its count of moves since the last bubble, -1 none
    }
  }
  return b;
}

// Copies back the three mark grids and nothing else; any other change a rule made to the board
// copy is lost.
void GameKernel::applyMarks(const board::Board& b) {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      const board::Cell& v = b.at(c, r);
      clearMark[i] = v.clearMark;
      hitMark[i] = v.hitMark;
      tipMark[i] = v.tipMark;
    }
  }
}

std::string GameKernel::boardText() const { return board::formatBoard(snapshot()); }

// Looks at the tiles alone, so a special under a bubble or in a cage counts too.
bool GameKernel::hasSpecial() const {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const BaseBox* tile = pieces[cellAt(c, r)];
      if (tile != nullptr && tile->special > board::special::kNone) return true;
    }
  }
  return false;
}
