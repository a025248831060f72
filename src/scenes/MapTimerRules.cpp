// The map timers' rules; see MapTimerRules.h.
#include "scenes/MapTimerRules.h"

#include <algorithm>
#include <cstdio>

#include "app/LifeSystem.h"
#include "app/SdkTypes.h"
#include "level/OutcomeRules.h"
#include "popups/meta/VipRules.h"
#include "scenes/TopBar.h"

namespace maptimers {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kFirstPopupLevel = 6;     // from this level on the map opens popups by itself
constexpr int kOffersLevel = 9;         // from this level on the VIP reward and the offers
constexpr int kVideoCoinsLevel = 16;    // from this level on the video-for-coins popup
constexpr int kShortOfCoins = 500;      // at this many coins or fewer the video-for-coins popup comes first
constexpr int kRaisedCoinBarZ = topbar::kBarZ + 1;  // a popup has raised the coin bar above itself from this z on

}  // namespace

// Without `withHours` the minutes are not wrapped at 60, so 3600 seconds give "60:00" there and
// "01:00:00" with it; 3599 gives "59:59" either way.
std::string clockText(int seconds, bool withHours) {
  const int left = std::max(seconds, 0);
  char text[32];
  if (withHours && left >= kSecondsPerHour) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / kSecondsPerHour, left % kSecondsPerHour / 60,
                  left % 60);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
  }
  return text;
}

LivesFacts livesNow() {
  LivesFacts facts;
  facts.lives = LifeSystem::lives();
  facts.counted = LifeSystem::livesCounted();
  // With no LifeSystem instance the defaults of LivesFacts stay: elapsed 0, so livesDisplay never
  // computes a remaining time from them.
  if (const LifeSystem* life = LifeSystem::getInstance()) {
    facts.elapsed = life->timeNow;
    facts.regenTime = life->regenTime;
    facts.period = life->timeOver;
    facts.cap = life->maxLife;
  }
  return facts;
}

LivesDisplay livesDisplay(const LivesFacts& facts) {
  LivesDisplay shown;
  // Tested before the cap, because the lives count means nothing to the bar while lives are not
  // counted.
  if (!facts.counted) {
    shown.unlimited = true;
    shown.time = facts.elapsed != 0 ? clockText(facts.period - facts.elapsed, true) : clockText(0, false);
    shown.lock = true;
    return shown;
  }
  // The cap comes before `elapsed`, so a full bar shows "Full" even if seconds are still noted.
  // Below it, 1200 - 75 = 1125 seconds show as "18:45".
  if (facts.lives >= facts.cap) {
    shown.time = "Full";
    shown.lock = true;
  } else if (facts.elapsed != 0) {
    shown.time = clockText(facts.regenTime - facts.elapsed, false);
  } else {
    shown.keepTime = true;
  }
  return shown;
}

bool policyAwake(const PolicyFacts& facts) {
  return facts.maxLevel >= kFirstPopupLevel && !facts.playNext && !facts.propshow && !facts.firstShowPending;
}

AutoPopup choosePopup(const PolicyFacts& facts) {
  if (!policyAwake(facts)) return AutoPopup::None;
  // Stands ahead of the blocker and kOffersLevel tests, so running out of lives counts from level
  // 6 on and also with a blocker open.
  if (facts.lives < 1 && facts.livesCounted) return AutoPopup::LivesPack;
  if (facts.blockerOpen || facts.maxLevel < kOffersLevel) return AutoPopup::None;
  const bool odd = facts.managelayer % 2 != 0;
  // An odd visit ends here either way: when the VIP reward is not due, no offer takes its place.
  if (odd) {
    return viprules::isDue(facts.networkDate, facts.vipLastDate) ? AutoPopup::Vip : AutoPopup::None;
  }
  // The order matters: `videoReady` is tested for being set before it is called, since calling an
  // empty std::function throws.
  if (facts.coins <= kShortOfCoins && facts.videoButton && facts.maxLevel >= kVideoCoinsLevel && facts.videoReady &&
      facts.videoReady()) {
    return AutoPopup::VideoCoins;
  }
  // The special sale gets its turn only once the super offer is bought.
  if (!facts.superOffer) return AutoPopup::SuperSale;
  if (!facts.easterOffer) return AutoPopup::SpecialSale;
  return AutoPopup::None;
}

BackChoice chooseBack(const BackFacts& facts) {
  BackChoice choice;
  if (!facts.backKey || facts.rewarding) return choice;
  choice.act = true;
  // Independent of the popup search below, so the bar is lowered even when closeTag stays 0.
  if (facts.coinBarZ >= kRaisedCoinBarZ && !facts.coinBarTouch) {
    choice.lowerCoinBar = true;
    choice.enableCoinBar = facts.coinShopLevel;
  }
  const auto open = [&facts](int tag) { return facts.openTags.count(tag) != 0; };
  for (const int tag : kBackOrder) {
    if (!open(tag)) continue;
    choice.closeTag = tag;
    break;
  }
  switch (choice.closeTag) {
    case PopupTag::kCoinShop:
      choice.countShop = true;
      // The propshow flag is kept while one of these three popups remains open under the closed
      // shop.
      choice.clearPropshow = !open(PopupTag::kPrizeWheel) && !open(PopupTag::kLives) && !open(PopupTag::kPreLevel);
      break;
    case PopupTag::kPreLevel:
      choice.banner = bannerPreLevel;
      break;
    case PopupTag::kSettings:
      choice.banner = bannerSettings;
      break;
    default:
      break;
  }
  return choice;
}

std::vector<int> unitIndices(int n) {
  std::vector<int> indices = flow::taskCountSteps(n);
  for (int& index : indices) --index;  // a step's count is one past the index it brings in
  return indices;
}

// The last unit, c = n - 1, lands exactly on `goal`: with goal 50 and n 12, index 0 shows 39 and
// index 11 shows 50.
int landedCount(int goal, int n, int c) { return goal + c - n + 1; }

}  // namespace maptimers
