// The pre-level popup on the running world: the level's number, hard look and target icons (rank mode and bad
// records too), the win-streak badge, play and close on the map and over a level scene (lives left, none, an
// unlimited period; the way back to the loss popup), and the free-boosters video with its tip and its answers
// (watched, failed, twice, late).
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/SDKUtil.h"
#include "board/TargetUtils.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "prelevel_world.h"

namespace {

class PreLevelPopup : public PreLevelWorld {
 protected:
  // Writes "target.xml" into the save folder, searched first: every level a one-target level, but for the
  // conditions of `special` (level -> condition text, conditionnumber -> its count) and the hard levels.
  void writeTable(const std::vector<std::pair<int, std::pair<std::string, int>>>& special,
                  const std::vector<int>& hard) {
    std::ofstream out(save.path() + "target.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    // Levels not named in `special` get the condition 11:10, code 11 with count 10, which is what
    // the test below expects for level 1750: box1.png and the number 10.
    for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
      std::string condition = "11:10";
      int number = 1;
      for (const auto& [level, entry] : special) {
        if (level == n) {
          condition = entry.first;
          number = entry.second;
        }
      }
      bool isHard = false;
      for (int h : hard) isHard = isHard || h == n;
      out << "<key>" << n << "</key><dict><key>mode</key><string>1</string><key>move</key><string>20</string>"
          << "<key>conditionnumber</key><string>" << number << "</string><key>condition</key><string>" << condition
          << "</string><key>show</key><string>10:10:10:10:10:0:0:0:0:0</string><key>star</key><string>1:2:3</string>"
          << "<key>hard</key><string>" << (isHard ? 1 : 0) << "</string></dict>\n";
    }
    out << "</dict></plist>\n";
    // The table is shared between lookups, so it is dropped here to make the next one read the new
    // file.
    TargetUtils::destroy();
  }

  // The target icons on the panel (z 52), in child order.
  static std::vector<engine::Sprite*> icons(const PlayLayer& popup) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : popup.panel->getChildren()) {
      // The z order is the only mark of an icon here and the cast is unchecked, so anything else
      // placed on the panel at 52 must be a Sprite too.
      if (child->getLocalZOrder() == 52) found.push_back(static_cast<engine::Sprite*>(child));
    }
    return found;
  }
  static std::string text(const PlayLayer& popup) {
    return popup.panel->getChildByName<engine::ui::Text>("Text_2_0")->getString();
  }
};

TEST_F(PreLevelPopup, ShowsTheNumberTheHardLookAndUpToFourTargetsFromTheRecordsList) {
  // A condition is a list of code:count pairs. Level 2 shows 41:3 as obstacle_10.png with a 3;
  // level 3 names five pairs and only the first four appear; level 6 claims nine targets but lists
  // one, so the list decides and not the number.
  writeTable({{2, {"41:3,45:2,61:1,65:4", 4}},
              {3, {"11:1,12:2,13:3,14:4,15:5", 5}},
              {4, {"75:6,12:7", 2}},
              {5, {"", 0}},
              {6, {"12:3", 9}}},
             {2, 1750});
  struct Case {
    int level;
    // These two matter only beyond level 1750; the other rows carry 1 and -1. Level 1751 with map
    // 2 takes the number 7 from rank_level and its targets from level 2's record. That record is
    // marked hard, yet the rank game must not show the hard look.
    int rankLevel, rankMap;
    const char* number;
    bool hard;
    std::vector<std::string> pictures;
    // Four targets stand 120 apart from -180 to 180, and a single one stands at 0. In the row for
    // level 4 the second of two stays at 80 although the first has no picture, so places are given
    // out before missing pictures are dropped.
    std::vector<float> xs;  // from the panel's centre
    std::vector<std::string> counts;
  };
  const Case cases[] = {
      {2,
       1,
       -1,
       "2",
       true,
       {"box/obstacle_10.png", "box/obstacle_51.png", "box/kala.png", "box/milk.png"},
       {-180, -60, 60, 180},
       {"3", "2", "1", "4"}},
      {3,
       1,
       -1,
       "3",
       false,
       {"box/box1.png", "box/box2.png", "box/box3.png", "box/box4.png"},
       {-180, -60, 60, 180},
       {"1", "2", "3", "4"}},
      // A code without a picture leaves its icon out; the other keeps its place.
      {4, 1, -1, "4", false, {"box/box2.png"}, {80}, {"7"}},
      {5, 1, -1, "5", false, {}, {}, {}},
      // A record that names more targets than its list holds shows its list.
      {6, 1, -1, "6", false, {"box/box2.png"}, {0}, {"3"}},
      {1750, 1, -1, "1750", true, {"box/box1.png"}, {0}, {"10"}},
      // Beyond 1750: the rank game's number, the record of the rank map (the nearest one when outside), never hard.
      {1751,
       7,
       2,
       "7",
       false,
       {"box/obstacle_10.png", "box/obstacle_51.png", "box/kala.png", "box/milk.png"},
       {-180, -60, 60, 180},
       {"3", "2", "1", "4"}},
      {1751, 3, -1, "3", false, {"box/box1.png"}, {0}, {"10"}},
      {1751, 3, 5000, "3", false, {"box/box1.png"}, {0}, {"10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    store().setInt("rank_level", c.rankLevel);
    store().setInt("rank_map", c.rankMap);
    LevelScene::curLevel = c.level;
    PlayLayer* popup = open(running());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup), c.number);
    EXPECT_EQ(popup->hardLevel, c.hard);
    EXPECT_EQ(popup->panel->pictureName(), c.hard ? "play/hardlevel.png" : "play/play_bg.png");
    EXPECT_EQ(popup->panel->getChildByName("hard")->isVisible(), c.hard);
    play(0.8);
    const std::vector<engine::Sprite*> shown = icons(*popup);
    ASSERT_EQ(shown.size(), c.pictures.size());
    const float centre = popup->panel->getContentSize().width / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i]->pictureName(), c.pictures[i]) << i;
      EXPECT_FLOAT_EQ(shown[i]->getPositionX() - centre, c.xs[i]) << i;
      EXPECT_FLOAT_EQ(shown[i]->getPositionY(), 445) << i;
      const engine::Size size = shown[i]->getContentSize();
      // k fits the longer side to 78, and the icon rests at 1.2 times that: a 100 by 50 picture
      // has k 0.78 and scale 0.936, so its longer side shows as 93.6.
      const float k = 78 / std::max(size.width, size.height);
      EXPECT_FLOAT_EQ(shown[i]->getScale(), 1.2f * k) << i;
      ASSERT_EQ(shown[i]->getChildren().size(), 1u);
      auto* count = dynamic_cast<engine::Label*>(shown[i]->getChildren().front());
      ASSERT_NE(count, nullptr);
      EXPECT_EQ(count->getString(), c.counts[i]) << i;
      // The label is a child of the icon and inherits its scale, so the product is what the player
      // sees. It must be 1.44 for any picture: on an icon at 0.936 the label's own scale is about
      // 1.54.
      EXPECT_FLOAT_EQ(count->getScale() * shown[i]->getScale(), 1.2f * 1.2f) << i;
    }
    popup->removeFromParent();
  }
}

TEST_F(PreLevelPopup, WithoutALevelTableItOpensWithNoTargets) {
  writeTable({}, {});
  // Replaces the complete table with one that breaks off after its first key. The shared table is
  // then dropped once more, so that the popup has to cope with the broken file rather than with a
  // table already in memory.
  save.write("target.xml", "<plist><dict><key>1</key>");
  TargetUtils::destroy();
  LevelScene::curLevel = 3;
  PlayLayer* popup = open(running());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(icons(*popup).empty());
  EXPECT_FALSE(popup->hardLevel);
}

TEST_F(PreLevelPopup, TheWinStreakBadgeSitsOnThePlayButtonByTheStreak) {
  struct Case {
    int streak, sceneType;
    const char* animation;  // "" for no badge
  };
  // The streak picks the animation in reverse, 1 for animation3 down to 3 for animation1, and 5
  // stays at animation1. The last row repeats streak 2 with scene type 1, so only the scene type
  // removes the badge there.
  const Case cases[] = {{0, 0, ""},           {1, 0, "animation3"}, {2, 0, "animation2"},
                        {3, 0, "animation1"}, {5, 0, "animation1"}, {2, 1, ""}};
  store().setInt("maxlevel", 5);
  for (const Case& c : cases) {
    store().setInt("liansheng_level", c.streak);
    GameScene::g_sceneType = c.sceneType;
    PlayLayer* popup = open(running());
    ASSERT_NE(popup, nullptr);
    engine::SkeletonAnimation* badge = nullptr;
    for (engine::Node* child : popup->playButton->getChildren()) {
      if (auto* found = dynamic_cast<engine::SkeletonAnimation*>(child)) badge = found;
    }
    if (c.animation[0] == '\0') {
      EXPECT_EQ(badge, nullptr) << c.streak;
    } else {
      ASSERT_NE(badge, nullptr) << c.streak;
      EXPECT_EQ(badge->currentAnimation(0), c.animation);
      EXPECT_FLOAT_EQ(badge->getScale(), 0.8f);
      EXPECT_FLOAT_EQ(badge->getRotation(), 15);
      EXPECT_EQ(badge->getPosition(), engine::Vec2(popup->playButton->getContentSize().width - 20,
                                                   popup->playButton->getContentSize().height - 10));
    }
    popup->removeFromParent();
  }
  // The last row left the scene type at 1, which hides the badge by itself. Without this reset the
  // check below would pass even if a badge could be made without its skeleton.
  GameScene::g_sceneType = 0;
  // Without the skeleton in the cache there is no badge and nothing else changes.
  SpinAnimation::destroy();
  store().setInt("liansheng_level", 2);
  PlayLayer* popup = open(running());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->playButton->getChildren().empty());
}

TEST_F(PreLevelPopup, PlayStartsTheLevelThroughTheCurtainWhenALifeOrUnlimitedLivesAllowIt) {
  struct Case {
    const char* what;
    int life;
    bool unlimited;
    bool starts;
  };
  const Case cases[] = {
      {"lives left", 3, false, true}, {"no life", 0, false, false}, {"no life, unlimited lives", 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().setInt("life", c.life);
    // The life system keeps its state in an instance, so it is purged to make the next use start
    // from the count just stored. The unlimited period is then set on the new instance.
    LifeSystem::purgeInstance();
    if (c.unlimited) LifeSystem::getInstance()->setTwoHour(3600);
    PlayLayer* popup = openOnMap(3, 5);
    ASSERT_NE(popup, nullptr);
    LevelScene::propshow = true;
    // A refused start takes the popup off its parent; this reference keeps the object alive so
    // that getParent can still be asked.
    engine::RefPtr<PlayLayer> held(popup);
    tap(popup->playButton);
    EXPECT_FALSE(popup->playButton->isTouchEnabled());
    EXPECT_FALSE(popup->closeButton->isTouchEnabled());
    play(1.2);
    EXPECT_EQ(levelRuns(), c.starts);
    if (!c.starts) {
      // Closed on the map instead, and the map may offer its automatic popups again.
      EXPECT_EQ(popup->getParent(), nullptr);
      EXPECT_FALSE(LevelScene::propshow);
      EXPECT_FALSE(LevelScene::rewarding);
    }
    LifeSystem::purgeInstance();
    store().setBool("istimeone", true);
  }
}

TEST_F(PreLevelPopup, CloseOnTheMapHoldsRewardingUntilItsLastFrameAndIsIgnoredWhileRewarding) {
  PlayLayer* popup = openOnMap(3, 5);
  ASSERT_NE(popup, nullptr);
  engine::RefPtr<PlayLayer> held(popup);
  // Raised by hand, as if a reward were running on the map. The ignored tap must leave the button
  // enabled, otherwise the popup could not be closed once the flag falls.
  LevelScene::rewarding = true;
  tap(popup->closeButton);
  EXPECT_EQ(popup->getParent(), LevelScene::myLevelScene);
  EXPECT_TRUE(popup->closeButton->isTouchEnabled());
  LevelScene::rewarding = false;
  tap(popup->closeButton);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_FALSE(popup->playButton->isTouchEnabled());
  // 0.25 s is short of the closing's third of a second, so the popup is still there; the further
  // 0.2 s make 0.45 and carry it past the end.
  play(0.25);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_NE(popup->getParent(), nullptr);
  play(0.2);  // frames 70 to 90: a third of a second
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kPreLevel), nullptr);
  EXPECT_EQ(curtains(), 0);
}

TEST_F(PreLevelPopup, OverALevelCloseAndPlayWithoutALifeGoBackToTheLossPopupOrElseToTheMap) {
  struct Case {
    const char* what;
    // This flag decides where the popup leads: back to the level with a callback, to the map
    // without one. The rows that use play have no life, since with one left play would start the
    // level instead.
    bool withBack;
    bool byPlay;
    int life;
  };
  const Case cases[] = {{"close, a loss popup beneath", true, false, 3},
                        {"play without a life, a loss popup", true, true, 0},
                        {"close, a won level beneath", false, false, 3},
                        {"close without a life, a won level", false, false, 0},
                        {"play without a life, a won level", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().setInt("life", c.life);
    LifeSystem::purgeInstance();
    LevelScene::curLevel = 1;
    GameScene* level = showLevel();
    ASSERT_NE(level, nullptr);
    PlayLayer* popup = open(level);
    ASSERT_NE(popup, nullptr);
    play(1.0);
    int backs = 0;
    // The callback counts through a reference to a local of this loop turn, so it has to run
    // before the turn ends.
    if (c.withBack) popup->returnOnClose([&backs] { ++backs; });
    tap(c.byPlay ? popup->playButton : popup->closeButton);
    play(0.5);
    if (c.withBack) {
      EXPECT_EQ(backs, 1);
      EXPECT_EQ(level->getChildByTag(PopupTag::kPreLevel), nullptr);
      EXPECT_EQ(curtains(), 0);
      EXPECT_FALSE(LevelScene::rewarding);
      // Another second shows that no scene change was merely late: the same level is still
      // running.
      play(1.0);
      EXPECT_EQ(GameScene::vorpleScene, level);
    } else {
      EXPECT_EQ(curtains(), 1);
      play(0.7);
      EXPECT_NE(LevelScene::myLevelScene, nullptr);
      EXPECT_EQ(GameScene::vorpleScene, nullptr);
    }
  }
}

class FreeBoostersVideo : public PreLevelPopup {
 protected:
  // Every booster unlocked already: no opening unlocks one (which would hide the video).
  void SetUp() override {
    PreLevelPopup::SetUp();
    ownBoosters(0, 0, 0);
  }
  PlayLayer* openWithVideo(int maxLevel = 12) {
    PlayLayer* popup = openOnMap(3, maxLevel);
    if (popup != nullptr) held = engine::RefPtr<PlayLayer>(popup);
    return popup;
  }
  // Delivers the reply to a video request: 1 for a watched video, 0 for a failed one. The short
  // run afterwards gives the popup time to act on it before the test looks.
  static void answer(int result) {
    SDKUtil::getInstance()->getVideoResult(result);
    play(1.0 / 48);
  }
  // Keeps the last opened popup alive after it has left the scene, so a late answer must be turned
  // down by the popup's state and not by its absence. Opening another one replaces the reference.
  engine::RefPtr<PlayLayer> held;
};

TEST_F(FreeBoostersVideo, IsOfferedFromLevel12WithALifeAndMovesThePlayButtonAside) {
  struct Case {
    int maxLevel, life;
    bool offered;
  };
  const Case cases[] = {{11, 5, false}, {12, 5, true}, {12, 0, false}, {40, 5, true}};
  for (const Case& c : cases) {
    store().setInt("life", c.life);
    // Marks the one-time tip as shown; otherwise the row for maxlevel 40, above the tip's 28,
    // would run it over the buttons checked here.
    store().setBool("first-grade-video", false);
    LifeSystem::purgeInstance();
    PlayLayer* popup = openWithVideo(c.maxLevel);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->videoButton->isVisible(), c.offered) << c.maxLevel << " " << c.life;
    EXPECT_EQ(popup->videoButton->isTouchEnabled(), c.offered) << c.maxLevel << " " << c.life;
    EXPECT_FLOAT_EQ(popup->playButton->getPositionX(), c.offered ? 206 : popup->panel->getContentSize().width / 2);
    EXPECT_EQ(popup->playButton->normalPicture(), c.offered ? "play/btn_play2.png" : "play/btn_play.png");
  }
}

TEST_F(FreeBoostersVideo, AWatchedVideoStartsTheLevelWithFreeBoostersAndKeepsTheChosenOnes) {
  ownBoosters(2, 0, 0);
  PlayLayer* popup = openWithVideo();
  ASSERT_NE(popup, nullptr);
  tap(popup->toolButton[0]);
  ASSERT_TRUE(LevelScene::g_bringBoots[0]);
  tap(popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance()->videoType, videoFreeBoosters);
  answer(1);
  EXPECT_EQ(LevelScene::freeBoots, 1);
  // The reward must not overwrite a choice made beforehand: freeBoots is set beside g_bringBoots,
  // not in place of it.
  EXPECT_TRUE(LevelScene::g_bringBoots[0]);
  EXPECT_FALSE(popup->videoButton->isVisible());
  EXPECT_FALSE(popup->playButton->isTouchEnabled());
  EXPECT_FLOAT_EQ(popup->playButton->getPositionX(), popup->panel->getContentSize().width / 2);
  EXPECT_EQ(curtains(), 1);
  // A second answer starts nothing more.
  answer(1);
  EXPECT_EQ(curtains(), 1);
  play(1.2);
  EXPECT_TRUE(levelRuns());
}

TEST_F(FreeBoostersVideo, AFailedVideoChangesNothingAndTheButtonAsksAgain) {
  PlayLayer* popup = openWithVideo();
  ASSERT_NE(popup, nullptr);
  tap(popup->videoButton);
  // The request number is the witness for the taps: it must stay the same while a request waits
  // and be exactly one higher after the failure, so the ignored tap has left no request behind.
  const unsigned first = SDKUtil::getInstance()->latestRequest();
  // While the request waits, another tap asks nothing.
  tap(popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance()->latestRequest(), first);
  answer(0);
  EXPECT_EQ(LevelScene::freeBoots, 0);
  EXPECT_EQ(curtains(), 0);
  EXPECT_TRUE(popup->videoButton->isTouchEnabled());
  tap(popup->videoButton);
  EXPECT_EQ(SDKUtil::getInstance()->latestRequest(), first + 1);
  answer(1);
  EXPECT_EQ(LevelScene::freeBoots, 1);
}

TEST_F(FreeBoostersVideo, AnAnswerAfterThePopupClosedOrStartedTheLevelGrantsNothing) {
  struct Case {
    const char* what;
    bool byPlay;
  };
  for (const Case& c : {Case{"closed", false}, Case{"played", true}}) {
    SCOPED_TRACE(c.what);
    PlayLayer* popup = openWithVideo();
    ASSERT_NE(popup, nullptr);
    tap(popup->videoButton);
    // The overlay of the request swallows taps; the bridge gives up on it after 3 s.
    play(3.1);
    tap(c.byPlay ? popup->playButton : popup->closeButton);
    answer(1);
    // Checked right after the answer and again once 1.2 s have run, so that neither the answer
    // itself nor the level started by play brings a late grant.
    EXPECT_EQ(LevelScene::freeBoots, 0);
    play(1.2);
    EXPECT_EQ(levelRuns(), c.byPlay);
    EXPECT_EQ(LevelScene::freeBoots, 0);
  }
}

TEST_F(FreeBoostersVideo, ItsTipShowsOnceFromLevel28AndHoldsRewardingUntilItEnds) {
  // True means the tip is still to be shown. It is expected false while the tip is still running,
  // so the key is used up at the start and not at the end.
  store().setBool("first-grade-video", true);
  PlayLayer* popup = openWithVideo(28);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_FALSE(store().getBool("first-grade-video", true));
  // The tip began 0.3 s after the opening and ends 3.3 s later.
  EXPECT_NE(popup->getChildByName("grade_clip"), nullptr);
  EXPECT_NE(popup->getChildByName("grade_cicle"), nullptr);
  tap(popup->closeButton);  // ignored while the tip runs
  EXPECT_EQ(popup->getParent(), LevelScene::myLevelScene);
  // The tip ends 3.6 s after the opening, so these 2.6 s suffice only because openOnMap has
  // already played about a second.
  play(2.6);
  EXPECT_EQ(popup->getChildByName("grade_clip"), nullptr);
  EXPECT_EQ(popup->getChildByName("grade_cicle"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_GT(popup->videoButton->getNumberOfRunningActions(), 0u);
  popup->removeFromParent();
  // Once ever.
  PlayLayer* again = open(LevelScene::myLevelScene);
  ASSERT_NE(again, nullptr);
  // 0.35 s is just past the 0.3 s at which a tip would begin, so its absence does not come from
  // looking too early.
  play(0.35);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(again->getChildByName("grade_clip"), nullptr);
}

}  // namespace
