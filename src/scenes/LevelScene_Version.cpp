// The map's two version overlays: the update notice, which leads to the store page, and the version bonus, which
// pays 100 coins once. The bonus stores its key and its coins together at the claim, before any animation, so
// that a game ended during the showcase or the coin flight neither loses the coins nor pays them again; the
// flight that follows only animates.
#include "scenes/LevelScene.h"

#include <cstdio>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/CoinFlight.h"

namespace {

constexpr int kOverlayZ = 99;
constexpr std::uint8_t kOverlayOpacity = 99;
constexpr int kPanelZ = 200;
constexpr int kShowcaseZ = 220;
constexpr int kBigCoinZ = 221;
constexpr int kBonusCoins = 100;

// The button's way out: it shrinks with an elastic ease and fades (it stays, invisible); then `done`, if any.
engine::FiniteTimeAction* buttonAway(std::function<void()> done) {
  engine::FiniteTimeAction* shrink = engine::EaseElasticIn::create(engine::ScaleTo::create(0.7f, 0.1f), 0.3f);
  if (!done) return engine::Sequence::create(shrink, engine::FadeOut::create(0.1f));
  return engine::Sequence::create(shrink, engine::FadeOut::create(0.1f), engine::CallFunc::create(std::move(done)));
}

}  // namespace

engine::Sprite* LevelScene::versionPanel(engine::Node* layout, int n) {
  char picture[32];
  std::snprintf(picture, sizeof picture, "version/jiangli%d.png", n);
  engine::Sprite* panel = engine::Sprite::create(picture);
  if (panel == nullptr) panel = engine::Sprite::create();
  panel->setPosition(winSize.width / 2, winSize.height / 2);
  layout->addChild(panel, kPanelZ);
  MyUtils::popLayer(panel);
  std::snprintf(picture, sizeof picture, "version/wenzi%d.png", n);
  if (engine::Sprite* words = engine::Sprite::create(picture)) {
    words->setPosition(356, 220);
    panel->addChild(words);
  }
  return panel;
}

void LevelScene::updatanewver() {
  engine::ui::Panel* layout = MyUtils::dimPanel(winSize, kOverlayOpacity);
  layout->setName("update_layout");
  addChild(layout, kOverlayZ);
  engine::Sprite* panel = versionPanel(layout, 1);
  engine::ui::Button* update = engine::ui::Button::create("version/update.png");
  update->setName("updateButton");
  update->setPosition(panel->getContentSize().width / 2, 100);
  panel->addChild(update);
  // The button is the layout's descendant and its callback lives as long as it does: holding the layout here
  // would keep the whole notice alive for ever. The layout outlives the callback and the action on its button.
  MyUtils::onRelease(update, [update, layout] {
    rewarding = true;
    update->setTouchEnabled(false);
    update->runAction(buttonAway([layout] {
      rewarding = false;
      layout->removeFromParent();
    }));
    SDKUtil::getInstance()->gotoRate();
  });
}

void LevelScene::bounsupdate() {
  coinBar->setTouchEnabled(false);
  livesBar->setTouchEnabled(false);
  engine::ui::Panel* layout = MyUtils::dimPanel(winSize, kOverlayOpacity);
  layout->setName("bonus_layout");
  addChild(layout, kOverlayZ);
  engine::Sprite* panel = versionPanel(layout, 2);
  engine::ui::Button* claim = engine::ui::Button::create("version/claim.png");
  claim->setName("claimButton");
  claim->setPosition(panel->getContentSize().width / 2, 100);
  panel->addChild(claim);
  MyUtils::onRelease(claim, [this, claim, layout] { claimVersionBonus(claim, layout); });
}

void LevelScene::claimVersionBonus(engine::ui::Button* claim, engine::Node* layout) {
  engine::KeyValueStore::instance().setBool("vision-2.9.6", false);
  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin += kBonusCoins;
  wallet->SaveData();

  rewarding = true;
  claim->setTouchEnabled(false);
  claim->runAction(buttonAway(nullptr));
  AudioUtils::playSound("music/get_coin.mp3");

  const engine::Vec2 centre(winSize.width / 2, winSize.height / 2);
  if (engine::Armature* showcase = engine::Armature::create("jiangpingzhanshi02")) {
    showcase->getAnimation()->playWithIndex(0, -1, 1);
    showcase->setScale(0.2f);
    showcase->setOpacity(255);
    showcase->setPosition(centre);
    addChild(showcase, kShowcaseZ);
    showcase->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(1.2f),
                                                 engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
  }
  engine::Sprite* bigCoin = engine::Sprite::create("shop/jinbi2.png");
  if (bigCoin == nullptr) bigCoin = engine::Sprite::create();
  bigCoin->setName("bonus_coin");
  bigCoin->setPosition(centre);
  bigCoin->setScale(0.4f);
  addChild(bigCoin, kBigCoinZ);
  engine::Label* amount = rewardshow::amountLabel(rewardshow::amountText(kBonusCoins));
  if (amount != nullptr) {
    amount->setPosition(bigCoin->getContentSize().width / 2, 0);
    bigCoin->addChild(amount);
  }
  engine::RefPtr<engine::Node> heldLayout(layout);
  bigCoin->runAction(engine::Sequence::create(
      engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 1), engine::DelayTime::create(1.3f),
      engine::FadeOut::create(0.2f), engine::CallFunc::create([this, bigCoin, amount, heldLayout] {
        flyBonusCoins(bigCoin, amount, heldLayout.get());
      })));
}

void LevelScene::flyBonusCoins(engine::Sprite* bigCoin, engine::Label* amount, engine::Node* layout) {
  engine::RefPtr<engine::Node> heldLayout(layout);
  coinflight::fly(this, {bigCoin, amount, kBonusCoins, [this, heldLayout] {
                           SDKUtil::getInstance()->FireEarnCurrency("coin", kBonusCoins);
                           rewarding = false;
                           heldLayout->removeFromParent();
                           if (maxLevel >= kCoinShopLevel) coinBar->setTouchEnabled(true);
                           livesBar->setTouchEnabled(true);
                         }});
}
