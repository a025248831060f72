// The lifted coin bar; see MapCoinBar.h.
#include "popups/meta/MapCoinBar.h"

#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "scenes/LevelScene.h"
#include "scenes/TopBar.h"

void CoinBarLift::lift() {
  if (bar_ != nullptr || LevelScene::myLevelScene == nullptr || LevelScene::myLevelScene->coinBar == nullptr) return;
  // The counted reference keeps the bar alive until lower(), even if the map goes first.
  bar_ = LevelScene::myLevelScene->coinBar;
  bar_->setLocalZOrder(kLiftedZ);
  bar_->setTouchEnabled(false);
}

void CoinBarLift::lower() {
  if (bar_ == nullptr) return;
  bar_->setLocalZOrder(topbar::kBarZ);
  // Without a stored "maxlevel" the default 1 applies; below kCoinShopLevel the bar goes back but
  // stays without touch.
  if (engine::KeyValueStore::instance().getInt("maxlevel", 1) >= LevelScene::kCoinShopLevel) bar_->setTouchEnabled(true);
  bar_ = nullptr;
}
