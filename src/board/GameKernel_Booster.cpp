// In-level boosters on the board: booster 0 removes the top content of one cell, booster 1 clears the cell's row
// and column, booster 2 every tile of the touched tile's colour. A booster uses no move; it runs its animation
// and then starts the clear pass, whose refill and end of move switch input back on.
#include <algorithm>
#include <cstdlib>

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/BoosterCopy.h"
#include "board/CellLayer.h"
#include "board/EffectMarks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/action_ease.h"
#include "engine/log.h"
#include "level/TutorialRules.h"

namespace {

// The event table in useTool has this many entries, and its switch treats the last slot as the
// default case, so a new slot needs changes there as well.
constexpr int kSlots = 3;

}  // namespace

// Plays a touch on the booster's button and reports whether that left the slot selected. A false
// result does not mean nothing happened: once past the input and lock checks, the touch has been
// made.
bool GameKernel::selectBooster(int slot) {
  if (slot < 0 || slot >= kSlots) {
    engine::log("GameKernel: no booster %d", slot);
    return false;
  }
  const int count = boosterCounts[static_cast<std::size_t>(slot)];
  // A locked booster's button is hidden, and no button takes a touch while input is off.
  if (!inputEnabled || count < 0) {
    engine::log("GameKernel: booster %d cannot be used now (%s)", slot, !inputEnabled ? "input is off" : "locked");
    return false;
  }
  // Read before the touch, because onToolButton may change the selection. With booster 1 selected,
  // a call for slot 2 still sends the touch but returns false.
  const int before = selectedBooster;
  onToolButton(slot);
  if (before != -1) {
    engine::log("GameKernel: booster %d cannot be used now (it ends the selection of booster %d)", slot, before);
    return false;
  }
  if (count == 0) {
    engine::log("GameKernel: booster %d cannot be used now (none left)", slot);
    return false;
  }
  return selectedBooster == slot;
}

// The rule works on a snapshot, and the marks it sets are copied back for the clear pass to find.
void GameKernel::markAvail(int column, int row, int /*unused*/) {
  board::Board b = snapshot();
  board::markAvail(b, column, row);
  applyMarks(b);
}

// Spends the selected booster on the cell: lowers the shown and the owned count, closes a running
// lesson, then starts the effect. The effects only schedule their work, so this returns, with the
// lowered count saved, before the board is cleared.
void GameKernel::useTool(int column, int row) {
  // Kept as a copy, so the calls below cannot change which booster is spent and run.
  const int slot = selectedBooster;
  if (slot < 0 || slot >= kSlots) return;
  stopHintTimer();
  // The shown count and the inventory never go below 0 (which would read as locked).
  int& shown = boosterCounts[static_cast<std::size_t>(slot)];
  shown = std::max(0, shown - 1);
  showToolCount(slot);
  enableToolTouches();
  PropSystem* props = PropSystem::getInstance();
  int& owned = props->tool(slot);
  owned = std::max(0, owned - 1);
  SDKUtil* sdk = SDKUtil::getInstance();
  static const char* const kEvents[kSlots] = {"daoju_jiandao", "daoju_yanhua", "daoju_shuihu"};
  sdk->addUserEvent("use", kEvents[slot]);
  if (slot == 0) sdk->FireSelectContent("use", "item1");
  // The veil shows that a booster lesson is open. With a pointing hand present the board's z order
  // is reset for any slot; without one, only for slot 0.
  if (tutorialPending && boardNode->getChildByName(flow::kLessonVeil) != nullptr) {
    tutorialPending = false;
    boardNode->removeChildByName(flow::kLessonVeil);
    if (boardNode->getChildByName(flow::kLessonHand) != nullptr) {
      boardNode->setLocalZOrder(0);
      boardNode->removeChildByName(flow::kLessonHand);
    } else if (slot == 0) {
      boardNode->setLocalZOrder(0);
    }
  }
  switch (slot) {
    case 0:
      useSingleCell(column, row);
      break;
    case 1:
      useRowAndColumn(column, row);
      break;
    default:
      useColour(column, row);
      break;
  }
  props->SaveData();
}

// Marks the cell at once but clears it later: the animation starts at 0.2 s, the copy is made at
// 0.85 s, and the clear pass runs at 0.85 + 0.8 = 1.65 s.
void GameKernel::useSingleCell(int column, int row) {
  AudioUtils::playSound("music/tool_0.mp3");
  moveFlags.moveBoardDue = true;
  markAvail(column, row);
  const engine::Vec2 at = getPoint(column, row);
  kernelplay::after(this, 0.2f, [this, at] {
    kernelplay::playSkeletonOnce(boardNode, "shaozi", "animation", at - engine::Vec2(0, 10), 101, 2.45f);
  });
  kernelplay::after(this, 0.85f, [this, column, row] {
    // The reference keeps the copy alive through the 0.8 s wait even if it leaves the board node
    // meanwhile. It may hold null, which sendBoosterCopy accepts.
    engine::RefPtr<engine::Node> copy(makeBoosterCopy(column, row));
    kernelplay::after(this, 0.8f, [this, copy, column, row] {
      // The pass goes first, so sendBoosterCopy finds what is left in the cell and makes that
      // visible again.
      doClear(true);
      sendBoosterCopy(copy.get(), column, row);
    });
  });
}

// Puts a picture of the cell's top content above the board and hides the real one, so the booster
// can carry the copy while the content waits for the clear. Returns null when the look has no
// picture or the sprite cannot be made; copyState may already have changed by then.
engine::Node* GameKernel::makeBoosterCopy(int column, int row) {
  const std::size_t i = cellAt(column, row);
  const board::CopyLook look = board::boosterCopyLook(snapshot().at(column, row));
  if (!look.keepState) boosters.copyState = look.copyState;
  if (look.picture.empty()) return nullptr;
  engine::Sprite* copy = engine::Sprite::create(look.picture);
  if (copy == nullptr) return nullptr;
  copy->setScale(look.scale);
  copy->setPosition(getPoint(column, row));
  boardNode->addChild(copy, 102, board::kBoosterCopyName);
  if (look.hideContent) {
    // Only the topmost content is hidden: a bubble before a blocker, a blocker before a tile. For
    // a tile just its sprite is hidden, not the node.
    if (PaoPao* bubble = bubbles[i]) {
      bubble->setVisible(false);
    } else if (Obstacle* o = obstacles[i]) {
      o->setVisible(false);
    } else if (BaseBox* tile = pieces[i]; tile != nullptr && tile->sprite != nullptr) {
      tile->sprite->setVisible(false);
    }
  }
  BaseBox* tile = pieces[i];
  // From here on the content is a special tile with no bubble or blocker over it. Its copy gets
  // the special's own look and is removed by sendBoosterCopy instead of flying off.
  if (tile == nullptr || tile->special == board::special::kNone || bubbles[i] != nullptr || obstacles[i] != nullptr) {
    return copy;
  }
  boosters.copyState = board::copystate::kRemoved;
  const engine::Vec2 at = getPoint(column, row);
  switch (tile->special) {
    case board::special::kRow:
      board::showPicture(copy, board::pictureName("box/box_heng%d.png", tile->type));
      break;
    case board::special::kColumn:
      board::showPicture(copy, board::pictureName("box/box_shu%d.png", tile->type));
      break;
    case board::special::kBomb:
      copy->setVisible(false);
      // Tile types count from 1 and the animations from 0, so type 3 plays animation 2.
      kernelplay::playArmature(boardNode, "candyzhadanbboom", tile->type - 1, at, 102, 0.85f);
      break;
    default:
      copy->setVisible(false);
      kernelplay::playArmature(boardNode, "candycaiseqiu", 1, at, 102, 0.85f);
      break;
  }
  return copy;
}

void GameKernel::sendBoosterCopy(engine::Node* copy, int column, int row) {
  if (copy != nullptr) {
    AudioUtils::playSound("music/fly_boy.mp3");
    if (boosters.copyState == board::copystate::kFliesOff) {
      const int r1 = std::rand();
      const int r2 = std::rand();
      const float h = visibleSize.height;
      // The three 1.5 s actions run together and the copy then removes itself. The turn lies
      // between -90 and -809 degrees, and the jump drifts left by 0 to 639 while ending 400 plus
      // half the screen height below its start.
      copy->runAction(engine::Sequence::create(
          {engine::Spawn::create(
               {engine::EaseSineIn::create(engine::ScaleTo::create(1.5f, 2.0f)),
                engine::EaseSineIn::create(engine::RotateBy::create(1.5f, -static_cast<float>(r2 % 720) - 90.0f)),
                engine::EaseSineInOut::create(engine::JumpBy::create(
                    1.5f, engine::Vec2(-static_cast<float>(r1 % 640), -400.0f - h / 2), h / 2, 1))}),
           engine::RemoveSelf::create()}));
    } else {
      copy->removeFromParent();
    }
  }
  const std::size_t i = cellAt(column, row);
  if (BaseBox* tile = pieces[i]) {
    if (tile->sprite != nullptr) tile->sprite->setVisible(true);
  } else if (Floor* floor = floors[i]) {
    floor->setVisible(true);
  } else if (Obstacle* o = obstacles[i]) {
    o->setVisible(true);
  } else if (PaoPao* bubble = bubbles[i]) {
    bubble->setVisible(true);
  }
}

// Unlike useSingleCell, this marks nothing up front: marks and clear pass come together at 1.0 s,
// after the animation has begun at 0.2 s and the sound at 0.4 s.
void GameKernel::useRowAndColumn(int column, int row) {
  const engine::Vec2 at = getPoint(column, row);
  kernelplay::after(this, 0.2f, [this, at] {
    kernelplay::playSkeletonOnce(boardNode, "chuizi", "daoju2", at - engine::Vec2(0, 10), 101, 1.6f);
  });
  kernelplay::after(this, 0.4f, [] { AudioUtils::playSound("music/tool_1.mp3"); });
  kernelplay::after(this, 1.0f, [this, column, row] {
    markColAndCol(column, row);
    doClear(true);
  });
}

void GameKernel::useColour(int column, int row) {
  const BaseBox* tile = pieces[cellAt(column, row)];
  if (tile == nullptr) return;
  // Type and kind are copied now because the delayed step must not rely on the tile still existing
  // 0.7 s later.
  const int type = tile->type;
  const int kind = tile->kind;
  const engine::Vec2 at = getPoint(column, row);
  kernelplay::after(this, 0.2f, [this, at] {
    AudioUtils::playSound("music/tool_2.mp3");
    boosters.colourBoosterLook = true;
    kernelplay::playArmature(boardNode, "candydaoju_caiqiu", 0, at, 101, 0.7f);
  });
  kernelplay::after(this, 0.7f, [this, column, row, type, kind] {
    // A ball has no colour of its own to match, so the whole board is marked and cleared without a
    // further wait.
    if (type == board::kBallType) {
      markAllClear();
      doClear(true);
      return;
    }
    // matchColor returns the seconds to wait, and the clear pass starts only after them.
    const float wait = matchColor(column, row, type, kind);
    kernelplay::after(this, wait, [this] { doClear(true); });
  });
}
