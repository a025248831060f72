// Dye cells recolour, level or make special the candies on them once a move (board/CellRules.h decides), each
// change with a pop and its splash; the move then ends through the dye continuation.
#include <string>

#include "app/AudioUtils.h"
#include "app/ParticalPool.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellRules.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

namespace {

constexpr float kPopSeconds = 1.0f;
constexpr float kSplashSeconds = 1.0f;
constexpr int kSplashZ = 19;
constexpr float kClearSoundCooldown = 0.15f;
constexpr float kContinuationDelay = 0.5f;

}  // namespace

void GameKernel::doRanSe() {
  const board::Board b = snapshot();
  bool changed = false;
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      BaseBox* tile = pieces[cellAt(c, r)];
      const board::DyeChange change = board::dyeChange(b.at(c, r));
      if (tile == nullptr || change.outcome == board::DyeOutcome::Skipped) continue;
      switch (change.outcome) {
        case board::DyeOutcome::Recolour:
          tile->setType(change.value);
          break;
        case board::DyeOutcome::Levelled:
          tile->type = board::kLevelledType;
          tile->level = 1;
          // A levelled tile wears no sugar coat: it would be counted as a sugared candy of its type.
          tile->sugared = false;
          tile->setLevel();
          break;
        case board::DyeOutcome::Special:
          tile->setSpecial(change.value);
          break;
        case board::DyeOutcome::PopOnly:
        case board::DyeOutcome::Skipped:
          break;
      }
      tile->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f), 0.3f));
      playDyeSplash(c, r, change.texture);
      changed = true;
    }
  }
  if (changed) AudioUtils::playSound("music/shuichao.mp3");
  inputEnabled = false;
  if (matchAll(false)) playClearSound(kClearSoundCooldown);
  kernelplay::after(this, kContinuationDelay, [this] { dyeContinuation(); });
}

void GameKernel::playDyeSplash(int column, int row, int texture) {
  const engine::Vec2 at = getPoint(column, row);
  if (texture == 0) {
    kernelplay::playArmature(boardNode, "candy_aoliao", 0, at, kSplashZ, kSplashSeconds);
    return;
  }
  // The pooled system would otherwise splash with its own description's texture.
  const std::string picture = board::pictureName("lizi/%d.png", texture);
  engine::Texture2D* look = engine::TextureCache::instance().addImage(picture);
  if (look == nullptr) {
    engine::log("GameKernel: dye at (%d, %d): no splash, \"%s\" is missing", column, row, picture.c_str());
    return;
  }
  ParticalPool* pool = ParticalPool::getInstance();
  engine::ParticleSystem* splash = pool->getPartical();
  if (splash == nullptr) return;
  boardNode->addChild(splash, kSplashZ);
  splash->setPosition(at);
  splash->resetSystem();
  splash->setTexture(look);
  engine::RefPtr<engine::ParticleSystem> held(splash);
  kernelplay::after(this, kSplashSeconds, [pool, held] { pool->recoverPartical(held.get()); });
}
