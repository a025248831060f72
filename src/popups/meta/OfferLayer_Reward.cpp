// The offer popups' purchase: the bundle credited in one store write at the success answer, whatever has become
// of the popup, then, while the popup still waits for it, the display of its contents. See OfferLayer.h.
//
// The display ends by a step of its own on the popup, not by the last icon's picture: a picture that cannot be made
// still lets the popup close and give LevelScene::rewarding back.
#include "popups/meta/OfferLayer.h"

#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/meta/OfferRules.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

constexpr const char* kIconSound = "music/get_prop.mp3";

// The dim over the popup: opacity 150 at z 20, 6 s.
constexpr int kDimZ = 20;
constexpr std::uint8_t kDimOpacity = 150;
constexpr float kDimStay = 6.0f;
constexpr float kDimLinger = 0.2f;  // unseen after its fade, still swallowing touches

// Icon i (a reward item) starts i x 1.5 s after the purchase; the popup closes when the last icon's rest is over.
constexpr float kIconInterval = 1.5f;


engine::Sequence* after(float seconds, std::function<void()> step) {
  return engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))});
}

}  // namespace

namespace offers {

void credit(const OfferConfig& offer, int product) {
  if (product != offer.product) {
    engine::log("%s: product %d is not this offer's (%d); nothing granted", offer.typeName, product, offer.product);
    return;
  }
  SDKUtil* sdk = SDKUtil::getInstance();
  PropSystem* wallet = PropSystem::getInstance();
  {
    // The data point may store the first day of play: it joins the grant's one write.
    engine::KeyValueStore::WriteScope oneWrite;
    if (offer.dataPoint != nullptr) sdk->dataPoint(offer.dataPoint);
    sdk->addUserEvent("bonus", offer.buyEvent);
    if (LifeSystem* lives = LifeSystem::getInstance()) lives->setTwoHour(offer.livesSeconds);
    for (int slot = 0; slot < PropSystem::kSlots; ++slot) {
      const int amount = offer.boosters[static_cast<std::size_t>(slot)];
      if (amount > 0) wallet->addTool(slot, amount);
    }
    wallet->coin = counters::saturatingAdd(wallet->coin, offer.coins);
    wallet->SaveData();
    engine::KeyValueStore::instance().setBool(offer.key, true);
  }
  sdk->firebaseSaveDate();
  refreshMapButton();
  sdk->FireEarnCurrency("coin", offer.coins);
}

}  // namespace offers

void OfferLayer::buy() {
  const offers::OfferConfig& offer = *offer_;
  if (!offers::maySell(offer.product)) {
    engine::log("OfferLayer: product %d is bought or waits for its answer; not sold again", offer.product);
    return;
  }
  askPurchase(
      offer.product, [&offer](int product) { offers::credit(offer, product); },
      [this](int product) { getReward(product, 1); });
}

bool OfferLayer::getReward(int productIndex, int /*result*/) {
  if (productIndex != offer_->product || !settle()) return false;
  holdRewarding(true);
  rewardshow::addDim(this, engine::Director::instance().getVisibleSize(), kDimZ, kDimStay, kDimOpacity, kDimLinger);
  const std::size_t icons = offer_->icons.size();
  for (std::size_t i = 0; i < icons; ++i) {
    runAction(after(kIconInterval * static_cast<float>(i), [this, i] { showIcon(i); }));
  }
  const float last = icons > 0 ? kIconInterval * static_cast<float>(icons - 1) : 0.0f;
  runAction(after(last + rewardshow::itemSeconds(rewardshow::Item{}), [this] {
    holdRewarding(false);
    close();
  }));
  return true;
}

void OfferLayer::showIcon(std::size_t index) {
  AudioUtils::playSound(kIconSound);
  rewardshow::Item icon;
  icon.picture = offer_->icons[index];
  rewardshow::showItem(this, icon);
}
