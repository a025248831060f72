// The win popup's rules; see WinRules.h.
#include "popups/level/WinRules.h"

#include "board/BoardGrid.h"
#include "popups/level/LoseRules.h"
#include "scenes/MapRules.h"

namespace winrules {

namespace {

// Decides the outcome of a won level without touching a store or a node: the caller collects the
// facts, calls a rule and applies the value it gets back. recordWin works out the bookkeeping,
// nextAfterWin the destination, and the small functions between them supply names, delays and
// numbers for the display. No state is kept between calls, so the same arguments give the same
// answer, apart from what the caller's draw function returns.
constexpr int kFirstChainedLevels = 4;  // levels 1..4 chain straight into the next
constexpr int kFirstDailyLevel = 7;     // from this next level on the daily reward's first show sends to the map

int clampStars(int stars) { return stars < 0 ? 0 : (stars > 3 ? 3 : stars); }

}  // namespace

WinRecord recordWin(const WinFacts& f) {
  WinRecord r;
  const bool rankMode = f.oldMaxLevel > board::kLastLevel;
  r.saveStars = !rankMode && f.stars > f.best;
  // With best 1, a three-star win has 2 new stars and pays 20 coins; with best 3, a two-star win
  // gives -1 and pays nothing. In rank mode three stars pay 30 each time.
  const int newStars = f.stars - (rankMode ? 0 : f.best);
  r.reward = newStars > 0 ? kCoinsPerStar * newStars : 0;
  r.maxLevel = f.oldMaxLevel;
  r.streak = f.streak;
  r.rankLevel = f.rankLevel;
  const bool streakCounts = f.oldMaxLevel > kStreakMaxLevel;
  // Replaying a level below "maxlevel" enters neither this branch nor the next, so "maxlevel", the
  // streak and the rank values pass through unchanged.
  if (f.curLevel >= f.oldMaxLevel && f.curLevel <= board::kLastLevel) {
    r.unlock = true;
    r.maxLevel = f.curLevel + 1;
    if (streakCounts) ++r.streak;
    if (f.curLevel == board::kLastLevel) {
      r.rankChanged = true;
      r.rankLevel = 1;
      // Without a draw function the choice is made from 0, so an empty one is allowed.
      r.rankMap = maprules::chooseRankMap(r.rankLevel, f.draw ? f.draw() : 0);
    }
  } else if (f.curLevel > board::kLastLevel) {
    r.rankChanged = true;
    r.rankLevel = f.rankLevel + 1;
    r.rankMap = maprules::chooseRankMap(r.rankLevel, f.draw ? f.draw() : 0);
    if (streakCounts) ++r.streak;
  }
  r.failLevel = f.curLevel;
  r.failCount = f.oldMaxLevel < loserules::kRepeatCountingBelowMaxLevel ? 0 : f.failCount;
  return r;
}

bool offersDouble(int reward, int oldMaxLevel, bool videoReady) {
  return reward > 0 && oldMaxLevel >= kFirstDoubleMaxLevel && videoReady;
}

const char* starMovement(int stars) {
  static const char* const names[] = {nullptr, "1xingxign", "2xingxign", "3xingxign"};
  // The clamp keeps the index inside the four entries: -1 reads entry 0 and 5 reads entry 3.
  return names[clampStars(stars)];
}

const char* starSound(int stars) {
  static const char* const names[] = {nullptr, "music/popup_star1.mp3", "music/popup_star2.mp3",
                                      "music/popup_star3.mp3"};
  return names[clampStars(stars)];
}

const char* closeMovement(int stars) {
  static const char* const names[] = {nullptr, "1xingxign_2", "2xingxign_2", "3xingxign_2"};
  return names[clampStars(stars)];
}

const char* closeSound(int stars) {
  static const char* const names[] = {nullptr, "music/star1.mp3", "music/star2.mp3", "music/star3.mp3"};
  return names[clampStars(stars)];
}

float closeDelay(int stars) {
  static const float delays[] = {0.0f, 0.6f, 1.0f, 1.0f};
  return delays[clampStars(stars)];
}

// Whether a tick bursts doesn't depend on the random values, so zeros do here and a caller can ask
// before drawing any.
bool burstDue(int tick) { return burstAt(tick, 0, 0).due; }

Burst burstAt(int tick, int r1, int r2) {
  // r1 and r2 are rand() values (0 or more), so each remainder lies in 0 .. divisor - 1.
  switch (tick) {
    // For r1 = 85 and r2 = 130 this gives x = 300 - 5 = 295 and y = 226 - 10 = 216.
    case 14: return {true, 300.0f - r1 % 80, 226.0f - r2 % 60};
    case 29: return {true, r1 % 100 - 300.0f, r2 % 120 - 111.0f};
    case 44: return {true, 300.0f - r1 % 120, r2 % 150 - 216.0f};
    case 59: return {true, r1 % 80 - 331.0f, 188.0f - r2 % 60};
    default: return {};
  }
}

std::string coinText(int coins) { return "x" + std::to_string(coins); }

int coinsLeft(int reward, int i) { return reward - coinsLanded(reward, i); }

int coinsDoubled(int reward, int i) { return reward + coinsLanded(reward, i); }

// Multiplying before dividing keeps the remainder: a reward of 25 shows 2 after the first coin and
// exactly 25 after the tenth.
int coinsLanded(int reward, int i) { return reward * (i + 1) / kFlyingCoins; }

Offer offerFor(bool superOfferBought, bool easterOfferBought) {
  if (!superOfferBought) return Offer::SuperSale;
  return easterOfferBought ? Offer::CoinShop : Offer::SpecialSale;
}

Next nextAfterWin(const NextFacts& f) {
  Next next;
  next.level = f.wonLevel + 1;
  const int n = next.level;
  auto decide = [&next](int rule, Place place, PlayNext playNext) {
    next.rule = rule;
    next.place = place;
    next.playNext = playNext;
    return next;
  };
  // The order of these tests is part of the rule. Winning level 20 makes n 21, yet rule 3 decides
  // while the daily reward still waits for its first show, and playNext is cleared instead of set.
  if (f.wonLevel <= kFirstChainedLevels) return decide(1, Place::NextLevel, PlayNext::Keep);
  if (!f.taskTipSeen) return decide(2, Place::Map, PlayNext::Set);
  if (n >= kFirstDailyLevel && f.firstShowDaily) return decide(3, Place::Map, PlayNext::Clear);
  if (n == 21 || n == 25 || n == 30) return decide(4, Place::Map, PlayNext::Set);
  if (n == 46 || n == 51) return decide(5, Place::Map, PlayNext::Clear);
  if (n == maprules::kRankSlot) return decide(6, Place::Map, PlayNext::Keep);
  if (f.taskProgress != f.taskGoal) return decide(7, Place::PreLevel, PlayNext::Keep);
  return decide(8, Place::Map, PlayNext::Set);
}

}  // namespace winrules
