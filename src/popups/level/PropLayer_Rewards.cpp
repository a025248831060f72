// The booster purchase popup's money and video offers: the gift pack bought through the bridge (credited in one
// store write whatever has become of the popup, then shown while the popup still waits for it) and the 30-coin
// video offer, usable once (credited in one store write when its answer is taken, then shown), with their reward
// displays. See PropLayer.h.
#include "popups/level/PropLayer.h"

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "level/HandOffRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kVideoOffer = "video_free";
constexpr const char* kVideoOfferFile = "csb/video_free.csb";
constexpr int kVideoOfferZ = 5;
constexpr float kVideoOfferY = 300;
constexpr const char* kCoinSound = "music/get_coin.mp3";

// What the reward displays are made of: the dim over the popup, the shine and the items.
constexpr int kDimZ = 20;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineFade = 0.3f;
constexpr float kItemFade = 0.2f;

// The gift pack: the dim stays 4.5 s; item i starts i x 1.5 s after the grant with its shine (z 20, 0.8 s) and its
// picture (z 21, from 0.4, up to 1.2 and back to 1 in 0.2 s each, 0.9 s at rest); the popup ends when the last
// item's rest is over.
constexpr float kPackDimStay = 4.5f;
constexpr float kPackItemInterval = 1.5f;
constexpr int kPackShineZ = 20;
constexpr float kPackShineStay = 0.8f;
constexpr int kPackItemZ = 21;
constexpr float kPackItemScale = 0.4f;
constexpr float kPackItemPeak = 1.2f;
constexpr float kPackItemStep = 0.2f;
constexpr float kPackItemStay = 0.9f;
constexpr int kPackItems = 3;
constexpr float kPackEnd = kPackItemInterval * (kPackItems - 1) + 2 * kPackItemStep + kPackItemStay;
constexpr int kPackLabelSize = 36;
const engine::Color4B kPackLabelOutline = fonts::kTextOutline;
constexpr int kPackLabelOutlineWidth = 3;

// The video: the dim stays 2.1 s, the shine (z 21) 2.0 s; the coin (z 521) pops in and stays 1.9 s.
constexpr float kVideoDimStay = 2.1f;
constexpr int kVideoShineZ = 21;
constexpr float kVideoShineStay = 2.0f;
constexpr int kVideoCoinZ = 521;
constexpr const char* kVideoCoinPicture = "level/jinbi.png";
constexpr float kVideoCoinStay = 1.9f;

engine::Vec2 windowCentre() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  return engine::Vec2(window.width / 2, window.height / 2);
}

void addDim(engine::Node* popup, float stay) {
  rewardshow::addDim(popup, engine::Director::instance().getVisibleSize(), kDimZ, stay);
}

void addShine(engine::Node* popup, int z, float stay) {
  rewardshow::addShine(popup, windowCentre(), z, kShineStartScale, 0, stay, kShineFade);
}

engine::Label* packLabel(const std::string& text) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, kPackLabelSize);
  if (label != nullptr) label->enableOutline(kPackLabelOutline, kPackLabelOutlineWidth);
  return label;
}

void grantVideoCoins() {
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    wallet->coin = counters::saturatingAdd(wallet->coin, proprules::kVideoCoins);
    wallet->SaveData();
  }
  SDKUtil::getInstance()->FireEarnCurrency("coin", proprules::kVideoCoins);
}

}  // namespace

void PropLayer::buyGiftPack() {
  const int tool = toolIndex;
  askPurchase(
      proprules::giftPackProduct(tool), [tool](int product) { creditGiftPack(tool, product); },
      [this](int product) { getReward(product, 1); });
}

void PropLayer::creditGiftPack(int tool, int product) {
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", ("libao_pay_" + std::to_string(tool)).c_str());
  const std::optional<proprules::GiftPack> pack = proprules::giftPack(product);
  if (!pack) return;
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    if (LifeSystem* lives = LifeSystem::getInstance()) lives->setTwoHour(pack->livesSeconds);
    wallet->addTool(pack->booster, pack->boosterAmount);
    wallet->coin = counters::saturatingAdd(wallet->coin, pack->coins);
    wallet->SaveData();
  }
  sdk->firebaseSaveDate();
}

void PropLayer::getReward(int product, int /*result*/) {
  const std::optional<proprules::GiftPack> pack = proprules::giftPack(product);
  if (!pack || !settle()) return;
  boosterIcon = pack->icon;
  coinIcon = proprules::kPackCoinIcon;
  lifeIcon = proprules::kPackLivesIcon;
  holdRewarding(true);
  addDim(this, kPackDimStay);

  const std::array<std::pair<std::string, std::string>, kPackItems> items = {{
      {boosterIcon, flow::amountText(pack->boosterAmount)},
      {coinIcon, flow::amountText(pack->coins)},
      {lifeIcon, proprules::hoursText(pack->livesSeconds)},
  }};
  showPackItem(items[0].first, items[0].second);
  for (int i = 1; i < kPackItems; ++i) {
    const auto& item = items[static_cast<std::size_t>(i)];
    runAction(engine::Sequence::create({engine::DelayTime::create(kPackItemInterval * static_cast<float>(i)),
                                        engine::CallFunc::create([this, item] { showPackItem(item.first, item.second); })}));
  }
  runAction(engine::Sequence::create({engine::DelayTime::create(kPackEnd), engine::CallFunc::create([this] {
                                        holdRewarding(false);
                                        removeFromParent();
                                      })}));
}

void PropLayer::showPackItem(const std::string& picture, const std::string& text) {
  AudioUtils::playSound(kCoinSound);
  addShine(this, kPackShineZ, kPackShineStay);
  engine::Sprite* item = rewardshow::addPicture(this, picture, packLabel(text), 0, windowCentre(), kPackItemZ,
                                                kPackItemScale);
  if (item == nullptr) return;
  item->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kPackItemStep, kPackItemPeak), engine::ScaleTo::create(kPackItemStep, 1),
       engine::DelayTime::create(kPackItemStay), engine::FadeOut::create(kItemFade), engine::RemoveSelf::create()}));
}

void PropLayer::hasVideo(int ready) {
  if (ready != 1) return;
  SDKUtil::getInstance()->addUserEvent("bonus", "pro_coin_show");
  engine::Node* offer = engine::LayoutLoader::createNode(kVideoOfferFile);
  if (offer == nullptr) {
    engine::log("PropLayer: no \"%s\"; no video offer", kVideoOfferFile);
    return;
  }
  offer->setName(kVideoOffer);
  offer->setPosition(engine::Director::instance().getVisibleSize().width / 2, kVideoOfferY);
  addChild(offer, kVideoOfferZ);
  onTap(offer->getChildByName<engine::ui::Widget>("Button_2"), Feedback::Plain, [this] {
    SDKUtil::getInstance()->addUserEvent("bonus", "pro_coin_click");
    askVideo(videoPropCoins);
  });
}

void PropLayer::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoPropCoins)) videoResult();
}

void PropLayer::videoResult() {
  // The reward is the player's once the video was watched: credited now, the display only shows it.
  grantVideoCoins();
  AudioUtils::playSound(kCoinSound);
  removeChildByName(kVideoOffer);
  addDim(this, kVideoDimStay);
  addShine(this, kVideoShineZ, kVideoShineStay);
  engine::Sprite* coin = rewardshow::addPicture(
      this, kVideoCoinPicture, engine::Label::createWithBMFont(fonts::kVideoAmount, flow::amountText(proprules::kVideoCoins)),
      0, windowCentre(), kVideoCoinZ, 1);
  if (coin != nullptr) {
    coin->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(flow::kItemGrowSeconds, flow::kItemGrowScale),
         engine::ScaleTo::create(flow::kItemSettleSeconds, flow::kItemSettleScale),
         engine::DelayTime::create(kVideoCoinStay), engine::FadeOut::create(kItemFade),
         engine::CallFunc::create([] { LevelScene::rewarding = false; }), engine::RemoveSelf::create()}));
  }
  const bool eventLevel = GameScene::vorpleScene != nullptr && GameScene::isEventLevel();
  SDKUtil::getInstance()->addUserEvent("bonus", eventLevel ? "carnival_prop_coin" : "pro_coin_video");
}
