// The coin flight; see CoinFlight.h.
#include "popups/meta/CoinFlight.h"

#include "app/AudioUtils.h"
#include "app/RewardShow.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/LevelScene.h"

namespace coinflight {

namespace {

// Sends ten coin sprites across the map, each driven by its own action sequence, towards an
// invisible sprite laid over the coin bar's icon. That sprite serves as the end point and as the
// measure for the coins' final scale. The last coin's sequence also does the cleaning up and
// reports the end, so the flight needs no object of its own.
constexpr int kTargetZ = 501;
constexpr int kCoinZ = 511;
constexpr int kTrailZ = 20;
constexpr float kCoinGap = 0.1f;
constexpr float kCoinTravel = 1.0f;
constexpr const char* kTargetPicture = "level/jinbi.png";
constexpr const char* kCoinPicture = "win/zuan.png";
constexpr const char* kTrail = "lizi/candyjinbi.plist";
constexpr const char* kSound = "music/fly_coin.mp3";

// The hidden target on the bar's coin icon, in the map's space.
engine::Sprite* addTarget(LevelScene* map) {
  engine::Sprite* target = engine::Sprite::create(kTargetPicture);
  // An empty sprite stands in for a missing picture, so the coins still have a point to fly to.
  if (target == nullptr) target = engine::Sprite::create();
  const engine::Size bar = map->coinBar->getContentSize();
  // Taking half the size off a centred position gives the bar's lower left corner, from which the
  // icon's position counts. A 160 x 40 bar at (200, 900) with its icon at (20, 20) puts the target
  // at (140, 900).
  engine::Vec2 at = map->coinBar->getPosition() - engine::Vec2(bar.width / 2, bar.height / 2);
  if (engine::Node* icon = map->coinBar->getChildByName("dia_sp")) at = at + icon->getPosition();
  target->setPosition(at);
  if (target->getContentSize().height > 0) target->setScale(bar.height / target->getContentSize().height);
  target->setVisible(false);
  map->addChild(target, kTargetZ);
  return target;
}

engine::Sprite* addCoin(LevelScene* map, const engine::Vec2& at) {
  engine::Sprite* coin = engine::Sprite::create(kCoinPicture);
  if (coin == nullptr) coin = engine::Sprite::create();
  coin->setName("flying_coin");
  coin->setPosition(at);
  coin->setVisible(false);
  map->addChild(coin, kCoinZ);
  if (engine::ParticleSystem* trail = engine::ParticleSystem::create(kTrail)) {
    trail->setPosition(coin->getContentSize().width / 2, coin->getContentSize().height / 2);
    trail->setAutoRemoveOnFinish(true);
    coin->addChild(trail, kTrailZ);
  }
  return coin;
}

}  // namespace

// An amount of 25 shows 23 after the first coin, since 25 / 10 is cut to 2, and 0 after the tenth.
int countLeft(int amount, int k) { return amount - (k + 1) * amount / kCoins; }

void fly(LevelScene* map, Flight flight) {
  if (map == nullptr || map->coinBar == nullptr || flight.from == nullptr || flight.from->getParent() == nullptr) {
    // The caller's follow-up work hangs on landed, so it has to run here too.
    if (flight.from != nullptr) flight.from->removeFromParent();
    if (flight.landed) flight.landed();
    return;
  }
  AudioUtils::playcoinSound(kSound);
  engine::Sprite* target = addTarget(map);
  // The picture's position is in its parent's space while the coins are children of the map, hence
  // the way through world space.
  const engine::Vec2 start =
      map->convertToNodeSpace(flight.from->getParent()->convertToWorldSpace(flight.from->getPosition()));

  // The callbacks hold these references because the popup that owns the picture and label may go
  // while coins are still in the air.
  engine::RefPtr<engine::Node> heldTarget(target);
  engine::RefPtr<engine::Node> heldFrom(flight.from);
  engine::RefPtr<engine::Label> heldLabel(flight.label);
  const int amount = flight.amount;
  std::function<void()> landed = std::move(flight.landed);
  for (int k = 0; k < kCoins; ++k) {
    engine::Sprite* coin = addCoin(map, start);
    const bool last = k == kCoins - 1;
    const float width = coin->getContentSize().width;
    // A coin without a picture has width 0; scale 1 avoids the division.
    const float scale = width > 0 ? target->getContentSize().width / width : 1;
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(kCoinGap * static_cast<float>(k)),
        engine::CallFunc::create([coin, heldLabel, heldFrom, amount, k, last] {
          coin->setVisible(true);
          if (heldLabel) heldLabel->setString(rewardshow::amountText(countLeft(amount, k)));
          if (last) heldFrom->setVisible(false);
        }),
        engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(kCoinTravel, target->getPosition())),
                              engine::ScaleTo::create(kCoinTravel, scale)),
        engine::CallFunc::create([last, heldTarget, heldFrom, landed] {
          if (!last) return;
          heldTarget->removeFromParent();
          heldFrom->removeFromParent();
          if (landed) landed();
        }),
        engine::RemoveSelf::create()));
  }
}

}  // namespace coinflight
