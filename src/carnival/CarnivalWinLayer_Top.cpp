// The event win popup's top bar: the lives button (the heart with the lives count, the grey plus and the time to
// the next life; it takes no taps) and the coin bar of the result popups (its count rolling towards the coins that
// have landed; a tap opens the coin shop over the popup).
#include "carnival/CarnivalWinLayer.h"

#include <string>

#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "carnival/CarnivalWinRules.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/ResultTopBar.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/MapTimerRules.h"
#include "scenes/PopupTags.h"
#include "scenes/SceneRules.h"
#include "scenes/TopBar.h"

namespace {

constexpr int kBarZ = 10;
constexpr int kCountZ = 10;
constexpr float kCountAboveMiddle = 5;  // the lives count sits this far above the heart's middle
constexpr float kLivesSeconds = 1.0f;
constexpr const char* kLivesKey = "carnival_win_updata";

}  // namespace

void CarnivalWinLayer::initTop() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  livesButton_ = topbar::makeBar("lives_bar");
  const engine::Size bar = livesButton_->getContentSize();
  livesButton_->setPosition(bar.width / 1.5f, window.height - bar.height * 1.5f);
  addChild(livesButton_, kBarZ);
  heart_ = topbar::barIcon(livesButton_, carnivalwin::kHeart);
  if (heart_ != nullptr) livesButton_->addChild(heart_);
  topbar::addSign(livesButton_, 0, topbar::kGreyAdd);
  livesTime_ = topbar::addCount(livesButton_, "Full");
  // The count sits on the heart; without the heart it is left out (the display skips a null label).
  livesCount_ = heart_ != nullptr ? topbar::label("5") : nullptr;
  if (livesCount_ != nullptr) {
    const engine::Size size = heart_->getContentSize();
    if (heart_->getScale() != 0) livesCount_->setScale(1 / heart_->getScale());
    livesCount_->setPosition(size.width / 2, size.height / 2 + kCountAboveMiddle);
    heart_->addChild(livesCount_, kCountZ);
  }

  const resultbar::CoinBar coins = resultbar::addCoinBar(this, topbar::kCountColour);
  coinBar_ = coins.bar;
  coinLabel_ = coins.label;
  shownCoins_ = coins.shownCoins;
  MyUtils::onRelease2(coinBar_, [this] { metapopups::openCoinShop(this, PopupZ::kPopup, PopupTag::kCoinShop); });
  resultbar::fitToWindow(livesButton_, coinBar_);

  updata(0);
  schedule([this](float dt) { updata(dt); }, kLivesKey, kLivesSeconds);
}

void CarnivalWinLayer::updata(float /*dt*/) {
  const carnivalwin::LivesView view = carnivalwin::livesView(maptimers::livesNow());
  if (heart_ != nullptr && heart_->pictureName() != view.heart) heart_->setTexture(view.heart);
  if (livesCount_ != nullptr) {
    livesCount_->setVisible(view.countShown);
    if (view.countShown) livesCount_->setString(view.count);
  }
  if (livesTime_ != nullptr && !view.keepTime) livesTime_->setString(view.time);
  if (livesButton_ != nullptr && livesButton_->isTouchEnabled()) livesButton_->setTouchEnabled(false);
}

void CarnivalWinLayer::updataani(float /*dt*/) {
  const int next = scenes::coinStepByOnes(shownCoins_, PropSystem::getInstance()->coin - pendingCoins_);
  if (next == shownCoins_) return;
  shownCoins_ = next;
  if (coinLabel_ != nullptr) coinLabel_->setString(std::to_string(shownCoins_));
}
