// The rainbow gift: one random plain tile (flow::giftCandidates) becomes a colour ball, with the change sparkle
// and a flash at its cell. The rainbow video grants it, and so does the shuffle after five fruitless shuffles.
#include <cstdlib>

#include "board/BaseBox.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/log.h"
#include "level/ShuffleRules.h"

namespace {

constexpr const char* kFlashPicture = "lizi/r.png";
constexpr uint8_t kFlashOpacity = 200;
constexpr float kFlashPeak = 3.5f;
constexpr float kFlashEase = 1.5f;

}  // namespace

void GameKernel::rewardGift(int mode) {
  if (mode != flow::kRainbowGiftMode) return;
  giveColourBall(false);
}

bool GameKernel::giveColourBall(bool makesSwap) {
  const std::vector<board::CellRef> candidates = flow::giftCandidates(snapshot(), makesSwap);
  if (candidates.empty()) {
    engine::log("GameKernel: level %d: the colour ball finds no plain tile", level);
    return false;
  }
  const board::CellRef pick = candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
  BaseBox* tile = pieces[cellAt(pick.column, pick.row)];
  if (tile == nullptr) return false;
  turnIntoColourBall(*tile, getActualPoint(getPoint(pick.column, pick.row)));
  return true;
}

void GameKernel::turnIntoColourBall(BaseBox& tile, const engine::Vec2& at) {
  playChangeSparkle(at);
  tile.setLocalZOrder(board::layer::kTile);
  tile.setSpecial(board::special::kBall);
  if (engine::Sprite* flash = engine::Sprite::create(kFlashPicture)) {
    flash->setPosition(at);
    flash->setOpacity(kFlashOpacity);
    addChild(flash, board::kEffectZ);
    auto* burst = engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, kFlashPeak),
         engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.0f), engine::FadeOut::create(0.3f)})});
    flash->runAction(
        engine::Sequence::create({engine::EaseIn::create(burst, kFlashEase), engine::RemoveSelf::create()}));
  }
}
