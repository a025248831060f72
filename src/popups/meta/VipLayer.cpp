// The VIP daily reward; see VipLayer.h.
//
// The close buttons ("Button_x", "Button_ok") ignore taps while LevelScene::rewarding is set; the collect button does
// not look at it. The collect tap switches every button off at once and holds LevelScene::rewarding, so that nothing
// (a close button, the map's back key) can remove the popup between the tap and the grant 0.2 s later; "Button_ok"
// takes taps again once it has grown in, and the popup then removes itself 2.8 s after the grant. A popup that goes
// in the middle of its display gives LevelScene::rewarding back (BaseLayer).
#include "popups/meta/VipLayer.h"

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
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/VipRules.h"
#include "scenes/LevelScene.h"

#include <string>

namespace {

constexpr const char* kLayout = "csb/VipLayer.csb";
constexpr const char* kPanel = "bg";
constexpr int kOpenDueFrom = 95;
constexpr int kOpenDueTo = 155;
constexpr int kOpenCollectedFrom = 180;
constexpr int kOpenCollectedTo = 220;
constexpr int kCollectFrom = 160;
constexpr int kCollectTo = 220;
constexpr int kCloseFrom = 220;
constexpr int kCloseTo = 240;
constexpr float kHideDelay = 0.2f;

constexpr const char* kPanels[] = {"vip1", "vip2", "vip3"};
constexpr const char* kGlow = "guang";
constexpr const char* kTakenMark = "lingqu";
constexpr float kGlowTurnSeconds = 4.0f;
constexpr float kGlowTurn = 360.0f;

constexpr const char* kOpenSound = "music/vip_open.mp3";
constexpr const char* kItemSound = "music/get_coin.mp3";

// The collect button shrinks to a tenth in 0.2 s; "Button_ok" grows from a tenth to full size in 0.2 s.
constexpr float kButtonSwapSeconds = 0.2f;
constexpr float kButtonSmall = 0.1f;

// The grant's display: the dim (z 20) stays 3 s; item i (a reward item) starts at its delay. The popup goes when
// the last item's rest is over.
constexpr int kDimZ = 20;
constexpr float kDimStay = 3.0f;

struct Item {
  const char* icon;
  float delay;
};
constexpr Item kItems[] = {{"level/aixin2.png", 0.0f}, {"shop/jinbi2.png", 1.5f}};
constexpr int kLastItem = 1;

SDKUtil* sdk() { return SDKUtil::getInstance(); }


std::string itemText(int index) {
  return index == 0 ? viprules::livesText() : rewardshow::amountText(viprules::kCoins);
}

}  // namespace

VipLayer* VipLayer::create() { return engine::createWith<VipLayer>(); }

bool VipLayer::init() {
  if (!BaseLayer::init()) return false;
  networkDate = 0;
  AudioUtils::playSound(kOpenSound);
  sdk()->addUserEvent("bonus", "vip_show");
  networkDate = sdk()->networkDate;
  collected = !viprules::isDue(networkDate, viprules::storedLastDate());
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  return initUi();
}

bool VipLayer::initUi() {
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  if (collected) {
    playRange(kOpenCollectedFrom, kOpenCollectedTo);
  } else {
    playRange(kOpenDueFrom, kOpenDueTo);
  }
  bg = rootNode->getChildByName(kPanel);
  if (bg == nullptr) {
    engine::log("VipLayer: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return false;
  }
  closeButton = bg->getChildByName<engine::ui::Widget>("Button_x");
  collectButton = bg->getChildByName<engine::ui::Widget>("Button_get");
  doneButton = bg->getChildByName<engine::ui::Widget>("Button_ok");
  if (engine::Node* header = bg->getChildByName("viptou")) header->setLocalZOrder(1);
  if (closeButton != nullptr) closeButton->setLocalZOrder(1);
  for (engine::ui::Widget* button : {closeButton, doneButton}) {
    onTap(button, Feedback::Popup, [this, button] {
      if (LevelScene::rewarding) return;
      button->setTouchEnabled(false);
      close();
    });
  }
  onTap(collectButton, Feedback::Popup, [this] { collect(); });

  for (const char* name : kPanels) {
    engine::Node* panel = bg->getChildByName(name);
    engine::Node* glow = panel != nullptr ? panel->getChildByName(kGlow) : nullptr;
    if (glow != nullptr) glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurnSeconds, kGlowTurn)));
  }
  if (collectButton != nullptr) collectButton->setVisible(!collected);
  if (doneButton != nullptr) doneButton->setVisible(collected);
  if (collected) {
    showMarks(kGlow, true);
  } else {
    showMarks(kTakenMark, false);
  }
  return true;
}

void VipLayer::showMarks(const char* name, bool visible) {
  if (bg == nullptr) return;
  for (const char* panelName : kPanels) {
    engine::Node* panel = bg->getChildByName(panelName);
    if (engine::Node* mark = panel != nullptr ? panel->getChildByName(name) : nullptr) mark->setVisible(visible);
  }
}

void VipLayer::collect() {
  if (collected || collecting_ || closing_ || collectButton == nullptr) return;
  collecting_ = true;
  settle();
  holdRewarding(true);
  collectButton->runAction(engine::Sequence::create(
      {engine::ScaleBy::create(kButtonSwapSeconds, kButtonSmall), engine::CallFunc::create([this] {
         getReward();
         collectButton->setVisible(false);
         if (doneButton == nullptr) return;
         doneButton->setVisible(true);
         doneButton->setScale(kButtonSmall);
         engine::ui::Widget* done = doneButton;
         doneButton->runAction(engine::Sequence::create(
             {engine::ScaleTo::create(kButtonSwapSeconds, 1), engine::CallFunc::create([done] { done->setTouchEnabled(true); })}));
       })}));
}

void VipLayer::getReward() {
  showMarks(kTakenMark, true);
  playRange(kCollectFrom, kCollectTo);
  holdRewarding(true);
  rewardshow::addDim(this, engine::Director::instance().getVisibleSize(), kDimZ, kDimStay);

  // The bundle is the player's from here on, in one store write with the date it was taken on.
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    engine::KeyValueStore::instance().setInt(viprules::kLastDateKey, networkDate);
    if (LifeSystem* lives = LifeSystem::getInstance()) lives->setTwoHour(viprules::kLivesSeconds);
    wallet->coin = counters::saturatingAdd(wallet->coin, viprules::kCoins);
    wallet->SaveData();
  }
  sdk()->firebaseSaveDate();

  for (int i = 0; i <= kLastItem; ++i) {
    const float delay = kItems[i].delay;
    if (delay <= 0) {
      presentItem(i);
      continue;
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([this, i] { presentItem(i); })}));
  }
  runAction(engine::Sequence::create({engine::DelayTime::create(kItems[kLastItem].delay + rewardshow::itemSeconds(rewardshow::Item{})), engine::CallFunc::create([this] {
                                        holdRewarding(false);
                                        removeFromParent();
                                      })}));
}

void VipLayer::presentItem(int index) {
  AudioUtils::playSound(kItemSound);
  rewardshow::Item item;
  item.picture = kItems[index].icon;
  item.label = rewardshow::amountLabel(itemText(index));
  rewardshow::showItem(this, item);
}

void VipLayer::close() {
  if (closing_) return;
  closing_ = true;
  settle();
  if (collected) {
    playClosing(kCloseFrom, kCloseTo);
    return;
  }
  const float seconds = hideLayout(kHideDelay);
  bg = nullptr;
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}
