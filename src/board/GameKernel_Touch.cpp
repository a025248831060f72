// Touch and swap: a touch on the board applies a selected booster, presses a tile or a cage, or drags a tile
// onto its neighbour. The swap exchanges the two tiles at once in the grid, animates for 0.2 s and then
// resolves: a special combination, a match that uses a move and starts the clear pass, or the swap back.
#include <cmath>
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/action_ease.h"
#include "engine/assert.h"
#include "level/TutorialRules.h"

namespace {

constexpr float kSwapSeconds = 0.2f;
// A drag must pass this many points on one axis to pick a neighbour (4) and to swap (5).
constexpr int kDragPick = 4;
constexpr int kDragSwap = 5;

const GameKernel::CellPair kNoCell(-1.0f, -1.0f);

// The swap's move with its pulse (scale to 1.25 and back), eased.
engine::ActionInterval* swapMove(const engine::Vec2& to, bool easeOut) {
  auto* both = engine::Spawn::create(
      {engine::MoveTo::create(kSwapSeconds, to),
       engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.25f), engine::ScaleTo::create(0.1f, 1.0f)})});
  if (easeOut) return engine::EaseOut::create(both, 2.0f);
  return engine::EaseIn::create(both, 2.0f);
}

GameKernel::CellPair cellOf(const BaseBox& tile) {
  return GameKernel::CellPair(static_cast<float>(tile.column), static_cast<float>(tile.row));
}

}  // namespace

bool GameKernel::onTouchesBegan(engine::Touch* t, engine::Event* /*event*/) {
  // One finger plays at a time: a second finger is not claimed, so it neither redirects nor ends the first.
  if (!inputEnabled || touch.fingerId != -1) return false;
  const engine::Vec2 p = boardNode->convertToNodeSpace(t->location());
  touch.touchStart = p;

  if (selectedBooster != -1) {
    for (int c = 0; c < cols; ++c) {
      for (int r = 0; r < rows; ++r) {
        const std::size_t i = cellAt(c, r);
        bool hit = false;
        if (BaseBox* tile = pieces[i]; tile != nullptr && tile->getBoxRect().containsPoint(p)) {
          if (selectedBooster == 2 && tile->type > 9) return false;
          hit = true;
        } else if (Obstacle* o = obstacles[i]; o != nullptr && o->getBoxRect().containsPoint(p)) {
          if (selectedBooster == 2) return false;
          hit = true;
        }
        if (!hit) continue;
        inputEnabled = false;
        useTool(c, r);
        toolOver();
        return false;
      }
    }
  }

  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      BaseBox* tile = pieces[i];
      if (tile == nullptr) continue;
      if (tile->getBoxRect().containsPoint(p) && cages[i] == nullptr && bubbles[i] == nullptr) {
        AudioUtils::playSound("music/ElementFall.mp3");
        touch.tileHeld = true;
        touch.heldCell = CellPair(static_cast<float>(c), static_cast<float>(r));
        tile->setLocalZOrder(board::layer::kLifted);
        tile->click();
      } else {
        tile->setLocalZOrder(board::layer::kTile);
      }
      if (Cage* cage = cages[i]; cage != nullptr && cage->getBoxRect().containsPoint(p)) {
        cage->click();
        AudioUtils::playSound("music/ElementFall.mp3");
      }
    }
  }
  touch.fingerId = t->id();
  touch.refusedCell = kNoCell;
  return true;
}

void GameKernel::onTouchesMoved(engine::Touch* t, engine::Event* /*event*/) {
  if (t->id() != touch.fingerId) return;
  if (!inputEnabled || !touch.tileHeld || touch.heldCell == kNoCell) return;
  const engine::Vec2 p = boardNode->convertToNodeSpace(t->location());
  const int dx = static_cast<int>(p.x - touch.touchStart.x);
  const int dy = static_cast<int>(p.y - touch.touchStart.y);
  if (std::abs(dx) < kDragPick && std::abs(dy) < kDragPick) return;
  const int hc = static_cast<int>(touch.heldCell.first);
  const int hr = static_cast<int>(touch.heldCell.second);
  if (!board::inGrid(hc, hr)) return;
  BaseBox* held = pieces[cellAt(hc, hr)];
  if (held == nullptr) return;
  int nc = held->column;
  int nr = held->row;
  if (std::abs(dx) > std::abs(dy)) {
    nc += dx >= 0 ? 1 : -1;
  } else {
    nr += dy > 0 ? 1 : -1;
  }
  if (nc < 0 || nc >= cols || nr < 0 || nr >= rows) return;
  const std::size_t n = cellAt(nc, nr);
  BaseBox* other = pieces[n];
  if (other == nullptr || cages[n] != nullptr || bubbles[n] != nullptr) return;
  touch.targetCell = CellPair(static_cast<float>(nc), static_cast<float>(nr));
  if (std::abs(dx) <= kDragSwap && std::abs(dy) <= kDragSwap) return;
  // A neighbour the tutorial refused in this drag is not tried again by every later move of the finger.
  if (touch.targetCell == touch.refusedCell) return;
  touch.tileHeld = false;
  inputEnabled = false;
  stopHintTimer();
  held->stopAllActions();
  held->setScale(1.0f);
  held->setRotation(0.0f);
  swapCenter(held, other);
}

void GameKernel::onTouchesEnded(engine::Touch* t, engine::Event* /*event*/) {
  if (t->id() != touch.fingerId) return;
  touch.fingerId = -1;
  touch.heldCell = kNoCell;
  touch.targetCell = kNoCell;
  touch.refusedCell = kNoCell;
  toolOver();
}

void GameKernel::changeBoxWithBox(BaseBox* a, BaseBox* b) {
  if (!ENGINE_ASSERT(a != nullptr && b != nullptr)) return;
  std::swap(a->column, b->column);
  std::swap(a->row, b->row);
  pieces[cellAt(a->column, a->row)] = a;
  pieces[cellAt(b->column, b->row)] = b;
}

void GameKernel::swapCenter(BaseBox* first, BaseBox* second) {
  if (!ENGINE_ASSERT(first != nullptr && second != nullptr)) return;
  AudioUtils::playSound("music/swap.mp3");
  if (tutorialPending) {
    const auto step = static_cast<std::size_t>(tutorialStep);
    if (step < board::kTutorialSteps && (tutorialCells[cellAt(first->column, first->row)][step] < 2 ||
                                         tutorialCells[cellAt(second->column, second->row)][step] <= 1)) {
      inputEnabled = true;
      touch.tileHeld = true;
      touch.refusedCell = cellOf(*second);
      startHintTimer();
      return;
    }
  }
  first->stopAllActions();
  second->stopAllActions();
  const engine::Vec2 from = first->getPosition();
  const engine::Vec2 to = second->getPosition();
  first->runAction(swapMove(to, true));
  engine::RefPtr<BaseBox> a(first);
  engine::RefPtr<BaseBox> b(second);
  second->runAction(engine::Sequence::create(
      {swapMove(from, true), engine::CallFunc::create([this, a, b] { resolveSwap(a.get(), b.get()); })}));
  changeBoxWithBox(first, second);
  if (board::isColour(first->type)) {
    if (engine::Sprite* ghost = engine::Sprite::create(board::pictureName("box/yingzi%d.png", first->type))) {
      ghost->setPosition((from + to) * 0.5f);
      ghost->setOpacity(0);
      boardNode->addChild(ghost, 3);
      ghost->runAction(engine::Sequence::create({engine::FadeIn::create(0.2f), engine::DelayTime::create(0.2f),
                                                 engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
    }
  }
}

void GameKernel::resolveSwap(BaseBox* first, BaseBox* second) {
  if (tutorialPending && boardNode->getChildByName(flow::kLessonVeil) != nullptr) {
    boardNode->setLocalZOrder(0);
    tutorialPending = false;
    boardNode->removeChildByName(flow::kLessonVeil);
    if (boardNode->getChildByName(flow::kLessonHand) != nullptr) boardNode->removeChildByName(flow::kLessonHand);
  }
  if (matchSuper(first, second)) {
    useMove();
    if (superRunTime > 0) {
      kernelplay::after(this, superRunTime, [this] {
        superRunTime = 0;
        doClear(true);
      });
    }
    return;
  }
  if (markMatches(board::CellRef{first->column, first->row}, board::CellRef{second->column, second->row})) {
    useMove();
    first->runAction(engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.0f), 2.0f));
    playClearSound(0.15f);
    doClear(true);
    return;
  }
  // No match: both go back, no move is used, and input returns when the first tile is home.
  changeBoxWithBox(first, second);
  engine::RefPtr<BaseBox> a(first);
  first->runAction(engine::Sequence::create(
      {swapMove(getPoint(first->column, first->row), false), engine::CallFunc::create([this, a] {
         inputEnabled = true;
         a->setLocalZOrder(board::layer::kTile);
       })}));
  second->runAction(swapMove(getPoint(second->column, second->row), false));
  startHintTimer();
}

void GameKernel::useMove() {
  movesLeft -= 1;
  setMove(movesLeft);
  moveFlags.moveBoardDue = true;
  moveFlags.dyeDone = false;
  moveFlags.sugarBgDone = false;
  moveFlags.bubbleFloorDone = false;
  if (hasSpreading) moveFlags.spreadArmed = true;
}

void GameKernel::playClearSound(float cooldown) {
  kernelplay::playCooled(this, cooldowns.clear, cooldown, [this] { AudioUtils::playClearSound(comboCount + 1); });
}

void GameKernel::toolOver() {
  if (selectedBooster == -1) return;
  const int slot = selectedBooster;
  engine::Sprite* overlay = boosterBar.selectionOverlay;
  boosterBar.selectionOverlay = nullptr;
  if (overlay != nullptr) {
    overlay->runAction(engine::Sequence::create({engine::FadeTo::create(0.02f, 0),
                                                 engine::CallFunc::create([this, slot] { restoreToolSlot(slot); }),
                                                 engine::RemoveSelf::create()}));
  }
  startHintTimer();
  if (getChildByName("tool_snow") != nullptr) removeChildByName("tool_snow");
  if (getChildByName("tool_selected") != nullptr) removeChildByName("tool_selected");
  // The booster tip's ring, when it still shows.
  if (engine::Node* tip = getChildByName(flow::kLessonRing)) tip->runAction(engine::FadeTo::create(0.1f, 0));
  // The board's dimming goes with the selection, or it would stay over the board.
  if (boosterBar.boardDim != nullptr) boosterBar.boardDim->runAction(engine::FadeTo::create(0.1f, 0));
  if (screen.pauseButton != nullptr) screen.pauseButton->setTouchEnabled(true);
  // A selection made without the bar's overlay ends at once rather than never.
  if (overlay == nullptr) restoreToolSlot(slot);
}
