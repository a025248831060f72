// The win popup's coins: collecting (the reward credited and saved at once, in one store write, then ten coins
// flying into the coin bar, which only count its label up) and the doubling video (asked for once at a time,
// granted once and only before collecting, with ten coins flying into the reward text; the flights: WinCoins.h).
#include "popups/level/WinLayer.h"

#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/level/WinCoins.h"
#include "popups/level/WinRules.h"

void WinLayer::collect() {
  if (collectLock_ || doubling_) return;
  collectLock_ = true;
  settle();  // the coin bar, next, double and offers buttons go off; a late double answer grants nothing
  if (coinReward_ < 1) {
    close();
    return;
  }
  const int reward = coinReward_;
  {
    engine::KeyValueStore::WriteScope scope;
    PropSystem* wallet = PropSystem::getInstance();
    wallet->coin += reward;
    wallet->SaveData();
  }
  pendingCoins_ = reward;
  const wincoins::Panel panel = rewardPanel();
  wincoins::flyToBar(this, panel, reward, wincoins::coinIconPoint(coinBar_, wincoins::panelPoint(panel)),
                     [this, reward](int coin) {
                       pendingCoins_ = reward - winrules::coinsLanded(reward, coin);
                       if (coin == winrules::kFlyingCoins - 1) close();
                     });
}

void WinLayer::hasVideo(int show) {
  engine::log(" WinLayer::hasVideo");
  if (doubleButton_ == nullptr) return;
  if (show != 1) {
    doubleButton_->setVisible(false);
    return;
  }
  SDKUtil::getInstance()->addUserEvent("bonus", "win_double_show");
  onTap(doubleButton_, Feedback::Plain2, [this] {
    SDKUtil::getInstance()->addUserEvent("bonus", "win_double_click");
    askVideo(videoWinDouble);
  });
}

void WinLayer::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoWinDouble)) videoResult();
}

void WinLayer::videoResult() {
  if (doubled_ || isSettled()) {
    engine::log("WinLayer: a double answer after the doubling or collecting; nothing granted");
    return;
  }
  doubled_ = true;
  doubling_ = true;
  const int reward = coinReward_;
  coinReward_ = 2 * reward;
  wincoins::startDoubling(this, rewardPanel(), doubleButton_, nextButton_, reward, [this] { doubling_ = false; });
  SDKUtil::getInstance()->addUserEvent("bonus", "win_double_video");
}
