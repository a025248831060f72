// The map's timers, automatic popups and back key on real maps and the virtual clock: the lives bar (the time to
// the next life, "Full" and its lock, unlimited lives, a fresh store), the coin counter's climb and fall on its
// timer, the automatic popup of a visit (the VIP reward waiting for the network date, the even visit's choice,
// the lives pack, what keeps it away, at most one a visit), and the back key (the popups in their order, real
// ones of the popup base among them, the coin shop's re-arming, the raised coin bar, rewarding set, the title, also
// over the first-show overlays, which have no tag).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MapWorld.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/VipLayer.h"
#include "scenes/PopupTags.h"
#include "scenes/StartScene.h"

namespace {

class MapTimers : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    // No daily reward at set-up unless a test asks for it.
    TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
  }

  // A map at `level` on a visit of parity `even` (the visit counter as the set-up leaves it).
  // The map at `level` on an even or odd visit, without the video-for-coins button it builds when a video is
  // ready: the cases that want one add it.
  static LevelScene* mapAt(int level, bool even) {
    store().setInt("maxlevel", level);
    LevelScene::managelayer = even ? 1 : 0;
    LevelScene* map = openMap();
    if (map != nullptr && map->getChildByName("video_free") != nullptr) map->removeChildByName("video_free");
    return map;
  }

  // A plain node with `tag` on `map`, standing for an open popup.
  static engine::Node* plainPopup(LevelScene* map, int tag) {
    engine::Node* node = engine::Node::create();
    map->addChild(node, PopupZ::kPopup, tag);
    return node;
  }

  static void backKey() { engine::Director::instance().eventDispatcher().dispatchBackKey(); }

  // The popups open on `map` (its children at the popups' z-order).
  static int popupsOn(const LevelScene* map) {
    int count = 0;
    for (const engine::Node* child : map->getChildren()) count += child->getLocalZOrder() == PopupZ::kPopup ? 1 : 0;
    return count;
  }
};

TEST_F(MapTimers, TheLivesBarShowsTheNextLifeThenFullWithItsLockAndUnlimitedLives) {
  store().setInt("life", 3);
  LevelScene* map = mapAt(3, false);
  ASSERT_NE(map, nullptr);
  LifeSystem* life = LifeSystem::getInstance();
  ASSERT_NE(life, nullptr);
  life->timeNow = 1199;
  map->updata(0);
  EXPECT_EQ(map->livesTimeLabel->getString(), "00:01");
  EXPECT_EQ(map->livesLabel->getString(), "3");
  EXPECT_TRUE(map->livesLabel->isVisible());
  EXPECT_EQ(map->heartSprite->pictureName(), "level/aixin.png");
  EXPECT_TRUE(map->livesBar->isTouchEnabled());
  tap(map->livesBar);
  EXPECT_EQ(opened(), "lives");

  // The next life comes on the lives system's tick; the bar follows on its own.
  play(2.0);
  EXPECT_EQ(map->livesLabel->getString(), "4");

  store().setInt("life", 5);
  map->updata(0);
  EXPECT_EQ(map->livesLabel->getString(), "5");
  EXPECT_EQ(map->livesTimeLabel->getString(), "Full");
  EXPECT_FALSE(map->livesBar->isTouchEnabled());
  auto* plus = dynamic_cast<engine::Sprite*>(map->livesBar->getChildByName("add"));
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->pictureName(), "level/add_hui.png");
  levelpopups::forget();
  tap(map->livesBar);
  EXPECT_EQ(opened(), "");

  life->setTwoHour(7200);
  life->timeNow = 10;
  map->updata(0);
  EXPECT_EQ(map->heartSprite->pictureName(), "level/aixin2.png");
  EXPECT_FALSE(map->livesLabel->isVisible());
  EXPECT_EQ(map->livesTimeLabel->getString(), "01:59:50");
  life->timeNow = 7300;  // a period past its end shows no negative time
  map->updata(0);
  EXPECT_EQ(map->livesTimeLabel->getString(), "00:00");
}

TEST_F(MapTimers, AFreshStoreShowsTheStartingLivesFullAndLocked) {
  LevelScene* map = mapAt(3, false);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->livesLabel->getString(), "5");
  EXPECT_EQ(map->livesTimeLabel->getString(), "Full");
  EXPECT_FALSE(map->livesBar->isTouchEnabled());
}

TEST_F(MapTimers, WithoutTheHeartPictureTheCountIsLeftOutAndTheTimerRuns) {
  // The sample assets alone lack the heart picture.
  const char* assets = std::getenv("TOLVANE_ASSETS");
  engine::FileUtils::instance().setSearchPaths({save.path(), assets != nullptr ? assets : ""});
  store().setInt("life", 2);
  LevelScene* map = mapAt(3, false);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->heartSprite, nullptr);
  EXPECT_EQ(map->livesLabel, nullptr);
  LifeSystem::getInstance()->timeNow = 600;
  map->updata(0);
  EXPECT_EQ(map->livesTimeLabel->getString(), "10:00");
  play(1.5);
  EXPECT_TRUE(map->livesBar->isTouchEnabled());
}

TEST_F(MapTimers, TheCoinLabelClimbsTo12345AndFallsBackOnItsTimer) {
  store().setInt("coin", 0);
  LevelScene* map = mapAt(3, false);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->coinLabel->getString(), "0");
  PropSystem::getInstance()->coin = 12345;
  play(0.07);  // one tick of 0.05 s
  EXPECT_EQ(map->coinLabel->getString(), "5000");
  play(5);
  EXPECT_EQ(map->coinLabel->getString(), "12345");
  EXPECT_EQ(map->shownCoins, 12345);

  // Falls go down by 5 a tick: 100 coins a second.
  PropSystem::getInstance()->coin = 12245;
  map->updataCoin(0.05f);
  EXPECT_EQ(map->coinLabel->getString(), "12340");
  play(0.9);
  EXPECT_GT(map->shownCoins, 12245);
  play(0.3);
  EXPECT_EQ(map->coinLabel->getString(), "12245");
  PropSystem::getInstance()->coin = 12243;  // a fall of less than 5 goes below and climbs back by ones
  map->updataCoin(0.05f);
  EXPECT_EQ(map->coinLabel->getString(), "12240");
  play(1);
  EXPECT_EQ(map->coinLabel->getString(), "12243");
}

TEST_F(MapTimers, AnOddVisitOpensTheVipRewardOnceTheNetworkDateHasComeAndNothingMore) {
  LevelScene* map = mapAt(20, false);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(LevelScene::managelayer, 1);
  play(0.5);
  EXPECT_EQ(levelpopups::wanted(), "");
  EXPECT_FALSE(LevelScene::propshow);

  SDKUtil::getInstance()->networkDate = TimeRecorder::today();
  play(0.1);
  EXPECT_EQ(levelpopups::wanted(), "vip:10005");
  EXPECT_TRUE(LevelScene::propshow);
  play(2);
  // The VIP reward itself, due, and nothing more opened during the visit.
  EXPECT_EQ(popupsOn(map), 1);
  engine::Node* vip = map->getChildByTag(PopupTag::kOffer);
  ASSERT_NE(vip, nullptr);
  ASSERT_EQ(vip->typeName(), "VipLayer");
  EXPECT_FALSE(static_cast<VipLayer*>(vip)->collected);

  // Taken today: the next odd visit opens nothing.
  store().setInt("Vip_Reward_Last_Date", TimeRecorder::today());
  levelpopups::forget();
  LevelScene::managelayer = 2;
  ASSERT_NE(openMap(), nullptr);
  play(1);
  EXPECT_EQ(levelpopups::wanted(), "");
}

TEST_F(MapTimers, AnEvenVisitChoosesTheVideoForCoinsOrAnOfferByCoinsVideoAndPurchases) {
  struct Case {
    int coins;
    bool videoButton, superOffer, easterOffer;
    const char* wanted;
  };
  const Case cases[] = {
      {300, true, false, false, "video_coins:10011"},
      {300, false, false, false, "super_sale:10005"},
      {800, true, false, false, "super_sale:10005"},
      {800, true, true, false, "special_sale:10005"},
      {800, true, true, true, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.coins << " " << one.videoButton << " " << one.superOffer);
    levelpopups::forget();
    store().setInt("coin", one.coins);
    store().setBool("super_offer", one.superOffer);
    store().setBool("easter_offer", one.easterOffer);
    PropSystem::purgeInstance();
    LevelScene* map = mapAt(20, true);
    ASSERT_NE(map, nullptr);
    if (one.videoButton) {
      engine::Node* button = engine::Node::create();
      button->setName("video_free");
      map->addChild(button, 5);
    }
    play(0.5);
    EXPECT_EQ(levelpopups::wanted(), one.wanted);
    EXPECT_EQ(LevelScene::propshow, std::string(one.wanted) != "");
  }
}

TEST_F(MapTimers, TheLivesPackOpensFromLevelSixWithNoCountedLifeLeft) {
  struct Case {
    int level;
    const char* life;  // stored "life", null for a fresh store
    bool unlimited;
    const char* wanted;
  };
  const Case cases[] = {
      {7, "0", false, "lives_pack:10002"}, {6, "0", false, "lives_pack:10002"}, {5, "0", false, ""},
      {7, "0", true, ""},                  {7, nullptr, false, ""},              {7, "1", false, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << one.level << " " << (one.life != nullptr ? one.life : "-") << " "
                                    << one.unlimited);
    levelpopups::forget();
    LifeSystem::purgeInstance();
    store().remove("life");
    store().remove("istimeone");
    if (one.life != nullptr) store().setInt("life", std::stoi(one.life));
    if (one.unlimited) LifeSystem::getInstance()->setTwoHour(3600);
    ASSERT_NE(mapAt(one.level, false), nullptr);
    play(0.5);
    EXPECT_EQ(levelpopups::wanted(), one.wanted);
  }
}

TEST_F(MapTimers, NextLevelStepOpenPopupsAndTheWaitingDailyRewardKeepThePolicyAway) {
  // Back from a win: the policy waits while the next-level step leads on.
  LevelScene::playNext = true;
  ASSERT_NE(mapAt(20, true), nullptr);
  play(0.5);
  EXPECT_EQ(levelpopups::wanted(), "");
  LevelScene::playNext = false;

  // A pre-level popup (a real one) holds the sale back until it goes.
  LevelScene* map = mapAt(20, true);
  ASSERT_NE(map, nullptr);
  metapopups::openPreLevel(map);
  ASSERT_NE(map->getChildByTag(PopupTag::kPreLevel), nullptr);
  LevelScene::propshow = false;  // as if opened by nothing of this visit
  levelpopups::forget();
  play(0.5);
  EXPECT_EQ(levelpopups::wanted(), "");
  map->removeChildByTag(PopupTag::kPreLevel);
  play(0.1);
  EXPECT_EQ(levelpopups::wanted(), "super_sale:10005");

  // The daily reward chosen at set-up waits its second, and the policy with it; then the daily reward is the
  // visit's one popup.
  store().remove("Daily_Reward_Last_Date");
  levelpopups::forget();
  ASSERT_NE(mapAt(20, true), nullptr);
  play(0.9);
  EXPECT_EQ(levelpopups::wanted(), "");
  play(0.2);
  EXPECT_EQ(levelpopups::wanted(), "daily:10003");
  play(1);
  EXPECT_EQ(levelpopups::wanted(), "daily:10003");
}

TEST_F(MapTimers, TheBackKeyClosesThePopupsInTheirOrderThenLeavesForTheTitle) {
  LevelScene* map = mapAt(20, false);
  ASSERT_NE(map, nullptr);
  LevelScene::propshow = true;
  // Real popups of the popup base for the pre-level, settings, task and win-streak tags; plain nodes for the rest.
  for (const int tag : {PopupTag::kVideoCoins, PopupTag::kOffer, PopupTag::kLives, PopupTag::kPrizeWheel,
                        PopupTag::kCoinShop}) {
    plainPopup(map, tag);
  }
  metapopups::openPreLevel(map);
  ASSERT_TRUE(metapopups::openSettings(map));
  ASSERT_TRUE(metapopups::openTasks(map));
  ASSERT_TRUE(metapopups::openStreak(map));
  play(1.1);  // the curtain's uncovering holds LevelScene::rewarding for its first second

  const std::vector<int> order = {PopupTag::kCoinShop, PopupTag::kPrizeWheel, PopupTag::kDailyReward,
                                  PopupTag::kLives,    PopupTag::kOffer,      PopupTag::kPreLevel,
                                  PopupTag::kSettings, PopupTag::kTasks,      PopupTag::kVideoCoins};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "press " << i + 1);
    ASSERT_NE(map->getChildByTag(order[i]), nullptr);
    backKey();
    EXPECT_EQ(map->getChildByTag(order[i]), nullptr);
    for (size_t j = i + 1; j < order.size(); ++j) EXPECT_NE(map->getChildByTag(order[j]), nullptr) << order[j];
    if (i == 0) {
      // The coin shop went over the wheel: the wheel keeps the visit's popup, the counter moved on.
      EXPECT_EQ(LevelScene::managelayer, 2);
      EXPECT_TRUE(LevelScene::propshow);
    }
  }
  EXPECT_EQ(LevelScene::managelayer, 2);
  EXPECT_EQ(LevelScene::myLevelScene, map);
  backKey();
  play(1.0 / 48);
  EXPECT_NE(StartScene::mystartScene, nullptr);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
}

// The first-show overlays have no tag: over each of them the back key leaves for the title.
TEST_F(MapTimers, TheBackKeyLeavesForTheTitleOverTheOverlaysWithoutATag) {
  struct Case {
    const char* what;
    void (LevelScene::*open)();
    bool (*shown)(LevelScene*);
  };
  const Case cases[] = {
      {"the update notice", &LevelScene::updatanewver,
       [](LevelScene* map) { return map->getChildByName("update_layout") != nullptr; }},
      {"the version bonus", &LevelScene::bounsupdate,
       [](LevelScene* map) { return map->getChildByName("bonus_layout") != nullptr; }},
      {"the task tutorial", &LevelScene::showtask,
       [](LevelScene* map) { return map->getChildByName("grade_hand") != nullptr; }},
      {"the event intro", &LevelScene::popJnhLayer,
       [](LevelScene* map) {
         const engine::Node* icon = map->getChildByName("jiannianhua");
         return icon != nullptr && icon->getChildByName("grade_hand") != nullptr;
       }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    LevelScene* map = mapAt(50, false);
    ASSERT_NE(map, nullptr);
    (map->*one.open)();
    play(1.1);  // the curtain's uncovering holds LevelScene::rewarding for its first second
    ASSERT_TRUE(one.shown(map));
    ASSERT_FALSE(LevelScene::rewarding);
    backKey();
    play(1.0 / 48);
    EXPECT_NE(StartScene::mystartScene, nullptr);
    EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  }
}

TEST_F(MapTimers, ClosingTheCoinShopReArmsThePolicyAndPutsTheRaisedCoinBarBack) {
  LevelScene* map = mapAt(20, false);
  ASSERT_NE(map, nullptr);
  tap(map->coinBar);
  EXPECT_TRUE(LevelScene::propshow);
  ASSERT_NE(map->getChildByTag(PopupTag::kCoinShop), nullptr);
  map->coinBar->setLocalZOrder(501);
  map->coinBar->setTouchEnabled(false);
  levelpopups::forget();

  // While a reward animation runs the key does nothing.
  LevelScene::rewarding = true;
  backKey();
  EXPECT_NE(map->getChildByTag(PopupTag::kCoinShop), nullptr);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 501);
  EXPECT_EQ(LevelScene::managelayer, 1);
  EXPECT_EQ(LevelScene::myLevelScene, map);
  LevelScene::rewarding = false;

  backKey();
  EXPECT_EQ(map->getChildByTag(PopupTag::kCoinShop), nullptr);
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 100);
  EXPECT_TRUE(map->coinBar->isTouchEnabled());
  EXPECT_EQ(LevelScene::managelayer, 2);
  EXPECT_FALSE(LevelScene::propshow);
  // Now an even visit in effect: the sale opens on the next tick.
  play(0.1);
  EXPECT_EQ(levelpopups::wanted(), "super_sale:10005");
}

TEST_F(MapTimers, BelowTheCoinShopLevelTheLoweredCoinBarStaysUntouchable) {
  LevelScene* map = mapAt(5, false);
  ASSERT_NE(map, nullptr);
  map->coinBar->setLocalZOrder(501);
  map->coinBar->setTouchEnabled(false);
  plainPopup(map, PopupTag::kDailyReward);
  backKey();
  EXPECT_EQ(map->coinBar->getLocalZOrder(), 100);
  EXPECT_FALSE(map->coinBar->isTouchEnabled());
  EXPECT_EQ(map->getChildByTag(PopupTag::kDailyReward), nullptr);
}

}  // namespace
