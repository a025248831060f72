// The bridge end to end in a real JVM: requests reach the recording SDK class, its answers come back through the
// exported callbacks (also from other Java threads) and the main-thread queue, and the loading overlay, the
// "VideoCallback" notification, the pending purchase and the network date behave.
#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/main_queue.h"
#include "engine/node.h"
#include "engine/notification.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

class Bridge : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    testjvm::takeCalls();
  }
  static SDKUtil* sdk() { return SDKUtil::getInstance(); }
  // Java answers, then one frame delivers the answer on the main thread.
  static void answerVideo(int result, bool onThread = false) {
    testjvm::callVoid("fireVideo", "(ZII)V", onThread ? JNI_TRUE : JNI_FALSE, result, 0);
    engine::Director::instance().step(0);
  }
  static void answerBuy(int result, int product, bool onThread = false) {
    testjvm::callVoid("fireBuy", "(ZII)V", onThread ? JNI_TRUE : JNI_FALSE, result, product);
    engine::Director::instance().step(0);
  }
  static void answerDate(long long date) {
    testjvm::callVoid("fireDate", "(ZJ)V", JNI_FALSE, static_cast<jlong>(date));
    engine::Director::instance().step(0);
  }
  // Overlays in the running scene.
  static int overlaysShown() {
    int count = 0;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
      if (child->typeName() == "Panel" && child->getLocalZOrder() == 100) ++count;
    }
    return count;
  }
};

// A screen that grants the reward of one placement when "VideoCallback" names it.
class VideoScreen : public engine::Node {
 public:
  static VideoScreen* create(VideoType placement) {
    auto* screen = new VideoScreen();
    screen->placement_ = placement;
    screen->autorelease();
    engine::NotificationCenter::instance().addObserver(screen, "VideoCallback", [screen](engine::Ref*) {
      if (SDKUtil::getInstance()->videoType == screen->placement_) ++screen->granted;
    });
    return screen;
  }
  ~VideoScreen() override { engine::NotificationCenter::instance().removeAllObservers(this); }
  int granted = 0;

 private:
  VideoType placement_ = videoMapCoins;
};

// A screen waiting for a purchase.
class ShopScreen : public engine::Node {
 public:
  static ShopScreen* create() {
    auto* screen = new ShopScreen();
    screen->autorelease();
    return screen;
  }
  bool onBought(int product, int result) {
    answers.push_back({product, result});
    return true;
  }
  std::vector<std::pair<int, int>> answers;
};

TEST_F(Bridge, VideoWatchedToTheEndPostsOnceAndOnlyItsPlacementGrants) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  VideoScreen* lives = VideoScreen::create(videoLifeBonus);
  VideoScreen* spin = VideoScreen::create(videoSpin);
  scene->addChild(lives);
  scene->addChild(spin);

  sdk()->playVideo(lives, nullptr, videoLifeBonus);
  EXPECT_EQ(testjvm::takeCalls(), "showVideo(11)");
  EXPECT_TRUE(sdk()->externalActivity);
  EXPECT_EQ(overlaysShown(), 1);

  testjvm::callVoid("fireVideo", "(ZII)V", JNI_TRUE, 1, 0);  // from a Java thread
  EXPECT_EQ(lives->granted, 0);                               // waits for the main thread
  EXPECT_EQ(engine::MainQueue::instance().pending(), 1u);
  engine::Director::instance().step(0);
  EXPECT_EQ(lives->granted, 1);
  EXPECT_EQ(spin->granted, 0);
  EXPECT_EQ(overlaysShown(), 0);
  EXPECT_EQ(sdk()->loadingOverlay(), nullptr);

  // A failed video grants nothing and leaves no overlay.
  sdk()->playVideo(spin, nullptr, videoSpin);
  answerVideo(0);
  EXPECT_EQ(spin->granted, 0);
  EXPECT_EQ(overlaysShown(), 0);

  // Two requests: the answer is matched against the second placement only.
  sdk()->playVideo(lives, nullptr, videoLifeBonus);
  sdk()->playVideo(spin, nullptr, videoSpin);
  answerVideo(1);
  EXPECT_EQ(lives->granted, 1);
  EXPECT_EQ(spin->granted, 1);
}

TEST_F(Bridge, OverlaysNeverStayAndNeverGoTwice) {
  sdk()->playVideo(static_cast<engine::Node*>(nullptr), nullptr, videoMapCoins);
  play(1.0);
  // A second request replaces the overlay that is up.
  sdk()->playVideo(static_cast<engine::Node*>(nullptr), nullptr, videoDailyCoins);
  EXPECT_EQ(overlaysShown(), 1);
  play(2.5);  // past the first request's 3 s: the second overlay is still up
  EXPECT_EQ(overlaysShown(), 1);
  play(0.6);  // the second's own limit
  EXPECT_EQ(overlaysShown(), 0);
  answerVideo(0);  // a late answer: only the log line
  EXPECT_EQ(overlaysShown(), 0);

  // A scene change while an overlay is up: the late answer touches nothing freed.
  const int nodesBefore = engine::Node::liveCount();
  sdk()->startPurchase(nullptr, nullptr, 3);
  showNewScene();
  play(0.1);
  answerBuy(0, 3);
  EXPECT_EQ(sdk()->loadingOverlay(), nullptr);
  play(4.0);
  engine::Director::instance().drainPool();
  EXPECT_LE(engine::Node::liveCount(), nodesBefore + 1);  // the new scene replaced the old one

  // A scene change and no answer at all: the 3 s limit still lets the overlay go.
  sdk()->playVideo(static_cast<engine::Node*>(nullptr), nullptr, videoSpin);
  showNewScene();
  play(3.1);
  EXPECT_EQ(sdk()->loadingOverlay(), nullptr);
}

TEST_F(Bridge, PurchaseCallsThePendingScreenOnceWithTheAnsweredProduct) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  ShopScreen* first = ShopScreen::create();
  ShopScreen* second = ShopScreen::create();
  scene->addChild(first);
  scene->addChild(second);

  sdk()->buyCoin(first, &ShopScreen::onBought, 7);
  sdk()->buyCoin(second, &ShopScreen::onBought, 12);
  EXPECT_EQ(testjvm::takeCalls(), "buyGoods(7)\nbuyGoods(12)");
  EXPECT_EQ(overlaysShown(), 1);

  answerBuy(0, 7, true);  // a failure: nobody is called, the first purchase is forgotten, the second waits
  EXPECT_TRUE(second->answers.empty());
  EXPECT_TRUE(sdk()->hasPendingPurchase());
  EXPECT_EQ(overlaysShown(), 0);

  answerBuy(1, 12, true);  // Java's product is passed on
  EXPECT_TRUE(first->answers.empty());
  ASSERT_EQ(second->answers.size(), 1u);
  EXPECT_EQ(second->answers[0], std::make_pair(12, 1));
  EXPECT_FALSE(sdk()->hasPendingPurchase());

  testsupport::LogCapture log;
  answerBuy(1, 12);  // no new request: nobody
  EXPECT_EQ(second->answers.size(), 1u);
  EXPECT_TRUE(log.has("purchase answer for product 12: no purchase waits for it"));
  answerBuy(1, 7);  // the failed first purchase: forgotten
  EXPECT_TRUE(first->answers.empty());
}

// A purchase asked while an earlier one still waits (its overlay gave up): each answer finds the purchase of its
// own product, the oldest first, so a late answer of the first never takes the second's place.
TEST_F(Bridge, PurchasesWaitSideBySideAndEachAnswerFindsItsOwn) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  ShopScreen* first = ShopScreen::create();
  ShopScreen* second = ShopScreen::create();
  ShopScreen* third = ShopScreen::create();
  for (ShopScreen* screen : {first, second, third}) scene->addChild(screen);

  sdk()->buyCoin(first, &ShopScreen::onBought, 9);
  play(3.1);  // the overlay gives up; the player buys again
  sdk()->buyCoin(second, &ShopScreen::onBought, 9);
  sdk()->buyCoin(third, &ShopScreen::onBought, 10);
  EXPECT_EQ(testjvm::takeCalls(), "buyGoods(9)\nbuyGoods(9)\nbuyGoods(10)");

  answerBuy(1, 9);  // the first purchase's late success
  EXPECT_EQ(first->answers, (std::vector<std::pair<int, int>>{{9, 1}}));
  EXPECT_TRUE(second->answers.empty());
  EXPECT_TRUE(third->answers.empty());
  EXPECT_TRUE(sdk()->hasPendingPurchase());

  answerBuy(1, 10);  // another product's answer goes past the second purchase
  EXPECT_EQ(third->answers, (std::vector<std::pair<int, int>>{{10, 1}}));
  EXPECT_TRUE(second->answers.empty());

  answerBuy(1, 9);  // the second purchase's own success
  EXPECT_EQ(second->answers, (std::vector<std::pair<int, int>>{{9, 1}}));
  EXPECT_EQ(first->answers.size(), 1u);
  EXPECT_FALSE(sdk()->hasPendingPurchase());

  // A failure forgets the oldest waiting purchase of its product only.
  sdk()->buyCoin(first, &ShopScreen::onBought, 9);
  sdk()->buyCoin(second, &ShopScreen::onBought, 9);
  answerBuy(0, 9);
  EXPECT_TRUE(sdk()->hasPendingPurchase());
  answerBuy(1, 9);
  EXPECT_EQ(first->answers.size(), 1u) << "the failed purchase is forgotten";
  EXPECT_EQ(second->answers.size(), 2u);
  EXPECT_FALSE(sdk()->hasPendingPurchase());
}

TEST_F(Bridge, PurchaseAnswersAreCheckedBeforeAnyoneIsCalled) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  ShopScreen* shop = ShopScreen::create();
  scene->addChild(shop);

  // Products outside the store are refused and the purchase stays pending.
  sdk()->buyCoin(shop, &ShopScreen::onBought, 5);
  for (int bogus : {0, 17, 18, 20, -3, 1 << 30}) {
    answerBuy(1, bogus);
    EXPECT_TRUE(shop->answers.empty()) << bogus;
    EXPECT_TRUE(sdk()->hasPendingPurchase()) << bogus;
  }

  // A screen that went away while its purchase was pending is never called back.
  shop->retain();
  shop->removeFromParent();
  answerBuy(1, 5);
  EXPECT_TRUE(shop->answers.empty());
  EXPECT_FALSE(sdk()->hasPendingPurchase());
  shop->release();

  // The argument order of the Java answer: (result, product).
  ShopScreen* again = ShopScreen::create();
  scene->addChild(again);
  sdk()->buyCoin(again, &ShopScreen::onBought, 7);
  answerBuy(1, 7);
  ASSERT_EQ(again->answers.size(), 1u);
  EXPECT_EQ(again->answers[0], std::make_pair(7, 1));
}

// Every video or purchase request gets the next number; a request waits while it is the latest one and its overlay
// stands: until its answer (either result), until a later request, or until the overlay's 3 s end.
TEST_F(Bridge, ARequestWaitsWhileItIsTheLatestAndItsOverlayStands) {
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::function<void()> end;  // what ends the wait
  };
  const Case cases[] = {
      {"a watched video", [] { sdk()->startVideo(videoSpin); }, [] { answerVideo(1); }},
      {"a failed video", [] { sdk()->startVideo(videoSpin); }, [] { answerVideo(0); }},
      {"a bought product", [] { sdk()->startPurchase(nullptr, nullptr, 7); }, [] { answerBuy(1, 7); }},
      {"a failed purchase", [] { sdk()->startPurchase(nullptr, nullptr, 7); }, [] { answerBuy(0, 7); }},
      {"an unanswered video", [] { sdk()->startVideo(videoSpin); }, [] { play(3.05); }},
      {"a later request", [] { sdk()->startPurchase(nullptr, nullptr, 5); }, [] { sdk()->startVideo(videoMapCoins); }},
  };
  unsigned expected = sdk()->latestRequest();
  for (const Case& c : cases) {
    c.ask();
    ++expected;
    const unsigned mine = sdk()->latestRequest();
    EXPECT_EQ(mine, expected) << c.what;
    EXPECT_TRUE(sdk()->requestWaiting(mine)) << c.what;
    EXPECT_FALSE(sdk()->requestWaiting(mine - 1)) << c.what;
    if (std::string(c.what) != "an unanswered video") {
      play(2.9);  // the overlay's limit is not reached yet
      EXPECT_TRUE(sdk()->requestWaiting(mine)) << c.what;
    }
    c.end();
    EXPECT_FALSE(sdk()->requestWaiting(mine)) << c.what;
    if (sdk()->latestRequest() != mine) ++expected;  // the later request is the latest now
    answerVideo(0);  // whatever still stands goes before the next case
  }
  EXPECT_FALSE(sdk()->requestWaiting(sdk()->latestRequest()));
}

TEST_F(Bridge, NetworkDateKeepsOnlyRealDayStamps) {
  EXPECT_EQ(sdk()->networkDate, 0);
  sdk()->getNetworkTime();
  EXPECT_EQ(testjvm::takeCalls(), "getDate()");
  answerDate((1LL << 32) + 2024100);
  EXPECT_EQ(sdk()->networkDate, 2024100);
  answerDate(2024366);
  EXPECT_EQ(sdk()->networkDate, 2024366);
  for (long long bad : {0LL, 2023366LL, 2024000LL, -2024100LL, (1LL << 31) + 2024100, 1700000000LL}) {
    answerDate(bad);
    EXPECT_EQ(sdk()->networkDate, 2024366) << bad;
  }
}

TEST_F(Bridge, AdAndHasCallbacks) {
  EXPECT_FALSE(sdk()->externalActivity);
  testjvm::callVoid("fireHas", "(ZII)V", JNI_TRUE, 4, 5);
  engine::Director::instance().step(0);
  EXPECT_FALSE(sdk()->externalActivity);
  testjvm::callVoid("fireAd", "(Z)V", JNI_TRUE);
  engine::Director::instance().step(0);
  EXPECT_TRUE(sdk()->externalActivity);
}

TEST_F(Bridge, AdGatesReachJavaByLevel) {
  struct Case {
    int maxLevel;
    std::function<void()> call;
    const char* reached;
  };
  const Case cases[] = {
      {14, [] { sdk()->addBannerEvent(bannerPreLevel); }, ""},
      {15, [] { sdk()->addBannerEvent(bannerPreLevel); }, "showBanner(0)"},
      {1, [] { sdk()->hideBanner(bannerSettings); }, "hideBanner(1)"},
      {5, [] { sdk()->loadInterstitial(interLevelComplete); }, ""},
      {6, [] { sdk()->loadInterstitial(interLevelComplete); }, "loadInters(2)"},
      {5, [] { sdk()->addNativeEvent(nativeNewGame); }, "showNative(6)"},
      {4, [] { sdk()->addNativeEvent(nativeNewGame); }, ""},
      {4, [] { sdk()->hideNative(nativeNewGame); }, ""},
      {4, [] { sdk()->addNativeEvent(nativeExitPanel); }, "showNative(5)"},
      {4, [] { sdk()->hideNative(nativeExitPanel); }, "hideNative(5)"},
      {1, [] { sdk()->addInterstitialEvent(interLeaveLevel); }, "showInters(3)"},
  };
  for (const Case& c : cases) {
    store().setInt("maxlevel", c.maxLevel);
    c.call();
    EXPECT_EQ(testjvm::takeCalls(), c.reached) << c.reached;
  }
  EXPECT_TRUE(sdk()->externalActivity);  // the interstitial at level 1
}

TEST_F(Bridge, AnalyticsEventsAndTheirTexts) {
  struct Case {
    std::function<void()> call;
    const char* reached;
  };
  const Case cases[] = {
      {[] { sdk()->FireLevelUp("1", 1); }, "FirebaselogEvent(level_up,1,1,)"},
      {[] { sdk()->FireEarnCurrency("coin", 50); }, "FirebaselogEvent(earn_virtual_currency,coin,50,)"},
      {[] { sdk()->FireSpendCurrency("item_step", "coin", 350); },
       "FirebaselogEvent(spend_virtual_currency,item_step,coin,350)"},
      {[] { sdk()->FireTutorialBegan("3"); }, "FirebaselogEvent(tutorial_begin,3,,)"},
      {[] { sdk()->FireTutorialComplete("3"); }, "FirebaselogEvent(tutorial_complete,3,,)"},
      {[] { sdk()->FireSelectContent("use", "item1"); }, "FirebaselogEvent(select_content,use,item1,)"},
      {[] { sdk()->FirePostScore("lv", 3, 9000); }, "FirebaselogEvent(post_score,lv,3,9000)"},
      {[] { sdk()->startLevel(8); }, "UMStartLevel(8)"},
      {[] { sdk()->finishLevel(8); }, "UMFinishLevel(8)"},
      {[] { sdk()->failLevel(8); }, "UMFailLevel(8)"},
      {[] { sdk()->dataPointVideo("video_watch", "5step"); }, "dataPointVideo(video_watch,5step)"},
      {[] { sdk()->gotoRate(); }, "UMUserAgent(rate,rate)"},
      {[] { sdk()->firebaseGetDate(); }, "firebaseGetDate()"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(testjvm::takeCalls(), c.reached);
  }
  EXPECT_TRUE(sdk()->externalActivity);  // the store page
}

TEST_F(Bridge, DataPointsCountDaysSinceTheFirstLaunch) {
  store().setBool("new-player", true);
  store().setInt("maxlevel", 9);
  setLocalTime(2024, 12, 20, 12, 0, 0);
  sdk()->dataPoint("Spin_Tap");  // stores the first-launch date
  EXPECT_EQ(testjvm::takeCalls(), "dataPoint(new-Spin_Tap,1,9)");
  setLocalTime(2025, 1, 29, 12, 0, 0);  // 40 days later, in the next year
  store().setBool("new-player", false);
  sdk()->dataPoint("Daily_Tap");
  EXPECT_EQ(testjvm::takeCalls(), "dataPoint(old-Daily_Tap,41,9)");
  setLocalTime(2027, 1, 1, 12, 0, 0);
  sdk()->dataPoint("Daily_Tap");
  EXPECT_EQ(testjvm::takeCalls(), "");
}

TEST_F(Bridge, CloudCopyCarriesLevelCoinsBoostersAndStars) {
  store().setInt("maxlevel", 4);
  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin = 1200;
  wallet->outTool1 = 1;
  wallet->outTool2 = 0;
  wallet->outTool3 = 2;
  wallet->tool0 = 3;
  DataManager* stars = DataManager::getInstance();
  stars->init();
  stars->setStarLv(1, 3);
  stars->setStarLv(2, 2);
  stars->setStarLv(3, 3);
  sdk()->firebaseSaveDate();
  EXPECT_EQ(testjvm::takeCalls(),
            "firebaseSaveDate(4,1200,outprop1:1,outprop2:0,outprop3:2,prop1:3,prop2:-1,prop3:-1,323)");
  store().setInt("maxlevel", 1);
  sdk()->firebaseSaveDate();
  EXPECT_EQ(testjvm::takeCalls(),
            "firebaseSaveDate(1,1200,outprop1:1,outprop2:0,outprop3:2,prop1:3,prop2:-1,prop3:-1,)");
}

}  // namespace
