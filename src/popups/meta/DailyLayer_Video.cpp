// The daily reward's video bonus: "Button_free" asks for a rewarded video (or, with none ready, shows the
// "ADs is loading......" notice above itself); the popup's own answered request takes one from today's allowance
// and grants its 50 coins in one store write, then a showcase and the coin flight show them and the popup closes.
// See DailyLayer.h.
#include "popups/meta/DailyLayer.h"

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyLabel.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "app/SdkTypes.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/DailyLayerParts.h"
#include "popups/meta/DailyRules.h"

namespace {


constexpr float kDimStay = 2.1f;
constexpr float kShineStay = 2.0f;
constexpr float kShineFade = 0.3f;
constexpr float kIconPeak = 1.45f;
constexpr float kIconPeakSeconds = 0.2f;
constexpr float kIconSettle = 1.25f;
constexpr float kIconSettleSeconds = 0.1f;
constexpr float kIconRest = 2.0f;

// The video bonus's grant, in one store write: the allowance less one and the coins.
void grantVideo(int videosLeft) {
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    engine::KeyValueStore::instance().setInt(dailyrules::kVideoNumKey, videosLeft);
    wallet->coin = counters::saturatingAdd(wallet->coin, dailyrules::kVideoCoins);
    wallet->SaveData();
  }
  SDKUtil::getInstance()->FireEarnCurrency("coin", dailyrules::kVideoCoins);
}

}  // namespace

void DailyLayer::videoTapped() {
  if (requestWaiting()) return;
  SDKUtil* sdk = SDKUtil::getInstance();
  if (!sdk->hasVideo()) {
    showLoadingNotice();
    return;
  }
  sdk->addUserEvent("bonus", "map_daily_click");
  askVideo(videoDailyCoins);
}

void DailyLayer::showLoadingNotice() { messageHolder = MyLabel::showLoadingNotice(panel, videoButton, messageHolder); }

void DailyLayer::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoDailyCoins)) videoResult();
}

void DailyLayer::videoResult() {
  // The popup ends with this bonus: its buttons go off now.
  settle();
  if (videoButton != nullptr) videoButton->setVisible(false);
  holdRewarding(true);
  --videosLeft;
  grantVideo(videosLeft);
  AudioUtils::playSound(dailyparts::kCoinSound);
  SDKUtil::getInstance()->addUserEvent("bonus", "map_daily_coin");

  rewardshow::addDim(this, dailyparts::window(), dailyparts::kDimZ, kDimStay);
  engine::Label* amount = engine::Label::createWithBMFont(
      fonts::kVideoAmount, rewardshow::amountText(dailyrules::kVideoCoins), engine::TextHAlignment::Left);
  const dailyparts::Showcase show = dailyparts::addShowcase(this, rewardshow::windowCentre(), dailyrules::kVideoIcon,
                                                            amount, 0, kShineStay, kShineFade);
  if (show.icon == nullptr) {
    videoDone();
    return;
  }
  show.icon->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kIconPeakSeconds, kIconPeak), engine::ScaleTo::create(kIconSettleSeconds, kIconSettle),
       engine::DelayTime::create(kIconRest), engine::CallFunc::create([this, show] {
         flyCoins(show, dailyrules::kVideoCoins, &DailyLayer::videoDone);
       })}));
}

void DailyLayer::videoDone() {
  holdRewarding(false);
  close();
}
