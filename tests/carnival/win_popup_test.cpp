// The event win popup on a bare level scene, through real taps on the virtual clock with the recording SDK class:
// what setting its data records, the double video (watched; failed, answered twice, answered after the collect
// started, during the closing and after the popup has gone), the fit to a narrow window, the collect (credited once
// in one store write, also across a kill; the cloud copy after it), the reward text and the coin label, the closing
// stars, the closing frames and the curtain into the event map, the offers button and the coin bar, and the lives
// button.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "BoardWorld.h"
#include "CarnivalWorld.h"
#include "LogCapture.h"
#include "StoreWrites.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "carnival/CarnivalWinLayer.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/glview.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "popups/level/LevelPopups.h"

namespace carnivaltest {
namespace {

// Fixture for the popup alone: openWin stands it on a level scene, and the static helpers read
// what a player would see from its labels, children and timeline. The popups come back as raw
// pointers that the scene owns, so a test must stop reading one once the event map has replaced
// that scene, or hold it in a RefPtr.
class CarnivalWin : public CarnivalWorld {
 protected:
  void SetUp() override {
    CarnivalWorld::SetUp();
    for (const char* sheet : {"plist/win.plist", "plist/life.plist"}) {
      engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // Drops what was recorded up to here, so that the play counts checked in a test start from
    // zero.
    engine::AudioEngine::clearCalls();
  }

  // The popup of event level `level` won with `stars`, on a new bare level scene as the event level opens it:
  // made, its data set, added at z 100.
  CarnivalWinLayer* openWin(int level, int stars) {
    GameScene* scene = showLevelScene();
    // The level has to be set before setData runs, because what that records follows from it:
    // level 8 gives the event carnival_win_8 and a stored carnival-level of 9.
    Carnival::g_curLevel = level;
    Carnival::m_isPlay = true;
    CarnivalWinLayer* popup = CarnivalWinLayer::create();
    // A null goes back to the test, whose ASSERT_NE then ends it with a message instead of a crash
    // on the next line.
    if (popup == nullptr) return nullptr;
    popup->setData(stars, 1000 * stars);
    scene->addChild(popup, 100);
    return popup;
  }

  // A missing label reads as "(none)", so a comparison fails with a readable text rather than
  // through a null pointer.
  static std::string rewardText(const CarnivalWinLayer* popup) {
    return popup->rewardText() != nullptr ? popup->rewardText()->getString() : "(none)";
  }
  static std::string coinLabel(const CarnivalWinLayer* popup) {
    return popup->coinLabel() != nullptr ? popup->coinLabel()->getString() : "(none)";
  }
  // Counts only the popup's direct children. The cast gives null for a child that is no sprite,
  // and the comparison then adds 0, otherwise 0 or 1.
  static int flyingCoins(const CarnivalWinLayer* popup) {
    int n = 0;
    for (const engine::Node* child : popup->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      n += sprite != nullptr && sprite->pictureName() == "win/zuan.png";
    }
    return n;
  }
  // The texts `read` gives over `seconds`, read now and after each frame, each once in the order they came.
  template <typename Read>
  static std::vector<std::string> textsOver(double seconds, Read read) {
    // Starting with one reading keeps back() valid on the first comparison. Each new text is
    // compared with the last one only, so a text that went A, B, A would give three entries, which
    // shows a count that turns back.
    std::vector<std::string> seen{read()};
    for (double t = 0; t < seconds; t += kFrame) {
      play(kFrame);
      if (read() != seen.back()) seen.push_back(read());
    }
    return seen;
  }
  // The first frame of the range the popup's timeline plays: 0 while it opens, 95 once it closes.
  static int rangeStart(const CarnivalWinLayer* popup) {
    // Without a timeline the answer is -1, which matches neither 0 nor 95, so a check for either
    // range fails instead of passing by chance.
    return popup->timeline != nullptr ? popup->timeline->getStartFrame() : -1;
  }
  // Whether the curtain (z 1000) lies over the running scene.
  static bool curtainUp() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) return false;
    for (const engine::Node* child : scene->getChildren()) {
      if (child->getLocalZOrder() == 1000) return true;
    }
    return false;
  }

  static constexpr double kFlight = 1.9;  // from the collect to the tenth coin's landing
};

TEST_F(CarnivalWin, WinningLevelEightRecordsTheNextLevelAndItsEvent) {
  // Set to true first, so that finding it false afterwards shows that opening the popup cleared
  // it. The log capture likewise has to exist before the popup opens to hold its line.
  Carnival::m_isfree = true;
  testsupport::LogCapture log;
  CarnivalWinLayer* popup = openWin(8, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Carnival::m_isfree) << "the free retry is available again";
  EXPECT_TRUE(Carnival::m_playNext);
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  EXPECT_EQ(popup->dimLayer->getOpacity(), 100);
  EXPECT_EQ(rewardText(popup), "x20");
  EXPECT_EQ(popup->reward(), 20);
  ASSERT_NE(popup->starArmature(), nullptr);
  EXPECT_EQ(popup->starArmature()->getAnimation()->getCurrentMovementID(), "2xingxign");
  EXPECT_EQ(played("music/popup_star2.mp3"), 1);
  EXPECT_TRUE(log.has(" CarnivalWinLayer::hasVideo"));
  ASSERT_NE(popup->doubleButton(), nullptr);
  EXPECT_FALSE(popup->doubleButton()->isVisible()) << "no video ready";
  ASSERT_NE(popup->nextButton(), nullptr);
  EXPECT_TRUE(popup->nextButton()->isVisible());
  const std::string calls = testjvm::takeCalls();
  EXPECT_EQ(times(calls, "UMUserAgent(bonus,carnival_win_8)"), 1) << calls;
  EXPECT_EQ(calls.find("firebaseSaveDate("), std::string::npos) << "the cloud copy waits for the coins";
  // Reading after a restart shows that the next level reached the store and not just memory. The
  // fallback of 1 differs from the expected 9, so a missing key cannot pass.
  save.restart();
  EXPECT_EQ(store().getInt("carnival-level", 1), 9);
}

TEST_F(CarnivalWin, AWatchedDoubleCountsTheRewardToFortyAndTheCollectPaysItInOneWrite) {
  // Readiness is set before the popup opens, since the double button is hidden when no video is
  // ready.
  setVideoReady(true);
  CarnivalWinLayer* popup = openWin(3, 3);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->doubleButton()->isVisible());
  // The calls made while opening are dropped here, so that the counts below belong to the tap
  // alone.
  testjvm::takeCalls();
  tap(popup->doubleButton());
  const std::string asked = testjvm::takeCalls();
  EXPECT_EQ(times(asked, "UMUserAgent(bonus,carnival_win_double_click)"), 1) << asked;
  EXPECT_EQ(times(asked, "showVideo(6)"), 1) << asked;
  answerVideo(1);
  EXPECT_EQ(popup->reward(), 40);
  EXPECT_FALSE(popup->doubleButton()->isVisible());
  EXPECT_FALSE(popup->nextButton()->isTouchEnabled()) << "no collect while the doubling coins fly";
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,carnival_win_double_get)"), 1);
  EXPECT_EQ(played("music/fly_coin.mp3"), 1);
  // This tap comes while the collect is disabled, so the wallet has to stay at 0. The same button
  // pays further down, once the flight is over.
  tap(popup->nextButton());
  EXPECT_EQ(wallet().coin, 0);
  // Ten coins add 2 each to the 20, so with the starting text there are eleven entries, ending at
  // x40. The two seconds also outlast the flight, which the check that the collect can be touched
  // again relies on.
  const std::vector<std::string> counted = textsOver(2.0, [popup] { return rewardText(popup); });
  EXPECT_EQ(counted, (std::vector<std::string>{"x20", "x22", "x24", "x26", "x28", "x30", "x32", "x34", "x36", "x38",
                                               "x40"}));
  EXPECT_TRUE(popup->nextButton()->isTouchEnabled());

  // Created only after the doubling, so that the one write counted is the collect's own.
  StoreWrites writes(save.path());
  tap(popup->nextButton());
  EXPECT_EQ(wallet().coin, 40);
  EXPECT_EQ(writes.take(), 1) << "the coins in one store write";
  // The label starts at 0 and passes through every number up to 40, which makes 41 texts. A coin
  // brings 4, and a gap that small is rolled by ones, so a jump straight to the next landing would
  // give too few entries.
  const std::vector<std::string> landed = textsOver(kFlight + 0.1, [popup] { return coinLabel(popup); });
  EXPECT_EQ(landed.back(), "40");
  EXPECT_EQ(landed.size(), 41u) << "4 a coin, counted by ones";
  EXPECT_EQ(wallet().coin, 40) << "the landing coins pay nothing";
  save.restart();
  EXPECT_EQ(store().getInt("coin", 0), 40);
}

TEST_F(CarnivalWin, WithoutAVideoTheCollectPaysTwentyTwoALanding) {
  // A balance other than 0 lets the test tell the label's starting value from an unset one, and
  // has to be there before the popup reads it.
  wallet().coin = 100;
  CarnivalWinLayer* popup = openWin(5, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(coinLabel(popup), "100");
  tap(popup->nextButton());
  // The whole reward is in the wallet at the tap, while the label below still says 100. The flight
  // is display only, so cutting it short cannot cost coins.
  EXPECT_EQ(wallet().coin, 120);
  EXPECT_EQ(flyingCoins(popup), 10);
  EXPECT_EQ(played("music/fly_coin.mp3"), 1);
  EXPECT_EQ(coinLabel(popup), "100") << "nothing has landed yet";
  // Within this time all ten coins leave the panel, each taking 2 off the text, from x18 down to
  // x0.
  std::vector<std::string> left = textsOver(0.95, [popup] { return rewardText(popup); });
  if (!left.empty() && left.front() == "x20") left.erase(left.begin());  // the first coin may have left already
  EXPECT_EQ(left, (std::vector<std::string>{"x18", "x16", "x14", "x12", "x10", "x8", "x6", "x4", "x2", "x0"}));
  EXPECT_FALSE(popup->rewardPanelNode()->isVisible()) << "the tenth coin takes the panel";
  // The first entry is read after the 0.95 s above and has to equal 100, so the test also requires
  // that no coin has landed by then. From there the label must pass through all 21 values from 100
  // to 120, with none skipped as the landings come in.
  std::vector<int> shown{popup->shownCoins()};
  for (double t = 0; t < kFlight; t += kFrame) {
    play(kFrame);
    if (popup->shownCoins() != shown.back()) shown.push_back(popup->shownCoins());
  }
  std::vector<int> byOnes;
  for (int n = 100; n <= 120; ++n) byOnes.push_back(n);
  EXPECT_EQ(shown, byOnes);
  EXPECT_EQ(wallet().coin, 120);
}

// The double video's answers other than one watched while the popup waits: a failed one leaves the double in place
// to be asked again; a second watched one doubles nothing more; one that comes once the collect has started (during
// the coins' flight, during the closing frames, or once the event map has replaced the popup) pays nothing, gives
// the collect back to no one and breaks nothing.
TEST_F(CarnivalWin, TheDoubleVideosOtherAnswers) {
  // Failed and Twice finish inside their own branches. The other three collect first while the
  // video is still awaited, and differ in how far the closing has gone when the answer comes.
  enum class Answer { Failed, Twice, AfterCollect, DuringClosing, AfterThePopup };
  const struct {
    const char* what;
    Answer answer;
  } cases[] = {
      {"failed, then asked again", Answer::Failed},
      {"watched, then posted again", Answer::Twice},
      {"watched after the collect started", Answer::AfterCollect},
      {"watched during the closing frames", Answer::DuringClosing},
      {"watched once the popup has gone", Answer::AfterThePopup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so each starts by clearing the statics, the wallet, the saved
    // coins and the recorded sounds. Without the SaveData the store would still hold the coins of
    // the case before.
    resetStatics();
    wallet().coin = 0;
    wallet().SaveData();
    engine::AudioEngine::clearCalls();
    setVideoReady(true);
    CarnivalWinLayer* popup = openWin(2, 2);
    ASSERT_NE(popup, nullptr);
    testjvm::takeCalls();
    ASSERT_TRUE(tap(popup->doubleButton()));
    if (c.answer == Answer::Failed) {
      answerVideo(0);
      EXPECT_EQ(popup->reward(), 20);
      EXPECT_TRUE(popup->doubleButton()->isVisible());
      EXPECT_TRUE(popup->doubleButton()->isTouchEnabled());
      EXPECT_TRUE(popup->nextButton()->isTouchEnabled());
      // The calls were last cleared before the first tap on the double, so the two showVideo(6)
      // counted next are one from each tap.
      tap(popup->doubleButton());
      EXPECT_EQ(times(testjvm::takeCalls(), "showVideo(6)"), 2) << "asked again";
      answerVideo(1);
      EXPECT_EQ(popup->reward(), 40);
      // The rest of the loop body expects a video still unanswered and a collect worth 20, so a
      // case that has already doubled must not reach it.
      continue;
    }
    if (c.answer == Answer::Twice) {
      answerVideo(1);
      // Posts a result with no new request behind it. The reward has to stay at 40, not go to 60
      // or 80, and no second flight may start.
      SDKUtil::getInstance()->getVideoResult(1);  // the same answer posted again
      play(kFrame);
      EXPECT_EQ(popup->reward(), 40);
      // Lets the doubling flight end, because the collect takes no taps until then.
      play(2.0);
      EXPECT_EQ(rewardText(popup), "x40");
      EXPECT_EQ(played("music/fly_coin.mp3"), 1) << "one doubling flight";
      tap(popup->nextButton());
      EXPECT_EQ(wallet().coin, 40);
      continue;
    }

    play(3.1);  // the bridge's overlay goes; the video is still awaited
    ASSERT_TRUE(tap(popup->nextButton()));
    // The collect does not wait for the pending video: it pays the undoubled 20, and this is the
    // amount that has to stand through every later answer.
    EXPECT_EQ(wallet().coin, 20);
    if (c.answer == Answer::DuringClosing) {
      ASSERT_TRUE(boardtest::BoardWorld::playUntil([popup] { return rangeStart(popup) == 95; }, 5.0))
          << "the closing frames";
    } else if (c.answer == Answer::AfterThePopup) {
      // After this the level scene has been replaced and the popup pointer may dangle. The checks
      // for this case below therefore read only the Carnival statics, the wallet and the running
      // scene.
      ASSERT_TRUE(boardtest::BoardWorld::playUntil([] { return eventMap() != nullptr; }, 10.0)) << "the event map";
      play(kFrame);
    }
    // The curtain can still be lying over the event map at this moment, so the state before the
    // answer is kept and compared, instead of expecting no curtain at all.
    const int curtainsBefore = curtainUp() ? 1 : 0;
    // The answer comes twice here as well, so that neither the first nor a repeated one pays after
    // the collect.
    answerVideo(1);
    SDKUtil::getInstance()->getVideoResult(1);
    play(kFrame);
    EXPECT_EQ(wallet().coin, 20);
    EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(bonus,carnival_win_double_get)"), 0);
    EXPECT_EQ(played("music/fly_coin.mp3"), 1) << "only the collect's flight";
    if (c.answer == Answer::AfterCollect) {
      EXPECT_EQ(popup->reward(), 20);
      EXPECT_FALSE(popup->nextButton()->isTouchEnabled());
      // Longer than the 2 s in which a doubling flight ends, so a flight started by mistake would
      // have given the collect back by now.
      play(3.0);
      EXPECT_FALSE(popup->nextButton()->isTouchEnabled()) << "no doubling flight gives the collect back";
    } else if (c.answer == Answer::DuringClosing) {
      EXPECT_EQ(popup->reward(), 20);
      EXPECT_FALSE(popup->doubleButton()->isTouchEnabled());
    } else {
      EXPECT_FALSE(Carnival::m_isfree) << "the event map takes it for no free retry";
      EXPECT_EQ(curtainUp() ? 1 : 0, curtainsBefore) << "it starts nothing";
    }
    // The late answer must not hold up the closing either: the event map still has to come. Where
    // it is already there, this returns as soon as the condition is checked.
    ASSERT_TRUE(boardtest::BoardWorld::playUntil([] { return eventMap() != nullptr; }, 10.0));
    play(1.0);
    EXPECT_EQ(wallet().coin, 20);
    save.restart();
    EXPECT_EQ(store().getInt("coin", 0), 20);
  }
}

// On a window narrower than the design the layout and both bars of the top bar shrink by width / 720, the bars
// keeping their margins to the window's edges; at the design width and wider nothing is scaled.
TEST_F(CarnivalWin, TheLayoutAndTheTopBarFitANarrowWindow) {
  for (const float width : {540.0f, 640.0f, 720.0f, 900.0f}) {
    SCOPED_TRACE(width);
    // The frame size is set before the popup is made, because the layout is fitted to the window
    // as it opens.
    engine::Director::instance().getOpenGLView()->setFrameSize(width, 1280);
    CarnivalWinLayer* popup = openWin(1, 1);
    ASSERT_NE(popup, nullptr);
    // A width of 540 gives 0.75 and 640 gives about 0.889, while 720 and 900 both give 1, so the
    // scale never goes above the design size.
    const float k = width < 720 ? width / 720 : 1;
    ASSERT_NE(popup->rootNode, nullptr);
    EXPECT_FLOAT_EQ(popup->rootNode->getScale(), k);
    EXPECT_EQ(popup->rootNode->getPosition(), engine::Vec2(width / 2, 640));

    engine::ui::Button* lives = popup->livesButton();
    ASSERT_NE(lives, nullptr);
    const engine::Size bar = lives->getContentSize();
    EXPECT_FLOAT_EQ(lives->getScale(), k);
    // The distance from the left edge shrinks along with the bar, whereas the distance from the
    // top uses the unscaled height, since only the width is short.
    EXPECT_FLOAT_EQ(lives->getPositionX(), bar.width / 1.5f * k);
    EXPECT_FLOAT_EQ(lives->getPositionY(), 1280 - bar.height * 1.5f);
    engine::ui::Button* coins = popup->coinBar();
    ASSERT_NE(coins, nullptr);
    EXPECT_FLOAT_EQ(coins->getScale(), k);
    const float x = width - 170;
    // At the full size the bar stands 170 from the right edge. For a width of 540, x is 370 and k
    // is 0.75, which gives 370 + 170 * 0.25 = 412.5, so the distance to the edge becomes 127.5, or
    // 170 * 0.75.
    EXPECT_FLOAT_EQ(coins->getPositionX(), x + (width - x) * (1 - k));
    EXPECT_FLOAT_EQ(coins->getPositionY(), lives->getPositionY());
  }
}

TEST_F(CarnivalWin, TheCollectTappedTwicePaysOnceAndTheCloudCopyFollowsTheCoins) {
  // Starting from 7 makes the expected sum 27, which a second payment would turn into 47.
  wallet().coin = 7;
  CarnivalWinLayer* popup = openWin(4, 3);
  ASSERT_NE(popup, nullptr);
  testjvm::takeCalls();
  StoreWrites writes(save.path());
  tap(popup->nextButton());
  tap(popup->nextButton());
  EXPECT_EQ(wallet().coin, 27);
  EXPECT_EQ(writes.take(), 1);
  EXPECT_EQ(played("music/fly_coin.mp3"), 1);
  EXPECT_FALSE(popup->nextButton()->isTouchEnabled());
  EXPECT_FALSE(popup->offersButton()->isTouchEnabled());
  const std::string calls = testjvm::takeCalls();
  // The pattern wants the call at the start of a line and the numbers 20 and 27 first, so a copy
  // taken with the old balance of 7 fails.
  EXPECT_EQ(std::regex_search(calls, std::regex("(^|\n)firebaseSaveDate\\(20,27,")), true) << calls;
  // Searches on from just behind the first call found. This proves "once" only because the line
  // above has already shown that there is a first one: with none, npos + 1 wraps to 0 and the
  // search would find nothing again.
  EXPECT_EQ(calls.find("firebaseSaveDate(", calls.find("firebaseSaveDate(") + 1), std::string::npos) << "once";
}

TEST_F(CarnivalWin, AKillDuringTheFlightKeepsTheCoinsExactlyOnce) {
  CarnivalWinLayer* popup = openWin(6, 2);
  ASSERT_NE(popup, nullptr);
  tap(popup->nextButton());
  // Half a second is before the first landing, so a reward that was credited coin by coin would be
  // lost by the kill.
  play(0.5);
  kill();
  EXPECT_EQ(wallet().coin, 20);
  EXPECT_EQ(store().getInt("coin", 0), 20);
  // Runs past the time at which the last coin would have landed, so a credit repeated after the
  // kill would show up.
  play(3.0);
  EXPECT_EQ(wallet().coin, 20);
}

TEST_F(CarnivalWin, TheClosingStarsThenTheClosingFramesThenTheCurtainIntoTheEventMap) {
  struct Case {
    int stars;
    double wait;  // from the tenth coin's landing to the closing frames
  };
  // No stars means no closing star animation, so the closing frames follow the last landing at
  // once. One star waits 0.6 s, two and three wait 1 s.
  for (const Case& c : {Case{0, 0.0}, Case{1, 0.6}, Case{2, 1.0}, Case{3, 1.0}}) {
    CarnivalWinLayer* popup = openWin(7, c.stars);
    ASSERT_NE(popup, nullptr) << c.stars;
    // Keeps the popup alive for the reads below, even if the scene lets go of it during the
    // closing.
    engine::RefPtr<CarnivalWinLayer> held(popup);
    tap(popup->nextButton());
    // Stops 0.1 s short of the tenth landing. The next step goes to 0.05 s past it, so the two
    // checks enclose the moment at which the closing begins.
    play(kFlight - 0.1);
    EXPECT_EQ(rangeStart(popup), 0) << c.stars;
    play(0.15);
    if (c.stars > 0) {
      ASSERT_NE(popup->starArmature(), nullptr) << c.stars;
      EXPECT_EQ(popup->starArmature()->getAnimation()->getCurrentMovementID(),
                std::to_string(c.stars) + "xingxign_2");
      // With one star this is 0.05 + 0.5 = 0.55 s after the landing, just under the 0.6 s wait.
      // The further 0.1 s below takes it to 0.65 s, just over.
      play(c.wait - 0.1);
      EXPECT_EQ(rangeStart(popup), 0) << c.stars << ": the stars still close";
      play(0.1);
    }
    EXPECT_EQ(rangeStart(popup), 95) << c.stars;
    if (c.stars > 0) {
      EXPECT_EQ(popup->starArmature(), nullptr) << c.stars << ": the star armature has gone";
    }
    EXPECT_FALSE(curtainUp()) << c.stars;
    // The range of 30 frames at 60 a second lasts half a second, and the rest is a margin for
    // frame rounding. The curtain must be up at this point while the event map is not there yet,
    // so the change of scene stays covered.
    play(30.0 / 60 + 0.05);  // frames 95..125
    EXPECT_TRUE(curtainUp()) << c.stars;
    EXPECT_EQ(eventMap(), nullptr) << c.stars;
    play(1.2);
    EXPECT_NE(eventMap(), nullptr) << c.stars << ": the event map replaced the level scene";
  }
}

TEST_F(CarnivalWin, TheOffersButtonFromMaxLevelTen) {
  struct Case {
    int maxLevel;
    bool superBought, easterBought;
    const char* opened;  // "" when hidden
    bool onPopup;        // the shop opens over the popup; the offers over the level scene
  };
  // Level 9 lies just under the threshold and 10 on it. The button then goes to the first offer
  // not yet bought: super_sale, after it special_sale, and the shop when both are bought.
  const Case cases[] = {{9, false, false, "", false},
                        {10, false, false, "super_sale", false},
                        {40, true, false, "special_sale", false},
                        {40, true, true, "shop", true}};
  for (const Case& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    store().setBool("super_offer", c.superBought);
    store().setBool("easter_offer", c.easterBought);
    CarnivalWinLayer* popup = openWin(1, 1);
    ASSERT_NE(popup, nullptr) << c.maxLevel;
    ASSERT_NE(popup->offersButton(), nullptr);
    EXPECT_EQ(popup->offersButton()->isVisible(), *c.opened != '\0') << c.maxLevel;
    if (*c.opened == '\0') continue;
    // Forgets the popup opened in the case before, so that a tap that opens nothing cannot pass on
    // an old name.
    levelpopups::forget();
    tap(popup->offersButton());
    EXPECT_EQ(levelpopups::lastOpened(), c.opened) << c.maxLevel;
    // The parent and the tag change together: the shop is looked up on the popup under 10001, an
    // offer on the level scene under 10005.
    engine::Node* parent = c.onPopup ? static_cast<engine::Node*>(popup) : GameScene::vorpleScene;
    const engine::Node* opened = parent->getChildByTag(c.onPopup ? 10001 : 10005);
    ASSERT_NE(opened, nullptr) << c.opened;
    EXPECT_EQ(opened->getLocalZOrder(), 500) << c.opened;
    EXPECT_EQ(wallet().coin, 0) << "the offers button does not collect";
  }
}

TEST_F(CarnivalWin, TheCoinBarOpensTheShopOverThePopup) {
  CarnivalWinLayer* popup = openWin(1, 1);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->coinBar(), nullptr);
  levelpopups::forget();
  tap(popup->coinBar());
  EXPECT_EQ(levelpopups::lastOpened(), "shop");
  const engine::Node* shop = popup->getChildByTag(10001);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getLocalZOrder(), 500);
}

TEST_F(CarnivalWin, TheCoinLabelRollsAFrameAStepAndByOnesWithinTen) {
  CarnivalWinLayer* popup = openWin(1, 1);
  ASSERT_NE(popup, nullptr);
  wallet().coin = 1000;  // as coins paid elsewhere arrive
  std::vector<int> steps;
  int frames = 0;
  // The limit of 480 frames ends the loop if the label stops moving, and the ASSERT below then
  // reports it. By the roll steps in win_rules_test.cpp the way is 18 steps of 50 to 900, 18 steps
  // of 5 to 990 and 10 steps of 1, so 46 frames.
  while (popup->shownCoins() < 1000 && frames < 480) {
    const int before = popup->shownCoins();
    play(kFrame);
    ++frames;
    steps.push_back(popup->shownCoins() - before);
  }
  ASSERT_EQ(popup->shownCoins(), 1000);
  EXPECT_EQ(coinLabel(popup), "1000");
  EXPECT_EQ(steps.front(), 50) << "a gap of 1000";
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_GT(steps[i], 0) << "a step every frame, frame " << i;
  ASSERT_GE(steps.size(), 10u);
  EXPECT_EQ(std::vector<int>(steps.end() - 10, steps.end()), std::vector<int>(10, 1)) << "the last ten by ones";
  EXPECT_NE(steps[steps.size() - 11], 1) << "by 5 until within 10";
  play(1.0);
  EXPECT_EQ(popup->shownCoins(), 1000) << "never past the wallet";
}

TEST_F(CarnivalWin, TheLivesButtonShowsTheLivesAndTakesNoTaps) {
  struct Case {
    const char* what;
    int lives;
    int unlimitedSeconds;  // 0: none
    const char* heart;
    bool countShown;
    const char* time;  // a pattern of the time text after 2 s
  };
  const Case cases[] = {
      {"five lives", 5, 0, "level/aixin.png", true, "Full"},
      {"three lives", 3, 0, "level/aixin.png", true, "19:5[0-9]"},
      {"unlimited for two hours", 3, 7200, "level/aixin2.png", false, "01:59:5[0-9]"},
  };
  for (const Case& c : cases) {
    // The instance outlives a case, so it is dropped before the lives are stored. The one built
    // afterwards then starts from this case's number, and the unlimited period set on it does not
    // leak into the next case.
    LifeSystem::purgeInstance();
    store().setInt("life", c.lives);
    if (c.unlimitedSeconds > 0) LifeSystem::getInstance()->setTwoHour(c.unlimitedSeconds);
    CarnivalWinLayer* popup = openWin(1, 1);
    ASSERT_NE(popup, nullptr) << c.what;
    play(2.0);
    ASSERT_NE(popup->heart(), nullptr) << c.what;
    EXPECT_EQ(popup->heart()->pictureName(), c.heart) << c.what;
    ASSERT_NE(popup->livesCount(), nullptr) << c.what;
    EXPECT_EQ(popup->livesCount()->isVisible(), c.countShown) << c.what;
    if (c.countShown) {
      EXPECT_EQ(popup->livesCount()->getString(), std::to_string(c.lives)) << c.what;
    }
    ASSERT_NE(popup->livesTime(), nullptr) << c.what;
    // The patterns leave the last digit open, so a second more or less in the 2 s played does not
    // matter: a wait of 20 minutes reads about 19:58, and 7200 s about 01:59:58.
    const std::string first = popup->livesTime()->getString();
    EXPECT_TRUE(std::regex_match(first, std::regex(c.time))) << c.what << ": " << first;
    // Five lives without an unlimited period show a steady "Full", so only the other cases have a
    // text that must change.
    if (c.lives < 5 || c.unlimitedSeconds > 0) {
      play(1.0);
      EXPECT_NE(popup->livesTime()->getString(), first) << c.what << ": updated every second";
    }
    EXPECT_FALSE(popup->livesButton()->isTouchEnabled()) << c.what;
  }
}

}  // namespace
}  // namespace carnivaltest
