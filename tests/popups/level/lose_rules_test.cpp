// The loss popup's rules in tables: what one lost level writes (the life, the failure count by level and
// "maxlevel", the streak, nothing for a loss recorded already), the video offer, the interstitial gate and the
// retry's way.
#include <gtest/gtest.h>

#include <climits>

#include "popups/level/LoseRules.h"

namespace {

using loserules::LossBefore;
using loserules::LossRecord;
using loserules::Retry;
using loserules::VideoOffer;

// A loss on the stored fail-level raises the count by one, 2 to 3 in the first row; another level,
// or a maxlevel of 61, restarts it at 1. A count of INT_MAX has to stay put, since adding one
// would overflow a signed int.
TEST(LoseRules, TheLossTakesALifeOnlyWhileCountedAndCountsRepeatsOnOneLevelBelowMaxLevel61) {
  struct Case {
    const char* what;
    LossBefore before;
    bool takeLife;
    int failLevel;
    int failCount;
  };
  // before: counted, lives, fail-level, fail-count, maxlevel, level, recorded
  const Case cases[] = {
      {"three lives, the same level again", {true, 3, 30, 2, 30, 30, false}, true, 30, 3},
      {"the next level starts a new count", {true, 2, 30, 3, 31, 31, false}, true, 31, 1},
      {"maxlevel 80 counts 1 on the same level", {true, 3, 30, 2, 80, 30, false}, true, 30, 1},
      {"maxlevel 60 still counts repeats", {true, 3, 30, 2, 60, 30, false}, true, 30, 3},
      {"maxlevel 61 no longer", {true, 3, 30, 2, 61, 30, false}, true, 30, 1},
      {"the last life", {true, 1, 7, 0, 30, 9, false}, true, 9, 1},
      {"no life left: none below 0", {true, 0, 9, 1, 30, 9, false}, false, 9, 2},
      {"unlimited lives: the life stays", {false, 3, 12, 4, 30, 12, false}, false, 12, 5},
      {"a fresh store: fail-level 1", {true, 5, 1, 0, 1, 1, false}, true, 1, 1},
      {"a corrupt count at its end stays there", {true, 5, 30, INT_MAX, 30, 30, false}, true, 30, INT_MAX},
  };
  for (const Case& c : cases) {
    const LossRecord record = loserules::recordLoss(c.before);
    // None of the rows is a loss recorded already, so each must be written even where no life is
    // taken: with unlimited lives the failure still counts, 4 to 5.
    EXPECT_TRUE(record.write) << c.what;
    EXPECT_EQ(record.takeLife, c.takeLife) << c.what;
    EXPECT_EQ(record.failLevel, c.failLevel) << c.what;
    EXPECT_EQ(record.failCount, c.failCount) << c.what;
  }
}

TEST(LoseRules, ALossRecordedAlreadyWritesNothing) {
  // These are the values of the first row above with only the last flag turned on, so the flag
  // alone keeps the count at 2 instead of 3.
  const LossBefore before{true, 3, 30, 2, 30, 30, true};
  const LossRecord record = loserules::recordLoss(before);
  EXPECT_FALSE(record.write);
  EXPECT_FALSE(record.takeLife);
  EXPECT_EQ(record.failLevel, 30);
  EXPECT_EQ(record.failCount, 2);
}

TEST(LoseRules, TheVideoIsOfferedWithALifeLeftOrUnlimitedLivesAndAVideoReady) {
  struct Case {
    bool counted;
    int lives;
    bool ready;
    VideoOffer offer;
  };
  // Lives are judged before readiness: with none left the answer is NoLife even when no video is
  // ready. Uncounted lives skip that first test, so 0 lives can still get an offer.
  const Case cases[] = {
      {true, 2, true, VideoOffer::Offered},   {true, 1, false, VideoOffer::NotReady},
      {true, 0, true, VideoOffer::NoLife},    {true, 0, false, VideoOffer::NoLife},
      {true, -3, true, VideoOffer::NoLife},   {false, 0, true, VideoOffer::Offered},
      {false, 0, false, VideoOffer::NotReady},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loserules::videoOffer(c.counted, c.lives, c.ready), c.offer)
        << "counted " << c.counted << ", lives " << c.lives << ", ready " << c.ready;
  }
}

TEST(LoseRules, TheInterstitialShowsFromMaxLevel13) {
  // 12 and 13 sit on either side of the limit, so a shift by one in either direction fails a row.
  const struct {
    int maxLevel;
    bool shows;
  } cases[] = {{1, false}, {12, false}, {13, true}, {14, true}, {1751, true}};
  for (const auto& c : cases) EXPECT_EQ(loserules::showsInterstitial(c.maxLevel), c.shows) << c.maxLevel;
}

TEST(LoseRules, RetryLeadsToTheLivesPackWithoutALifeElseToThePreLevelPopup) {
  // Uncounted lives give PreLevel whatever the number, so 0 does not lead to the pack there.
  // Counted lives split at 1, and a negative number is treated like 0.
  const struct {
    bool counted;
    int lives;
    Retry retry;
  } cases[] = {
      {true, 0, Retry::LivesPack},          {true, -1, Retry::LivesPack}, {true, 1, Retry::PreLevelReported},
      {true, 5, Retry::PreLevelReported},   {false, 0, Retry::PreLevel},  {false, 4, Retry::PreLevel},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(loserules::retryChoice(c.counted, c.lives), c.retry) << "counted " << c.counted << ", lives " << c.lives;
  }
}

}  // namespace
