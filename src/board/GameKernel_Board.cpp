// The board node, the tile layer and the cell geometry; also the board's text form.
#include <vector>

#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellGeometry.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/NutBox.h"
#include "board/Obstacle.h"
#include "board/SugarBox.h"
#include "engine/assert.h"

namespace {

board::Point toPoint(const engine::Size& s) { return board::Point{s.width, s.height}; }

}  // namespace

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
      fill->setScale(2 * w / 78, 2 * h / 78);
      stencil->addChild(fill);
    }
    tileLayer->setStencil(stencil);
  }
  uiScale = board::boardScale(w, uiScale);
  if (uiScale < 1.0f) {
    boardNode->setScale(uiScale);
    const board::Point offset = board::boardOffset(w, uiScale);
    boardNode->setPosition(offset.x, offset.y);
  }
}

engine::Vec2 GameKernel::getPoint(int column, int row) const {
  const engine::Size mapSize = levelMap != nullptr ? levelMap->getContentSize() : engine::Size();
  const board::Point p = board::cellPoint(column, row, toPoint(visibleSize), toPoint(mapSize));
  return engine::Vec2(p.x, p.y);
}

engine::Vec2 GameKernel::getActualPoint(const engine::Vec2& p) const {
  const board::Point q = board::actualPoint(board::Point{p.x, p.y}, toPoint(visibleSize), uiScale);
  return engine::Vec2(q.x, q.y);
}

board::CellView GameKernel::cellView(int column, int row) const {
  board::CellView v;
  const std::size_t i = cellAt(column, row);
  v.cellKind = cellKind[i];
  if (const BaseBox* tile = pieces[i]) {
    v.hasTile = true;
    v.tileType = tile->type;
    v.tileSpecial = tile->special;
    v.tileLevel = tile->level;
    if (dynamic_cast<const NutBox*>(tile) != nullptr) {
      v.shape = tile->kind == 2 ? board::TileShape::Jelly : board::TileShape::Nut;
    } else if (dynamic_cast<const SugarBox*>(tile) != nullptr) {
      v.shape = tile->kind == 2 ? board::TileShape::Popcorn : board::TileShape::SugarBox;
    }
  }
  if (const Obstacle* o = obstacles[i]) {
    v.hasObstacle = true;
    v.obstacleCategory = o->category;
    v.obstacleKind = o->kind;
    v.obstacleLevel = o->level;
  }
  if (const Floor* f = floors[i]) {
    v.hasFloor = true;
    v.floorKind = f->kind;
    v.floorLevel = f->level;
  }
  if (const Cage* c = cages[i]) {
    v.hasCage = true;
    v.cageLevel = c->level;
  }
  if (const PaoPao* b = bubbles[i]) {
    v.hasBubble = true;
    v.bubbleKind = b->kind;
    v.bubbleLevel = b->level;
  }
  return v;
}

std::string GameKernel::boardText() const {
  std::vector<board::CellView> cells;
  cells.reserve(static_cast<std::size_t>(cols * rows));
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) cells.push_back(cellView(c, r));
  }
  return board::formatBoard(cells, cols, rows);
}
