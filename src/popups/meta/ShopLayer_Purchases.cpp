// The coin shop's purchases: the taps on the packs and offers, what each answer credits and the displays that show
// it. One purchase waits at a time (BaseLayer::askPurchase). The credit runs at the answer whatever has become of
// the shop and puts everything paid for into the store in one write; the display runs only while the shop still
// waits for that answer. An offer whose pack entry is missing or pays nothing is not sold at all, so that no
// purchase is taken for nothing and no display holds LevelScene::rewarding without an icon to give it back.
// See ShopLayer.h.
#include "popups/meta/ShopLayer.h"

#include "app/AudioUtils.h"
#include "app/Products.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/ShopLayerParts.h"
#include "popups/meta/ShopRules.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The coin pack's display: the dim stays 2.2 s; the shine grows, stays 2 s and fades; the pack picture pops in,
// stays 2.1 s, shows the coins on the counter and fades.
constexpr float kPackDimStay = 2.2f;
constexpr float kPackDimLinger = 0.4f;
constexpr float kPackShineStay = 2.0f;
constexpr float kPackStay = 2.1f;
constexpr int kPackLabelZ = 25;
// The offer pack's display: the dim stays 6 s; each icon's shine stays 0.8 s, the icon 0.9 s.
constexpr float kOfferDimStay = 6.0f;
constexpr float kOfferDimLinger = 0.2f;
constexpr float kIconShineStay = 0.8f;
constexpr float kIconStay = 0.9f;
// The coins every offer pack reports to the analytics.
constexpr int kOfferEarnReported = 500;

constexpr const char* kBuyLog = "==============================================buy success!=====================================";

// The paying rewards (key, value) of the pack entry of `product`, in grant order; none (logged) when the entry is
// missing, broken or pays nothing.
std::vector<std::pair<int, int>> packRewards(int product) {
  const std::string& entry = products::productName(product);
  rewards::RewardValues values{};
  if (!rewards::readEntry(entry, &values)) {
    engine::log("ShopLayer: no pack entry \"%s\" for product %d", entry.c_str(), product);
    return {};
  }
  std::vector<std::pair<int, int>> paying;
  for (int key : rewards::payingKeys(values)) paying.emplace_back(key, values[static_cast<std::size_t>(key)]);
  if (paying.empty()) engine::log("ShopLayer: the pack entry \"%s\" pays nothing", entry.c_str());
  return paying;
}

engine::Sprite* addReward(engine::Node* popup, const std::string& picture, const std::string& text, int labelZ) {
  return rewardshow::addPicture(popup, picture, rewardshow::amountLabel(text), labelZ, rewardshow::windowCentre(),
                                shopparts::kRewardZ, shopparts::kRewardStartScale);
}

void addDim(engine::Node* popup, float stay, float linger) {
  rewardshow::addDim(popup, engine::Director::instance().getVisibleSize(), shopparts::kDimZ, stay,
                     shopparts::kDimOpacity, linger);
}

}  // namespace

// ---- the taps ----

void ShopLayer::buyPack(int position) {
  const int product = shoprules::packProduct(position);
  if (!askPurchase(product, creditCoinPack, [this](int bought) { buySuccess(bought, 1); })) return;
  SDKUtil::getInstance()->addUserEvent("bonus", ("shop_buy_" + std::to_string(shoprules::packCoins(product))).c_str());
}

void ShopLayer::buyFirstPageOffer(int position) {
  const shoprules::FirstPageOffer offer = shoprules::firstPageOffer(position, offers::bought());
  buyOffer(offer.product, offer.name);
}

void ShopLayer::buyOffer(int product, const std::string& event) {
  if (packRewards(product).empty() || !offers::maySell(product)) {
    engine::log("ShopLayer: product %d not sold", product);
    return;
  }
  if (!askPurchase(product, creditOfferPack, [this](int bought) { getReward(bought, 1); })) return;
  SDKUtil::getInstance()->addUserEvent("bonus", event.c_str());
}

// ---- the credits ----

void ShopLayer::creditCoinPack(int product) {
  const int coins = shoprules::packCoins(product);
  if (coins == 0) {
    engine::log("ShopLayer: product %d is no coin pack; nothing credited", product);
    return;
  }
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    wallet->coin = counters::saturatingAdd(wallet->coin, coins);
    wallet->SaveData();
  }
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", ("shop_buy_success" + std::to_string(coins)).c_str());
  sdk->firebaseSaveDate();
  sdk->FireEarnCurrency("coin", coins);
}

void ShopLayer::creditOfferPack(int product) {
  if (!shoprules::isOfferPack(product)) {
    engine::log("ShopLayer: product %d is no offer pack; nothing credited", product);
    return;
  }
  std::vector<int> paid;
  {
    engine::KeyValueStore::WriteScope oneWrite;
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    if (product == offers::kSuperSaleProduct) store.setBool(offers::kSuperOfferKey, true);
    if (product == offers::kSpecialSaleProduct) store.setBool(offers::kEasterOfferKey, true);
    paid = rewards::grantEntry(products::productName(product));
  }
  if (paid.empty()) engine::log("ShopLayer: product %d paid and its pack entry granted nothing", product);
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->firebaseSaveDate();
  sdk->FireEarnCurrency("coin", kOfferEarnReported);
  offers::refreshMapButton();
}

// ---- the displays ----

bool ShopLayer::buySuccess(int productIndex, int /*result*/) {
  const int coins = shoprules::packCoins(productIndex);
  if (coins == 0) {
    engine::log("ShopLayer: product %d is no coin pack; nothing shown", productIndex);
    return true;
  }
  SDKUtil::getInstance()->hideNative(nativeShop);
  engine::log("%s", kBuyLog);
  AudioUtils::playSound(shopparts::kRewardSound);
  holdRewarding(true);
  // The coins are in the wallet already; the counter leaves them out until the display hands them over.
  heldCoins_ += coins;
  addDim(this, kPackDimStay, kPackDimLinger);

  if (rewardArmature != nullptr) {
    rewardArmature->stopAllActions();
    rewardArmature->setVisible(true);
    if (auto* shine = dynamic_cast<engine::Armature*>(rewardArmature)) shine->getAnimation()->playWithIndex(0, -1, 1);
    rewardArmature->setScale(shopparts::kShineStartScale);
    rewardArmature->setOpacity(255);
    rewardArmature->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(shopparts::kShineGrow, 1), engine::DelayTime::create(kPackShineStay),
         engine::FadeOut::create(shopparts::kShineFade), engine::Hide::create()}));
  }

  auto shown = [this, coins] {
    heldCoins_ = std::max(0, heldCoins_ - coins);
    holdRewarding(false);
  };
  engine::Sprite* pack = addReward(this, shoprules::packPicture(productIndex), rewardshow::amountText(coins), kPackLabelZ);
  if (pack == nullptr) {
    shown();
    return true;
  }
  pack->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(shopparts::kRewardStep, shopparts::kRewardPeak),
       engine::ScaleTo::create(shopparts::kRewardStep, 1), engine::DelayTime::create(kPackStay),
       engine::CallFunc::create(shown), engine::FadeOut::create(shopparts::kRewardFade), engine::RemoveSelf::create()}));
  return true;
}

bool ShopLayer::getReward(int productIndex, int /*result*/) {
  layOutFullList();
  for (int position = 0; position < 2; ++position) showFirstPageOffer(position);
  const std::vector<std::pair<int, int>> paid = packRewards(productIndex);
  if (paid.empty()) return true;
  holdRewarding(true);
  addDim(this, kOfferDimStay, kOfferDimLinger);
  for (std::size_t n = 0; n < paid.size(); ++n) {
    const std::pair<int, int> reward = paid[n];
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(shoprules::kIconInterval * static_cast<float>(n)),
         engine::CallFunc::create([this, reward] { showRewardIcon(reward.first, reward.second); })}));
  }
  return true;
}

void ShopLayer::showRewardIcon(int key, int value) {
  AudioUtils::playSound(shopparts::kRewardSound);
  const char* picture = shoprules::rewardIcon(key);
  rewardshow::Item icon;
  icon.picture = picture != nullptr ? picture : "";
  icon.label = rewardshow::amountLabel(shoprules::rewardIconText(key, value));
  icon.shineStay = kIconShineStay;
  icon.rest = kIconStay;
  const float shown = rewardshow::showItem(this, icon);
  // The display gives the flag back when the first icon's rest is over (the later icons only show).
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(shown), engine::CallFunc::create([this] { holdRewarding(false); })}));
}
