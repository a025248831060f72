// Blocker hits: the clear pass hits every cell whose hitMark is 3. A blocker reacts by its category, a levelled
// tile (levelled tile, nut, jelly) takes the hit like a blocker, and what is used up leaves its slot at once, is
// counted at once and shrinks away on screen. The decisions are board/HitRules.h; this file plays them.
#include "app/AudioUtils.h"
#include "app/ParticalPool.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/BoosterCopy.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/texture_cache.h"

namespace {

// The charge sparkle of a popcorn machine, bottle or sugar bottle runs without end: it is taken away after this.
constexpr float kChargeSparkle = 1.2f;
// A jelly's burst goes back to the particle pool after this.
constexpr float kJellyBurst = 1.0f;
// Joiner pictures wait, then grow as they go.
constexpr float kJoinerWait = 0.1f;
constexpr float kJoinerGrow = 0.2f;
// The scale a removed blocker, gift box or joiner grows to before it goes.
constexpr float kRemovalPeak = 1.1f;

// Waits, grows to the removal peak in `grow` seconds, then shrinks to nothing and removes itself.
void growAndShrink(engine::Node* node, float wait, float grow) {
  node->runAction(
      engine::Sequence::create({engine::DelayTime::create(wait), engine::ScaleTo::create(grow, kRemovalPeak),
                                engine::ScaleTo::create(board::kRemovalShrink, 0.0f), engine::RemoveSelf::create()}));
}

// A particle system of `file` on `parent` at z, removed after `seconds`; null when the file is missing.
engine::ParticleSystem* addTimedParticle(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                                         float seconds) {
  engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
  if (particle == nullptr) return nullptr;
  particle->setPosition(at);
  parent->addChild(particle, board::kEffectZ);
  particle->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
  return particle;
}

}  // namespace

void GameKernel::clearObstacle(int column, int row) {
  if (!board::inGrid(column, row)) return;
  const std::size_t i = cellAt(column, row);
  if (hitMark[i] != board::mark::kClear) return;
  score += board::kHitScore;
  if (Obstacle* blocker = obstacles[i]) {
    hitBlocker(*blocker, column, row);
  } else if (BaseBox* tile = pieces[i]; tile != nullptr && tile->type >= board::kLevelledType) {
    hitLevelledTile(*tile, column, row);
  } else {
    // Nothing here takes the hit (a bubble, if any, took it in the bubble step): the marks stay.
    return;
  }
  hitMark[i] = board::mark::kNone;
  clearMark[i] = board::mark::kNone;
}

void GameKernel::hitBlocker(Obstacle& blocker, int column, int row) {
  // The node may leave its slot (and the board) during its own hit.
  const engine::RefPtr<Obstacle> keep(&blocker);
  auto* big = dynamic_cast<BigObstacle*>(&blocker);
  const board::BlockerHit hit = board::blockerHit(board::Blocker{blocker.category, blocker.kind, blocker.level},
                                                  hasSpreading, big != nullptr && big->canCollect);
  switch (hit.reaction) {
    case board::HitReaction::Carrot:
      blocker.collectLuobo();
      if (hit.targetCode != 0) setTarget(column, row, hit.targetCode);
      break;
    case board::HitReaction::Milk:
      blocker.collectLuobo();
      setTarget(column, row, hit.targetCode, nullptr, hit.flyDelay);
      kernelplay::after(this, board::kMilkPourWait, [this, column, row] { pourMilk(column, row); });
      break;
    case board::HitReaction::Popcorn:
      kernelplay::playCooled(this, cooldowns.fruit, kernelplay::kFruitSoundCooldown, "music/fruit2.mp3");
      chargeBlocker(blocker, hit.readies, &Obstacle::doPopcorn, column, row);
      break;
    case board::HitReaction::Bottle:
      AudioUtils::playSound("music/Boost2.mp3");
      chargeBlocker(blocker, hit.readies, &Obstacle::doBottle, column, row);
      break;
    case board::HitReaction::SugarBottle:
      AudioUtils::playSound("music/Boost2.mp3");
      chargeBlocker(blocker, hit.readies, &Obstacle::doSugarBottle, column, row);
      break;
    case board::HitReaction::GiftBox:
      if (hit.inert) break;
      AudioUtils::playSound("music/soil.mp3");
      blocker.doGiftBox();
      checkGiftBox(blocker.kind);
      break;
    case board::HitReaction::BigBlocker:
      engine::log("big obstacle");
      if (hit.collects && big != nullptr) big->collect();
      break;
    case board::HitReaction::Car:
      engine::log("car obstacle : %d , %d", column, row);
      blocker.resetCar();
      break;
    case board::HitReaction::Generic:
      if (hit.stopsSpreading) moveFlags.spreadArmed = false;
      if (hit.takesJoiners) removeObstacleUi(column, row);
      obstacleAction(blocker.kind, column, row);
      if (hit.removed) {
        destroyBlocker(blocker, hit.targetCode, hit.flyDelay, hit.boxed, column, row);
      } else if (hit.level != blocker.level) {
        blocker.level = hit.level;
        blocker.setLevel();
      }
      break;
  }
}

void GameKernel::destroyBlocker(Obstacle& blocker, int code, float flyDelay, bool boxed, int column, int row) {
  obstacles[cellAt(column, row)] = nullptr;
  if (boxed) {
    blocker.level = 0;
    blocker.setLevel();
    if (code != 0) setTarget(column, row, code, nullptr, flyDelay);
    growAndShrink(&blocker, board::kBoxedWait, board::kBoxedGrow);
    return;
  }
  if (code != 0) setTarget(column, row, code, nullptr, flyDelay);
  // The count may have taken over the single-cell booster's copy (copyState 1), or the copy flies off (2): the
  // blocker then vanishes at once under it.
  const int copy = boosters.copyState;
  if (copy == board::copystate::kRemoved || copy == board::copystate::kFliesOff) {
    if (copy == board::copystate::kRemoved) {
      blocker.setVisible(true);
      dropBoosterCopy();
    }
    blocker.setScale(0.0f);
    blocker.runAction(engine::Sequence::create(
        {engine::DelayTime::create(board::kBlockerRemovalWait), engine::RemoveSelf::create()}));
    kernelplay::after(this, board::kBlockerRemovalWait, [this] { boosters.copyState = board::copystate::kStays; });
    return;
  }
  blocker.runAction(
      engine::Sequence::create({engine::DelayTime::create(board::kBlockerRemovalWait),
                                engine::ScaleTo::create(board::kRemovalShrink, 0.0f), engine::RemoveSelf::create()}));
}

void GameKernel::chargeBlocker(Obstacle& blocker, bool readies, void (Obstacle::*charge)(), int column, int row) {
  if (readies) {
    blocker.readying();
    return;
  }
  if (engine::ParticleSystem* sparkle =
          addTimedParticle(this, "lizi/change.plist", getActualPoint(getPoint(column, row)), kChargeSparkle)) {
    sparkle->setScale(0.6f);
  }
  (blocker.*charge)();
}

void GameKernel::pourMilk(int column, int row) {
  AudioUtils::playSound("music/fruit1.mp3");
  const engine::Vec2 at = getActualPoint(getPoint(column, row)) + engine::Vec2(0.0f, 30.0f);
  if (engine::Node* splash = board::addBurst(this, "lizi/guojiang.plist", board::kEffectZ, at)) {
    static_cast<engine::ParticleSystem*>(splash)->setTexture(
        engine::TextureCache::instance().addImage("box/milk_ball.png"));
  }
}

void GameKernel::hitLevelledTile(BaseBox& tile, int column, int row) {
  const engine::RefPtr<BaseBox> keep(&tile);
  board::Tile value;
  value.type = tile.type;
  value.kind = tile.kind;
  value.level = tile.level;
  const board::LevelledHit hit = board::levelledHit(value);
  const engine::Vec2 at = getActualPoint(getPoint(column, row));
  switch (hit.kind) {
    case board::LevelledKind::Jelly:
      if (engine::ParticleSystem* burst = ParticalPool::getInstance()->getPartical()) {
        burst->setTexture(engine::TextureCache::instance().addImage("lizi/jelly111.png"));
        burst->resetSystem();
        burst->setPosition(at);
        addChild(burst, board::kEffectZ);
        // The pool holds the system, so it outlives the wait.
        kernelplay::after(this, kJellyBurst, [burst] { ParticalPool::getInstance()->recoverPartical(burst); });
      }
      break;
    case board::LevelledKind::Nut:
      AudioUtils::playSound("music/dan1.mp3");
      break;
    case board::LevelledKind::Levelled:
      AudioUtils::playSound("music/daocao1.mp3");
      if (tile.level == 3) {
        board::addBurst(this, "lizi/aoliaobinggan.plist", board::kEffectZ, at - engine::Vec2(0.0f, 5.0f));
      } else if (tile.level == 2) {
        board::addBurst(this, "lizi/binggan_naiyou_1.plist", board::kEffectZ, at);
      } else if (tile.level == 1) {
        board::addBurst(this, "lizi/aoliaobinggan.plist", board::kEffectZ, at);
      }
      break;
  }
  tile.level = hit.level;
  if (hit.showsLevel) tile.setLevel();
  if (!hit.removed) return;
  pieces[cellAt(column, row)] = nullptr;
  if (hit.targetCode != 0) setTarget(column, row, hit.targetCode, nullptr, hit.flyDelay);
  tile.runAction(
      engine::Sequence::create({engine::DelayTime::create(board::kLevelledWait),
                                engine::ScaleTo::create(board::kRemovalShrink, 0.0f), engine::RemoveSelf::create()}));
}

void GameKernel::removeObstacleUi(int column, int row) {
  for (const board::JoinerSlot& j : board::joinersTouching(cols, rows, column, row)) {
    engine::Sprite*& held = joiners[cellAt(j.cell.column, j.cell.row)][static_cast<std::size_t>(j.slot)];
    if (held == nullptr) continue;
    held->runAction(
        engine::Sequence::create({engine::DelayTime::create(kJoinerWait),
                                  engine::ScaleTo::create(kJoinerGrow, kRemovalPeak), engine::RemoveSelf::create()}));
    held = nullptr;
  }
}

bool GameKernel::checkGiftBox(int kind) {
  const board::GiftOpening opening = board::openGiftBoxes(snapshot(), kind);
  if (!opening.allOpen) return false;
  for (const board::CellRef& cell : opening.boxes) {
    Obstacle*& slot = obstacles[cellAt(cell.column, cell.row)];
    Obstacle* box = slot;
    slot = nullptr;
    if (box == nullptr) continue;
    if (opening.targetCode != 0) setTarget(cell.column, cell.row, opening.targetCode, nullptr, opening.flyDelay);
    growAndShrink(box, board::kGiftWait, board::kGiftGrow);
  }
  return true;
}
