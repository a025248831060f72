// The daily reward's claim and payout: the due day's serial, date and reward granted in one store write at the
// claim, the sign-in animation on its box, and 1 s later the payout over a dim: one showcase for days 1 to 6, three
// one after the other for day 7, and the coin flight of the days that pay coins, which only shows the coins already
// granted. The close and video buttons wait until the payout is over. See DailyLayer.h.
#include "popups/meta/DailyLayer.h"

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "app/TimeRecorder.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/CoinFlight.h"
#include "popups/meta/DailyLayerParts.h"
#include "popups/meta/DailyRules.h"
#include "scenes/LevelScene.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Pays the due day first and shows it afterwards. getReward stores the grant, starts the box
// animation and puts a timer on a hidden dim; the timer calls payout, which picks the display for
// a single reward or for the last day's series. The display ends in payoutDone, either directly or
// when the coins have landed. The hold taken in getReward lasts until then, so a new way out of
// the payout has to end in payoutDone too, or the buttons stay blocked.
constexpr const char* kOpenSound = "music/daily_open.mp3";
constexpr const char* kPropSound = "music/get_prop.mp3";
constexpr const char* kShowSound = "music/qiandaotexiao.mp3";
constexpr const char* kSignIn = "qiandaodonghua";
const engine::Vec2 kSignInFromLid(-1, 9);
constexpr int kClaimedBoxZ = 1;

constexpr std::uint8_t kPayoutDimOpacity = 130;
constexpr float kPayoutDelay = 1.0f;
constexpr float kAboveCentre = 50;
constexpr float kShineFade = 0.2f;
constexpr float kIconPeak = 1.1f;
constexpr float kIconPeakSeconds = 0.2f;
constexpr float kIconSettleSeconds = 0.1f;
// Days 1 to 6: the shine stays 2 s, the picture rests 2.2 s before its end.
constexpr float kDayShineStay = 2.0f;
constexpr float kDayIconRest = 2.2f;
// Day 7: item i shows 2 x i s after the payout starts; its shine stays 1.5 s, its picture rests 1.7 s.
constexpr float kItemInterval = 2.0f;
constexpr float kItemShineStay = 1.5f;
constexpr float kItemIconRest = 1.7f;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// The claim's grant, in one store write: the serial, today's date and everything day `day` pays.
void grantDay(int day) {
  PropSystem* wallet = PropSystem::getInstance();
  int coins = 0;
  {
    // The inner braces end this scope before the currency event below is sent, so the event
    // follows the grant.
    engine::KeyValueStore::WriteScope oneWrite;
    store().setInt(dailyrules::kSerialKey, day);
    TimeRecorder::recordCurrentDate(dailyrules::kLastDateKey);
    for (const dailyrules::Reward& reward : dailyrules::rewardsOf(day)) {
      if (reward.booster == dailyrules::kCoins) {
        wallet->coin = counters::saturatingAdd(wallet->coin, reward.amount);
        coins += reward.amount;
      } else {
        wallet->addTool(reward.booster, reward.amount);
      }
    }
    // Must stay inside the scope: the wallet then goes out in the same write as the serial and the
    // date, and a day can't be marked collected without its reward.
    wallet->SaveData();
  }
  if (coins > 0) SDKUtil::getInstance()->FireEarnCurrency("coin", coins);
}

engine::Vec2 showcaseSpot() { return rewardshow::windowCentre() + engine::Vec2(0, kAboveCentre); }

// The picture's pop: up to 1.1 and back to 1, then its rest.
engine::FiniteTimeAction* pop(float rest) {
  // Days 1 to 6 take 0.2 + 0.1 + 2.2 = 2.5 s. Day 7 takes 0.2 + 0.1 + 1.7 = 2 s, exactly the
  // interval between its items, so one picture ends as the next appears.
  return engine::Sequence::create({engine::ScaleTo::create(kIconPeakSeconds, kIconPeak),
                                   engine::ScaleTo::create(kIconSettleSeconds, 1), engine::DelayTime::create(rest)});
}

}  // namespace

void DailyLayer::getReward() {
  // Cleared before the checks, so that an early return also frees the buttons.
  claimPending_ = false;
  const int day = dueDay_;
  if (day < 1 || claimedToday) return;
  // Taken only once the claim is certain, since the return above would leave nobody to release it.
  // From here on it keeps the buttons waiting in place of claimPending_.
  holdRewarding(true);
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->addUserEvent("bonus", "daily_get");
  sdk->addUserEvent("bonus", ("daily_get_" + std::to_string(day)).c_str());
  sdk->dataPoint("Daily_Tap");
  // Set before the grant, so a repeated call stops at the check above and can't pay twice.
  claimedToday = true;
  grantDay(day);
  AudioUtils::playSound(kOpenSound);
  playSignIn(day);

  payoutDim_ = MyUtils::dimPanel(dailyparts::window(), kPayoutDimOpacity);
  // Hidden for the first second so that the sign-in animation is seen undimmed; the timer runs on
  // this node meanwhile.
  payoutDim_->setVisible(false);
  addChild(payoutDim_, dailyparts::kDimZ);
  payoutDim_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kPayoutDelay), engine::CallFunc::create([this, day] { payout(day); })}));
}

void DailyLayer::playSignIn(int day) {
  engine::Node* box = dailyparts::boxOf(panel, day);
  // A missing box costs only the animation, as the grant is already stored and the payout follows
  // by its own timer.
  if (box == nullptr) return;
  engine::Node* lid = dailyparts::lidOf(panel, day);
  engine::Vec2 at;
  if (lid != nullptr) {
    lid->setVisible(false);
    at = lid->getPosition();
  }
  // Lifts the box over its neighbours while the animation plays on it; showDay sets it back to 0.
  box->setLocalZOrder(kClaimedBoxZ);
  signInArmature = engine::Armature::create(kSignIn);
  if (signInArmature == nullptr) return;
  // A lid at (50, 60) puts the animation at (49, 69); without a lid the offset counts from the
  // box's own origin.
  signInArmature->setPosition(at + kSignInFromLid);
  box->addChild(signInArmature);
  signInArmature->getAnimation()->play("day" + std::to_string(day));
}

void DailyLayer::payout(int day) {
  if (payoutDim_ != nullptr) payoutDim_->setVisible(true);
  const std::vector<dailyrules::Reward> rewards = dailyrules::rewardsOf(day);
  if (day < dailyrules::kDays) {
    // Days 1 to 6 pay a single kind, so the first reward decides the sound. Day 7 plays its sounds
    // item by item instead.
    AudioUtils::playSound(rewards.front().booster == dailyrules::kCoins ? dailyparts::kCoinSound : kPropSound);
    showDay(day);
  } else {
    showLastDay();
  }
}

void DailyLayer::showDay(int day) {
  const dailyrules::Reward reward = dailyrules::rewardsOf(day).front();
  const dailyparts::Showcase show =
      dailyparts::addShowcase(this, showcaseSpot(), reward.icon, rewardshow::amountLabel(rewardshow::amountText(reward.amount)),
                              0, kDayShineStay, kShineFade);
  AudioUtils::playSound(kShowSound);
  // Nothing can be shown or flown, but the reward is already granted, so only the dim and the hold
  // are left to clear.
  if (show.icon == nullptr) {
    payoutDone();
    return;
  }
  show.icon->runAction(engine::Sequence::create({pop(kDayIconRest), engine::CallFunc::create([this, day, show, reward] {
                                                   if (engine::Node* box = dailyparts::boxOf(panel, day)) box->setLocalZOrder(0);
                                                   if (reward.booster == dailyrules::kCoins) {
                                                     // The flight takes over the picture and removes it
                                                     // itself, so this branch returns before the removal
                                                     // below.
                                                     flyCoins(show, reward.amount, &DailyLayer::payoutDone);
                                                     return;
                                                   }
                                                   show.icon->removeFromParent();
                                                   payoutDone();
                                                 })}));
}

void DailyLayer::showLastDay() {
  const std::vector<dailyrules::Reward> items = dailyrules::rewardsOf(dailyrules::kDays);
  // All items are built at once and told apart only by their wait: with three items they appear at
  // 0, 2 and 4 s.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const dailyrules::Reward item = items[i];
    const bool last = i + 1 == items.size();
    const float wait = kItemInterval * static_cast<float>(i);
    const dailyparts::Showcase show = dailyparts::addShowcase(
        this, showcaseSpot(), item.icon, rewardshow::amountLabel(rewardshow::amountText(item.amount)), wait,
        kItemShineStay, kShineFade);
    // Shine and picture stay hidden until the item's turn; otherwise all of them would lie on the
    // same spot from the start.
    if (show.shine != nullptr) show.shine->setVisible(false);
    if (show.icon == nullptr) {
      // The last item ends the payout even without a picture; an earlier one is just skipped.
      if (last) payoutDone();
      continue;
    }
    show.icon->setVisible(false);
    show.icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::CallFunc::create([show] {
           if (show.shine != nullptr) show.shine->setVisible(true);
           show.icon->setVisible(true);
           AudioUtils::playSound(kShowSound);
         }),
         pop(kItemIconRest), engine::CallFunc::create([this, show, item, last] {
           if (item.booster == dailyrules::kCoins) {
             // The landing coins end the payout whatever `last` says, so the coin item has to
             // remain the final one in rewardsOf.
             flyCoins(show, item.amount, &DailyLayer::payoutDone);
             return;
           }
           show.icon->removeFromParent();
           if (last) payoutDone();
         })}));
  }
}

void DailyLayer::flyCoins(const dailyparts::Showcase& show, int amount, void (DailyLayer::*then)()) {
  // The coins fly on the map and can outlast this popup, for instance after the back key. The
  // callback therefore captures the link instead of `this`, and skips the member call once the
  // link has no popup.
  engine::RefPtr<PopupLink> held = link();
  coinflight::fly(LevelScene::myLevelScene, coinflight::Flight{show.icon, show.label, amount, [held, then] {
                    if (auto* popup = static_cast<DailyLayer*>(held->popup())) (popup->*then)();
                  }});
}

void DailyLayer::payoutDone() {
  if (payoutDim_ != nullptr) {
    payoutDim_->removeFromParent();
    // Cleared with the removal, so that a second call doesn't reach for a node that is gone.
    payoutDim_ = nullptr;
  }
  holdRewarding(false);
}
