// The win popup on the level scene, through the real touch dispatch on the virtual clock, with the recording SDK
// class: the 2 s lock and one collect, the reward credited once when collecting starts (also in the saved store),
// the ten coins, the reward text and the coin label counting up (by ones at the end), the celebration's bursts, the
// closing star animation and its delays, what a win records (read again from disk), the doubling video (watched,
// failed, twice, late, a tap during its flight) and the offers button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WinWorld.h"
#include "app/DataManager.h"
#include "app/SDKUtil.h"
#include "engine/armature.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "popups/meta/RewardTable.h"

namespace wintest {
namespace {

// Helpers that read the popup as a player would see it, next to the calls the recording SDK class
// took. Most tests open a popup with openWin, move the virtual clock with play, tap, and then
// compare the screen, the coins in memory and the saved store.
class WinPopup : public WinWorld {
 protected:
  // The coin sprites flying on the popup.
  static int flyingCoins(const WinLayer* popup) {
    // A null cast adds 0 because the name is looked at only after the null check, so labels,
    // panels and other children do not disturb the count.
    int n = 0;
    for (const engine::Node* child : popup->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      n += sprite != nullptr && sprite->pictureName() == "win/zuan.png";
    }
    return n;
  }
  // A missing label gives "(none)", so a test fails on a readable comparison instead of crashing
  // on a null pointer.
  static std::string rewardText(const WinLayer* popup) {
    return popup->coinText() != nullptr ? popup->coinText()->getString() : "(none)";
  }
  static std::string coinLabel(const WinLayer* popup) {
    return popup->coinLabel() != nullptr ? popup->coinLabel()->getString() : "(none)";
  }
  // Passes the answer on without looking whether a video was asked for, which lets the tests send
  // a second or a late one.
  static void answerVideo(bool watched) { SDKUtil::getInstance()->getVideoResult(watched ? 1 : 0); }
  // Takes the recorded calls away as it counts them, so each count covers just the time since the
  // last take. A test that also needs another recorded call must read both from the same text.
  static int videoRequests() {
    const std::string calls = testjvm::takeCalls();
    int n = 0;
    for (size_t at = calls.find("showVideo(7)"); at != std::string::npos; at = calls.find("showVideo(7)", at + 1)) ++n;
    return n;
  }
};

// Two new stars on level 12 make 20 coins. The reward is paid at the moment of the tap, so the
// flying coins are only a show and a second tap must find nothing left to pay.
TEST_F(WinPopup, TapsDoNothingForTwoSecondsThenOneCollectsOnce) {
  WinLayer* popup = openWin(12, 2, 12);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->nextButton(), nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  EXPECT_EQ(popup->dimLayer->getOpacity(), 100);
  EXPECT_FALSE(popup->nextButton()->isVisible());
  EXPECT_EQ(rewardText(popup), "x20");
  // A tap at 1.9 s falls inside the lock: no coins are paid and none fly. The next 0.1 s reaches
  // 2.0 s, when the button appears.
  play(1.9);
  tapAnywhere();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(flyingCoins(popup), 0);
  play(0.1);
  EXPECT_TRUE(popup->nextButton()->isVisible());
  play(1.0);
  EXPECT_FLOAT_EQ(popup->nextButton()->getScale(), 1.0f);

  tapAnywhere();
  EXPECT_EQ(coins(), 20) << "credited when collecting starts";
  EXPECT_EQ(played("music/fly_coin.mp3"), 1);
  // Both the button and the coin bar stop taking touches at once, which closes two ways to a
  // second collect.
  EXPECT_FALSE(popup->nextButton()->isTouchEnabled());
  EXPECT_FALSE(popup->coinBar()->isTouchEnabled());
  // Tries again by both ways, anywhere and on the button itself. The sound count shows that no
  // second flight began either.
  tapAnywhere();
  tap(popup->nextButton());
  EXPECT_EQ(coins(), 20);
  EXPECT_EQ(played("music/fly_coin.mp3"), 1);
  // A restart mid-flight keeps the reward with the stars and the unlocking.
  reopen();
  EXPECT_EQ(coins(), 20);
  EXPECT_EQ(store().getInt("coin", 0), 20);
  EXPECT_EQ(store().getInt("maxlevel", 1), 13);
  // Long enough for all ten coins to land. Paying on each landing as well would bring the total to
  // 40.
  play(2.5);
  EXPECT_EQ(coins(), 20) << "the landing coins pay nothing";
}

// Three numbers move at different times here: the real coins jump to 530 at the tap, the reward
// text falls as coins leave, and the label rises as coins land.
TEST_F(WinPopup, TheTenCoinsCountTheRewardDownAndTheLabelUp) {
  PropSystem::getInstance()->coin = 500;
  WinLayer* popup = openWin(30, 3, 30);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(coinLabel(popup), "500");
  play(2.1);
  tap(popup->nextButton());  // the coins leave from here, one every 0.1 s
  EXPECT_EQ(coins(), 530);
  EXPECT_EQ(flyingCoins(popup), 10);
  // The first coin leaves with the tap itself and carries a tenth of the reward, so 30 - 3 = 27
  // shows before the clock moves.
  EXPECT_EQ(rewardText(popup), "x27");
  EXPECT_EQ(coinLabel(popup), "500") << "nothing has landed yet";
  // By 0.45 s the coins of 0, 0.1, 0.2, 0.3 and 0.4 s have left: 30 - 5 * 3 = 15.
  play(0.45);
  EXPECT_EQ(rewardText(popup), "x15");
  EXPECT_TRUE(popup->coinPanel()->isVisible());
  // At 0.92 s the last coin, which left at 0.9 s, is in the air. The panel hides with the text at
  // x0, while the label still waits for the first landing.
  play(0.47);
  EXPECT_EQ(rewardText(popup), "x0");
  EXPECT_FALSE(popup->coinPanel()->isVisible());
  EXPECT_EQ(coinLabel(popup), "500");
  play(0.2);  // the first coins have landed
  // Strict bounds on both sides: counting has begun, and it has not jumped to the final sum.
  EXPECT_GT(popup->shownCoins(), 500);
  EXPECT_LT(popup->shownCoins(), 530);
  play(1.0);
  EXPECT_EQ(flyingCoins(popup), 0);
  EXPECT_EQ(coinLabel(popup), "530");
  EXPECT_EQ(coins(), 530);
}

// Starts from 500 so that a label that begins at zero, or skips a value, gives a different list.
TEST_F(WinPopup, TheCoinLabelClimbsByOnesAsTheCoinsLand) {
  PropSystem::getInstance()->coin = 500;
  WinLayer* popup = openWin(30, 3, 30);
  ASSERT_NE(popup, nullptr);
  play(2.1);
  tap(popup->nextButton());  // 3 coins a landing
  std::vector<int> shown{popup->shownCoins()};
  // Three seconds in steps of one frame. A longer step could hide values between two looks, and a
  // label jumping from 500 to 503 could not be told from one that counts.
  for (int frame = 0; frame < 48 * 3; ++frame) {
    play(1.0 / 48);
    // Keeps a value only when it changes, so frames where the label rests do not add repeats.
    if (popup->shownCoins() != shown.back()) shown.push_back(popup->shownCoins());
  }
  // The 31 values from 500 to 530, each once and in rising order.
  std::vector<int> expected;
  for (int n = 500; n <= 530; ++n) expected.push_back(n);
  EXPECT_EQ(shown, expected) << "each landing's 3 coins count on by ones";
  EXPECT_EQ(coinLabel(popup), "530");
}

// The burst particles on the layout now.
std::vector<const engine::Node*> bursts(const WinLayer* popup) {
  std::vector<const engine::Node*> out;
  for (const engine::Node* child : popup->rootNode->getChildren()) {
    const auto* particle = dynamic_cast<const engine::ParticleSystem*>(child);
    if (particle != nullptr && particle->descriptionFile() == "lizi/candywin_2.plist") out.push_back(child);
  }
  return out;
}

// Follows the bursts for 120 frames, two full cycles, so that the step from tick 59 back to 0 is
// covered as well as the first round.
TEST_F(WinPopup, TheCelebrationBurstsFourTimesInEachCycleOfSixtyTicks) {
  WinLayer* popup = openWin(30, 3, 30);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->rootNode, nullptr);
  // One tick a frame: setData counts tick 0, each frame one more, and the ticks start again after 59.
  std::vector<int> burstFrames;
  // Anything already on the layout when counting starts belongs to no frame of this test.
  std::vector<const engine::Node*> before = bursts(popup);
  for (int frame = 1; frame <= 120; ++frame) {
    play(1.0 / 48);
    const std::vector<const engine::Node*> now = bursts(popup);
    for (const engine::Node* burst : now) {
      // A burst can stay on the layout for many frames. It counts only in the frame where its node
      // first appears, by comparing with the nodes of the frame before.
      if (std::find(before.begin(), before.end(), burst) != before.end()) continue;
      burstFrames.push_back(frame);
      EXPECT_EQ(burst->getLocalZOrder(), 100) << frame;
    }
    before = now;
  }
  // Bursts are 15 frames apart, also across the restart: frame 60 is tick 0 again, so tick 14 of
  // the second cycle is frame 74.
  EXPECT_EQ(burstFrames, (std::vector<int>{14, 29, 44, 59, 74, 89, 104, 119}));
}

// Checks the decision from both sides in time, for each number of stars. Without stars there is no
// reward, no star animation and no flight, so the closing frames start at the tap.
TEST_F(WinPopup, TheClosingStarsThenTheClosingFramesThenTheDecision) {
  struct Case {
    int stars;
    double delay;  // from the last coin's landing (or the tap, without a reward) to gotoNext
    bool reward;
  };
  const Case cases[] = {{0, 0.0, false}, {1, 0.6, true}, {2, 1.0, true}, {3, 1.0, true}};
  for (const Case& c : cases) {
    // Levels 40 to 43 all lead to the pre-level popup here, which gives every case the same end to
    // look for.
    const int level = 40 + c.stars;
    WinLayer* popup = openWin(level, c.stars, level);
    ASSERT_NE(popup, nullptr) << c.stars;
    if (c.stars > 0) {
      ASSERT_NE(popup->starArmature(), nullptr) << c.stars;
      EXPECT_EQ(popup->starArmature()->getAnimation()->getCurrentMovementID(), std::to_string(c.stars) + "xingxign");
      EXPECT_EQ(played("music/popup_star" + std::to_string(c.stars) + ".mp3"), 1) << c.stars;
    }
    play(2.1);
    tapAnywhere();
    // The last coin leaves 0.9 s after the tap and needs about one second more to land.
    const double flight = c.reward ? 1.9 : 0.0;
    // With one star this is 1.9 + 0.6 + 0.5 = 3.0 s after the tap, with two or three stars 3.4 s,
    // and without stars 0.5 s.
    const double decision = flight + c.delay + 30.0 / 60;  // frames 95..125
    play(flight + 0.05);
    if (c.stars > 0) {
      EXPECT_EQ(popup->starArmature()->getAnimation()->getCurrentMovementID(),
                std::to_string(c.stars) + "xingxign_2")
          << c.stars;
      EXPECT_EQ(played("music/star" + std::to_string(c.stars) + ".mp3"), 1) << c.stars;
    }
    // Brings the clock to 0.07 s before the decision, and the 0.12 s that follow to 0.05 s after
    // it. A delay that is wrong by a tenth of a second fails one of the two checks.
    play(decision - flight - 0.12);
    EXPECT_EQ(LevelScene::curLevel, level) << c.stars << ": no decision yet";
    play(0.12);
    EXPECT_EQ(LevelScene::curLevel, level + 1) << c.stars;
    EXPECT_EQ(winPopups(), 0) << c.stars << ": the pre-level popup replaced it";
    engine::Node* prelevel = GameScene::vorpleScene->getChildByTag(10000);
    ASSERT_NE(prelevel, nullptr) << c.stars;
    // The next case opens its win popup on the same scene, so the pre-level popup has to go before
    // the taps start again.
    prelevel->removeFromParent();
    engine::AudioEngine::clearCalls();
  }
}

// No time is played between opening and reading: everything in the table is stored when the popup
// opens, before any tap.
TEST_F(WinPopup, WhatAWinRecordsIsOnDiskAfterIt) {
  struct Case {
    const char* what;
    int level, stars, maxLevel, rankLevel, streak, failCount;
    int savedMax, savedStreak, savedRank, rankMin, rankMax, savedFailCount;
    const char* levelEvent;  // "" for none
  };
  // A rankMin of -1 means that no rank map may be stored. The streak grows at 35 but not at 34,
  // the failure count survives at maxlevel 70 but not at 40, and winning 1750 sets the rank level
  // back to 1.
  const Case cases[] = {
      {"first win of 12 with 2 stars", 12, 2, 12, 1, 3, 2, 13, 3, 1, -1, -1, 0, "UMUserAgent(LEVEL,13)"},
      {"first win of 35", 35, 1, 35, 1, 3, 2, 36, 4, 1, -1, -1, 0, "UMUserAgent(LEVEL,36)"},
      {"first win of 34", 34, 1, 34, 1, 3, 2, 35, 3, 1, -1, -1, 0, "UMUserAgent(LEVEL,35)"},
      {"a win at maxlevel 70", 12, 1, 70, 1, 3, 3, 70, 3, 1, -1, -1, 3, ""},
      {"a win at maxlevel 40", 12, 1, 40, 1, 3, 3, 40, 3, 1, -1, -1, 0, ""},
      {"level 1750", 1750, 3, 1750, 7, 0, 0, 1751, 1, 1, 1, 87, 0, "UMUserAgent(LEVEL,1751)"},
      {"rank game 20", 1751, 2, 1751, 20, 5, 0, 1751, 6, 21, 1, 87, 0, ""},
      {"rank game 21", 1751, 2, 1751, 21, 5, 0, 1751, 6, 22, 88, 174, 0, ""},
  };
  for (const Case& c : cases) {
    store().setInt("rank_level", c.rankLevel);
    store().setInt("liansheng_level", c.streak);
    store().setInt("fail-count", c.failCount);
    // A map left by the case before could pass for this one's: the range 1 to 87 is expected twice
    // in a row.
    store().remove("rank_map");
    LevelScene::unlockNew = false;
    // Drops the calls made so far, so the text taken after opening holds this win's events alone.
    testjvm::takeCalls();
    WinLayer* popup = openWin(c.level, c.stars, c.maxLevel);
    ASSERT_NE(popup, nullptr) << c.what;
    const std::string calls = testjvm::takeCalls();
    reopen();
    EXPECT_EQ(store().getInt("maxlevel", 1), c.savedMax) << c.what;
    EXPECT_EQ(store().getInt("liansheng_level", 0), c.savedStreak) << c.what;
    EXPECT_EQ(store().getInt("rank_level", 1), c.savedRank) << c.what;
    EXPECT_EQ(store().getInt("fail-level", 0), c.level) << c.what;
    EXPECT_EQ(store().getInt("fail-count", -1), c.savedFailCount) << c.what;
    if (c.rankMin > 0) {
      EXPECT_GE(store().getInt("rank_map", -1), c.rankMin) << c.what;
      EXPECT_LE(store().getInt("rank_map", -1), c.rankMax) << c.what;
    } else {
      EXPECT_FALSE(store().has("rank_map")) << c.what;
    }
    // The flag and the level event go together: both come with a newly unlocked level and neither
    // with a replay or a rank game.
    EXPECT_EQ(LevelScene::unlockNew, *c.levelEvent != '\0') << c.what;
    if (*c.levelEvent != '\0') {
      EXPECT_NE(calls.find(c.levelEvent), std::string::npos) << c.what << "\n" << calls;
    }
    // The finish event carries the level number and is sent up to level 1750. The rank games,
    // played as 1751, send none.
    EXPECT_EQ(calls.find("UMFinishLevel(" + std::to_string(c.level) + ")") != std::string::npos, c.level <= 1750)
        << c.what;
    EXPECT_NE(calls.find("firebaseSaveDate("), std::string::npos) << c.what;
    popup->removeFromParent();
  }
  // The stars of the first win, read again from "data.dat".
  DataManager::purgeInstance();
  DataManager::getInstance()->init();
  // Two later cases won level 12 with 1 star, so this also shows that a poorer replay leaves the
  // best result alone.
  EXPECT_EQ(DataManager::getInstance()->getStarLv(12), 2);
}

// A replay pays 10 coins for each star above the best, so 3 after 2 gives 10. In rank mode all 3
// stars pay, 30 coins, and the saved stars stay at 2.
TEST_F(WinPopup, TheStarsBeyondTheBestPayAndAreSaved) {
  struct Case {
    const char* what;
    int best, stars, maxLevel, reward, savedStars;
  };
  const Case cases[] = {
      {"a replay with 3 after 2", 2, 3, 40, 10, 3},
      {"a replay with fewer", 3, 1, 40, 0, 3},
      {"a replay in rank mode", 2, 3, 1751, 30, 2},
  };
  for (const Case& c : cases) {
    DataManager::getInstance()->setStarLv(12, c.best);
    // Coins carry over from case to case (0, then 10, 10 and 40), so each sum is measured from its
    // own start.
    const int before = coins();
    WinLayer* popup = openWin(12, c.stars, c.maxLevel);
    ASSERT_NE(popup, nullptr) << c.what;
    EXPECT_EQ(popup->coinReward(), c.reward) << c.what;
    EXPECT_EQ(rewardText(popup), "x" + std::to_string(c.reward)) << c.what;
    EXPECT_EQ(DataManager::getInstance()->getStarLv(12), c.savedStars) << c.what;
    play(2.1);
    tapAnywhere();
    EXPECT_EQ(coins(), before + c.reward) << c.what;
    reopen();
    EXPECT_EQ(store().getInt("coin", 0), before + c.reward) << c.what;
    // Covers the longest way, 3.4 s with a reward and three stars.
    play(4);  // on to the next level's pre-level popup
    engine::Node* prelevel = GameScene::vorpleScene->getChildByTag(10000);
    ASSERT_NE(prelevel, nullptr) << c.what;
    prelevel->removeFromParent();
    EXPECT_EQ(winPopups(), 0) << c.what;
  }
}

// The reward doubles as soon as the answer comes, while the text follows only with the coins that
// fly to it. Collecting must pay the doubled sum, once.
TEST_F(WinPopup, TheDoubleVideoWatchedDoublesOnceAndCollectingPaysIt) {
  // Has to come before the popup opens: the offer is decided, and its show event sent, on opening.
  videoReady(true);
  WinLayer* popup = openWin(12, 3, 12);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->doubleButton(), nullptr);
  EXPECT_TRUE(popup->doubleButton()->isVisible());
  EXPECT_NE(testjvm::takeCalls().find("UMUserAgent(bonus,win_double_show)"), std::string::npos);
  play(0.5);
  tap(popup->doubleButton());  // during the 2 s lock: the double already works
  const std::string asked = testjvm::takeCalls();
  EXPECT_NE(asked.find("UMUserAgent(bonus,win_double_click)"), std::string::npos);
  EXPECT_NE(asked.find("showVideo(7)"), std::string::npos);
  answerVideo(true);
  EXPECT_EQ(popup->coinReward(), 60);
  EXPECT_FALSE(popup->doubleButton()->isVisible());
  EXPECT_NE(testjvm::takeCalls().find("UMUserAgent(bonus,win_double_video)"), std::string::npos);
  // The reward is 60 by now, so doubling again would show as 120.
  answerVideo(true);  // a second answer
  EXPECT_EQ(popup->coinReward(), 60);
  play(0.5);
  EXPECT_EQ(rewardText(popup), "x30") << "the doubling coins are still on their way";
  // About 2.1 s after the answer the flight is over, the text has reached the new sum and the next
  // button takes touches again.
  play(1.6);
  EXPECT_EQ(rewardText(popup), "x60");
  EXPECT_TRUE(popup->nextButton()->isTouchEnabled());
  tap(popup->nextButton());
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(rewardText(popup), "x54") << "6 a coin";
  play(2.5);
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(coinLabel(popup), "60");
}

// A failed video costs nothing: the reward stays at 20 and the same button can ask again. Both
// requests are counted together because the calls were last taken before the first tap.
TEST_F(WinPopup, AFailedVideoLeavesTheDoubleUsable) {
  videoReady(true);
  WinLayer* popup = openWin(12, 2, 12);
  ASSERT_NE(popup, nullptr);
  testjvm::takeCalls();
  tap(popup->doubleButton());
  answerVideo(false);
  EXPECT_EQ(popup->coinReward(), 20);
  EXPECT_TRUE(popup->doubleButton()->isVisible());
  tap(popup->doubleButton());
  EXPECT_EQ(videoRequests(), 2);
  answerVideo(true);
  EXPECT_EQ(popup->coinReward(), 40);
}

TEST_F(WinPopup, TapsDuringTheDoublingFlightDoNotCollectTheNextOneDoes) {
  videoReady(true);
  WinLayer* popup = openWin(12, 1, 12);
  ASSERT_NE(popup, nullptr);
  // Past the 2 s lock, so only the doubling flight can be what holds the taps back.
  play(2.1);
  tap(popup->doubleButton());
  answerVideo(true);
  EXPECT_FALSE(popup->nextButton()->isTouchEnabled());
  tapAnywhere();
  EXPECT_EQ(coins(), 0) << "ignored while the doubling coins fly";
  play(2.0);
  tapAnywhere();
  // One star's 10 coins, doubled. The tap lost during the flight is not remembered; a new one is
  // needed.
  EXPECT_EQ(coins(), 20);
}

// The video is asked for first and answered only after the reward was paid. Doubling then would
// change a sum that is already in the store.
TEST_F(WinPopup, AVideoAnsweredAfterCollectingBeganGrantsNothing) {
  videoReady(true);
  WinLayer* popup = openWin(12, 2, 12);
  ASSERT_NE(popup, nullptr);
  tap(popup->doubleButton());
  // Removes the first request from the record, so the count of 0 below speaks for the second tap
  // alone.
  testjvm::takeCalls();
  play(3.1);  // the bridge gives up waiting; the popup is free again
  tap(popup->nextButton());
  EXPECT_EQ(coins(), 20);
  tap(popup->doubleButton());
  EXPECT_EQ(videoRequests(), 0) << "the double goes off when collecting starts";
  // Accepting this answer would turn the reward into 40.
  answerVideo(true);
  EXPECT_EQ(popup->coinReward(), 20);
  play(3);
  EXPECT_EQ(coins(), 20);
  reopen();
  EXPECT_EQ(store().getInt("coin", 0), 20);
}

// Each case breaks exactly one of the three conditions and meets the other two, so a hidden button
// points to that condition.
TEST_F(WinPopup, NoDoubleWithoutCoinsAVideoOrBelowMaxLevelSix) {
  struct Case {
    const char* what;
    int level, stars, maxLevel;
    bool ready;
  };
  const Case cases[] = {{"no new star", 3, 0, 12, true}, {"no video", 12, 2, 12, false}, {"maxlevel 5", 5, 2, 5, true}};
  for (const Case& c : cases) {
    videoReady(c.ready);
    clearLog();
    WinLayer* popup = openWin(c.level, c.stars, c.maxLevel);
    ASSERT_NE(popup, nullptr) << c.what;
    EXPECT_FALSE(popup->doubleButton()->isVisible()) << c.what;
    // The video is asked about in every case, even where the reward or the maxlevel already rules
    // the offer out.
    EXPECT_TRUE(logged(" WinLayer::hasVideo")) << c.what;
    testjvm::takeCalls();
    // The hidden button must also be dead to touch, not just out of sight.
    tap(popup->doubleButton());
    EXPECT_EQ(videoRequests(), 0) << c.what;
    popup->removeFromParent();
  }
}

// Below maxlevel 10 the button is hidden. From there the super offer comes first, then the special
// one, and the shop once both are bought.
TEST_F(WinPopup, TheOffersButtonFromMaxLevelTen) {
  struct Case {
    int maxLevel;
    bool superBought, easterBought;
    const char* opened;  // "" when hidden
  };
  const Case cases[] = {{9, false, false, ""},
                        {10, false, false, "super_sale"},
                        {10, false, true, "super_sale"},
                        {40, true, false, "special_sale"},
                        {40, true, true, "shop"}};
  for (const Case& c : cases) {
    store().setBool("super_offer", c.superBought);
    store().setBool("easter_offer", c.easterBought);
    levelpopups::forget();
    WinLayer* popup = openWin(5, 1, c.maxLevel);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->offersButton(), nullptr);
    EXPECT_EQ(popup->offersButton()->isVisible(), *c.opened != '\0') << c.maxLevel;
    // Forgets again after the popup has opened, so the name read below can only come from the tap.
    // That tap falls inside the 2 s lock, which does not hold this button.
    levelpopups::forget();
    if (*c.opened != '\0') {
      tap(popup->offersButton());
      EXPECT_EQ(levelpopups::lastOpened(), c.opened) << c.maxLevel << c.superBought << c.easterBought;
      // An offer popup opens for real over the level scene: it goes before the next case's taps.
      if (engine::Node* offer = GameScene::vorpleScene->getChildByTag(10005)) offer->removeFromParent();
    }
    EXPECT_EQ(coins(), 0) << "the offers button does not collect";
    popup->removeFromParent();
  }
}

}  // namespace
}  // namespace wintest
