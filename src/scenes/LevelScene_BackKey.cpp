// The map's back key: while no reward or transition animation runs, it puts a raised coin bar back, then removes
// the first open popup in the order of MapTimerRules (a popup of the popup base through its own back-key close,
// any other node by removal), or, with none open, leaves for the title at once, without the curtain.
#include "scenes/LevelScene.h"

#include "app/BaseLayer.h"
#include "app/SDKUtil.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "scenes/MapTimerRules.h"
#include "scenes/StartScene.h"
#include "scenes/TopBar.h"

void LevelScene::onKeyReleased(engine::KeyCode keyCode, engine::Event*) {
  maptimers::BackFacts facts;
  facts.backKey = keyCode == engine::KeyCode::Back;
  facts.rewarding = rewarding;
  if (coinBar != nullptr) {
    facts.coinBarZ = coinBar->getLocalZOrder();
    facts.coinBarTouch = coinBar->isTouchEnabled();
  }
  facts.coinShopLevel = maxLevel >= kCoinShopLevel;
  for (const int tag : maptimers::kBackOrder) {
    if (getChildByTag(tag) != nullptr) facts.openTags.insert(tag);
  }
  const maptimers::BackChoice choice = maptimers::chooseBack(facts);
  if (!choice.act) return;

  if (choice.lowerCoinBar && coinBar != nullptr) {
    coinBar->setLocalZOrder(topbar::kBarZ);
    if (choice.enableCoinBar) coinBar->setTouchEnabled(true);
  }
  if (choice.closeTag == 0) {
    engine::Director::instance().replaceScene(StartScene::createScene());
    return;
  }
  if (choice.countShop) ++managelayer;
  if (choice.clearPropshow) propshow = false;
  if (choice.banner >= 0) SDKUtil::getInstance()->addBannerEvent(choice.banner);
  engine::Node* popup = getChildByTag(choice.closeTag);
  if (auto* layer = dynamic_cast<BaseLayer*>(popup)) {
    // Held: its close may drop the last reference while it still runs.
    engine::RefPtr<BaseLayer> keep(layer);
    layer->closeByBackKey();
  } else if (popup != nullptr) {
    popup->removeFromParent();
  }
}
