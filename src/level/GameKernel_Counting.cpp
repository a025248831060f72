// Target counting: the one entry through which everything cleared is offered to the level's targets. Each target
// in turn applies the first counting rule that fits it (level/TargetRules.h), so one cleared thing counts for every
// target that wants it; what a target counts flies to its plate (level/GameKernel_TargetPanel.cpp). A node the
// caller passes flies to one target only: the others fly copies of it.
#include <algorithm>
#include <string>

#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/BoosterCopy.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/log.h"
#include "level/TargetRules.h"

bool GameKernel::setTarget(int column, int row, int code, engine::Node* node, float flyDelay) {
  engine::log("GameKernel: count %d at (%d, %d), flies after %.2f s", code, column, row, static_cast<double>(flyDelay));
  const int count = activeTargetCount();
  if (count == 0) return false;
  // The caller may let go of its node once a target has taken it; it stays alive through the walk.
  const engine::RefPtr<engine::Node> keep(node);
  const engine::Vec2 cellPoint = getActualPoint(getPoint(column, row));
  bool taken = false;
  bool nodeFlies = false;
  bool nodeDue = false;  // a met task-item target wants the item gone
  for (int i = 0; i < count; ++i) {
    const std::size_t t = static_cast<std::size_t>(i);
    const flow::Count c = flow::countFor(levelTargets[t].id, code, targetPanel.remainingTargets[t]);
    if (c.rule == flow::CountRule::None) continue;
    if (c.rule == flow::CountRule::Colour && board::inGrid(column, row) && doubleTile[cellAt(column, row)] == 1 &&
        doDouble(column, row, code)) {
      return true;
    }
    taken = true;
    if (c.takesBlocker) boosters.copyState = board::copystate::kRemoved;
    if (c.dropsBoosterCopy) dropBoosterCopy();
    const float delay = std::max(flyDelay, c.minFlyDelay);
    switch (c.copy) {
      case flow::CopyKind::None:
        nodeDue = true;
        break;
      case flow::CopyKind::Tile: {
        BaseBox* tile = BaseBox::create(c.tileType, 0, 0);
        if (tile != nullptr && c.sugared) tile->setSugar(true);
        flyFrom(i, column, row, tile, cellPoint, c.z, delay);
        break;
      }
      case flow::CopyKind::Picture: {
        const engine::Vec2 at =
            c.fromBigBlockerCentre ? bigBlockerCentre(column, row) : cellPoint + engine::Vec2(c.offsetX, c.offsetY);
        if (c.wait <= 0) {
          flyFrom(i, column, row, engine::Sprite::create(c.picture), at, c.z, delay);
          break;
        }
        // Counted only when its picture appears.
        kernelplay::after(this, c.wait, [this, i, column, row, c, at, delay] {
          flyFrom(i, column, row, engine::Sprite::create(c.picture), at, c.z, delay);
        });
        break;
      }
      case flow::CopyKind::OwnNode:
        if (node != nullptr && !nodeFlies) {
          nodeFlies = true;
          flyOwnNode(i, column, row, node, cellPoint, c.z, delay);
        } else if (node != nullptr && node->getParent() == this) {
          flyFrom(i, column, row, copyOfCounted(node, c.picture), node->getPosition(), node->getLocalZOrder(), delay);
        } else {
          flyFrom(i, column, row, copyOfCounted(node, c.picture), cellPoint, c.z, delay);
        }
        break;
    }
  }
  // A met target's item goes unless another target flies it.
  if (nodeDue && !nodeFlies && node != nullptr) node->removeFromParent();
  return taken;
}

void GameKernel::dropBoosterCopy() {
  if (boardNode == nullptr) return;
  if (engine::Node* copy = boardNode->getChildByName(board::kBoosterCopyName)) copy->removeFromParent();
}

engine::Node* GameKernel::copyOfCounted(const engine::Node* node, const std::string& fallback) const {
  if (const auto* tile = dynamic_cast<const BaseBox*>(node)) {
    BaseBox* copy = BaseBox::create(tile->type, 0, 0);
    if (copy == nullptr) return nullptr;
    if (tile->sugared) copy->setSugar(true);
    copy->setSpecial(tile->special);
    return copy;
  }
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite != nullptr) {
    if (engine::Sprite* copy = engine::Sprite::create(sprite->pictureName())) return copy;
  }
  return fallback.empty() ? nullptr : engine::Sprite::create(fallback);
}

engine::Vec2 GameKernel::bigBlockerCentre(int column, int row) const {
  const engine::Vec2 point = getPoint(column, row);
  const Obstacle* big = board::inGrid(column, row) ? obstacles[cellAt(column, row)] : nullptr;
  if (big == nullptr) return getActualPoint(point);
  // Two big blockers may share an id: a blocker's cells are the ones whose slot holds it.
  engine::Vec2 sum;
  int cells = 0;
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      if (obstacles[cellAt(c, r)] != big) continue;
      sum = sum + getPoint(c, r);
      ++cells;
    }
  }
  return getActualPoint(cells > 0 ? sum / static_cast<float>(cells) : point);
}

void GameKernel::flyFrom(int target, int column, int row, engine::Node* copy, const engine::Vec2& at, int z,
                         float delay) {
  if (copy != nullptr) {
    copy->setPosition(at);
    addChild(copy, z);
  }
  boxCollect(target, column, row, 0, copy, delay);
}

void GameKernel::flyOwnNode(int target, int column, int row, engine::Node* node, const engine::Vec2& at, int z,
                            float delay) {
  // A node already on the controller (a task item's picture) flies from where it stands; any other is put at
  // the cell.
  if (node->getParent() == this) {
    boxCollect(target, column, row, 0, node, delay);
    return;
  }
  const engine::RefPtr<engine::Node> keep(node);
  if (node->getParent() != nullptr) node->removeFromParentAndCleanup(false);
  flyFrom(target, column, row, node, at, z, delay);
}
