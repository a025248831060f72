// The event win popup's coins: the double video (asked for one at a time; a watched answer doubles the reward once,
// only while the popup waits for the collect, with ten coins flying into the reward text) and the collect (the
// reward credited and saved in one store write, then the cloud copy, then ten coins flying into the coin bar, which
// only count its label up, and the closing).
#include "carnival/CarnivalWinLayer.h"

#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "carnival/CarnivalWinRules.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/level/WinRules.h"

void CarnivalWinLayer::hasVideo(bool ready) {
  if (doubleButton_ == nullptr) return;
  if (!ready) {
    doubleButton_->setVisible(false);
    return;
  }
  onTap(doubleButton_, Feedback::Popup, [this] {
    SDKUtil::getInstance()->addUserEvent("bonus", "carnival_win_double_click");
    askVideo(videoCarnivalDouble);
  });
}

void CarnivalWinLayer::videoResult() {
  if (!carnivalwin::paysDouble(doubled_, isSettled())) {
    engine::log("CarnivalWinLayer: a double answer after the doubling or the collect; nothing granted");
    return;
  }
  doubled_ = true;
  doubling_ = true;
  SDKUtil::getInstance()->addUserEvent("bonus", "carnival_win_double_get");
  const int reward = reward_;
  reward_ = 2 * reward;
  wincoins::startDoubling(this, panel_, doubleButton_, nextButton_, reward, [this] { doubling_ = false; });
}

void CarnivalWinLayer::collect() {
  if (doubling_ || !settle()) return;  // settling switches the buttons off and drops a video still awaited
  const int reward = reward_;
  if (reward > 0) {
    engine::KeyValueStore::WriteScope scope;
    PropSystem* wallet = PropSystem::getInstance();
    wallet->coin += reward;
    wallet->SaveData();
  }
  SDKUtil::getInstance()->firebaseSaveDate();
  if (reward < 1) {
    close();
    return;
  }
  pendingCoins_ = reward;
  wincoins::flyToBar(this, panel_, reward, wincoins::coinIconPoint(coinBar_, wincoins::panelPoint(panel_)),
                     [this, reward](int coin) {
                       pendingCoins_ = reward - winrules::coinsLanded(reward, coin);
                       if (coin == winrules::kFlyingCoins - 1) close();
                     });
}
