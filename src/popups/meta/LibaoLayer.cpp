// The lives pack; see LibaoLayer.h.
#include "popups/meta/LibaoLayer.h"

#include "app/AudioUtils.h"
#include "app/LifeSystem.h"
#include "app/Products.h"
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
#include "popups/meta/LivesRules.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kLayout = "csb/tili_gift.csb";
constexpr const char* kPanel = "bg_1";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 40;
constexpr int kCloseFrom = 60;
constexpr int kCloseTo = 80;

// The display: the dim stays 6 s; icon i (the lives, then the coins) starts i x 1.5 s after the purchase with its
// shine (0.8 s at full size) and rests 0.9 s; the second icon's rest ends the display.
constexpr int kDimZ = 20;
constexpr std::uint8_t kDimOpacity = 150;
constexpr float kDimStay = 6.0f;
constexpr float kDimLinger = 0.2f;  // unseen after its fade, still swallowing touches
constexpr float kIconInterval = 1.5f;
constexpr float kShineStay = 0.8f;
constexpr float kIconRest = 0.9f;
constexpr std::array<const char*, 2> kIcons = {"super/aixin5.png", "super/jinbi500.png"};
constexpr const char* kIconSound = "music/get_prop.mp3";

}  // namespace

LibaoLayer* LibaoLayer::create() { return engine::createWith<LibaoLayer>(); }

bool LibaoLayer::init() {
  if (!BaseLayer::init()) return false;
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  panel = rootNode->getChildByName(kPanel);
  if (panel == nullptr) {
    engine::log("LibaoLayer: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return false;
  }
  // Tells close whether to open the lives popup; only credit sets it to true.
  bought = false;
  initUi();
  return true;
}

void LibaoLayer::initUi() {
  playRange(kOpenFrom, kOpenTo);
  onTap(panel->getChildByName<engine::ui::Widget>("Button_close"), Feedback::Popup, [this] {
    // getReward passes through settle() as well; when it returns false, neither of them goes on to
    // close the popup or start the display.
    if (settle()) close();
  });
  onTap(panel->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Popup, [this] {
    engine::RefPtr<PopupLink> popup = link();
    // The purchase has two callbacks. The first grants the goods and holds only the link, not
    // `this`, so it does not depend on the popup still being there; the second plays the display
    // on the popup.
    askPurchase(
        products::productLivesPack, [popup](int /*product*/) { credit(popup); },
        [this](int product) { getReward(product, 1); });
  });
}

void LibaoLayer::credit(const engine::RefPtr<PopupLink>& popup) {
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", "libao_pay_4");
  PropSystem* wallet = PropSystem::getInstance();
  {
    // Lives and coins are written under one scope, so the pack is stored as a whole; the earning
    // is reported after the scope has ended.
    engine::KeyValueStore::WriteScope oneWrite;
    // Lives are set to the full count, not added to what is left, while the coins are added to the
    // balance.
    LifeSystem::setLives(livesrules::kFullLives);
    wallet->coin = counters::saturatingAdd(wallet->coin, livesrules::kPackCoins);
    wallet->SaveData();
  }
  sdk->FireEarnCurrency("coin", livesrules::kPackCoins);
  // The cast gives null when the link has no popup any more. The goods are already stored by then,
  // and only the flag for close is skipped.
  if (auto* pack = dynamic_cast<LibaoLayer*>(popup->popup())) pack->bought = true;
}

// Display only, since credit does the granting; both arguments go unused. The lives icon shows at
// once and the coins icon after 1.5 s, whose end closes the popup.
void LibaoLayer::getReward(int /*productIndex*/, int /*result*/) {
  if (!settle()) return;
  holdRewarding(true);
  rewardshow::addDim(this, engine::Director::instance().getVisibleSize(), kDimZ, kDimStay, kDimOpacity, kDimLinger);
  showIcon(0);
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kIconInterval), engine::CallFunc::create([this] { showIcon(1); })}));
}

void LibaoLayer::showIcon(int index) {
  AudioUtils::playSound(kIconSound);
  rewardshow::Item icon;
  icon.picture = kIcons[static_cast<std::size_t>(index)];
  icon.shineStay = kShineStay;
  icon.rest = kIconRest;
  const float shown = rewardshow::showItem(this, icon);
  // Only the last icon ends the display: index 0 gives 1 < 2 and returns, index 1 gives 2 and goes
  // on to schedule the closing after the time showItem returned.
  if (index + 1 < static_cast<int>(kIcons.size())) return;
  runAction(engine::Sequence::create({engine::DelayTime::create(shown), engine::CallFunc::create([this] {
                                        // Pairs with the hold taken in getReward.
                                        holdRewarding(false);
                                        close();
                                      })}));
}

// Reached from the close button and from the end of the display. A popup left without buying hands
// over to the lives popup, and does so before removeFromParent, which may destroy this object.
void LibaoLayer::close() {
  playClosing(kCloseFrom, kCloseTo, [this] {
    if (!bought) handOver();
    removeFromParent();
  });
}

// The map scene comes first; the level scene is used only without one, and its popup gets no tag.
// With neither, the popup still closes and only the log tells.
void LibaoLayer::handOver() {
  if (LevelScene::myLevelScene != nullptr) {
    metapopups::openLivesPopup(LevelScene::myLevelScene, PopupTag::kLives);
  } else if (GameScene::vorpleScene != nullptr) {
    metapopups::openLivesPopup(GameScene::vorpleScene, engine::kInvalidTag);
  } else {
    engine::log("LibaoLayer: no map or level scene for the lives popup");
  }
}
