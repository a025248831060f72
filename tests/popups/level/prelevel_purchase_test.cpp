// The pre-level popup with the recording SDK class in a real JVM: the opener without a parent makes nothing (no
// unlock spent, no banner), and an empty slot bought through the booster purchase popup by real taps on the
// virtual clock, closed without buying, or bought after the pre-level popup has gone.
#include <jni.h>

#include <string>

#include "JavaVm.h"
#include "engine/sprite.h"
#include "popups/level/PropLayer.h"
#include "prelevel_world.h"

namespace {

class PreLevelPurchase : public PreLevelWorld {
 protected:
  void SetUp() override {
    PreLevelWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/prop.plist");
    setVideoReady(false);
    LevelScene::rewarding = false;
  }
  void TearDown() override {
    setVideoReady(false);
    LevelScene::rewarding = false;
    PreLevelWorld::TearDown();
  }

  static void setVideoReady(bool ready) { testjvm::callVoid("setVideoReady", "(Z)V", ready ? JNI_TRUE : JNI_FALSE); }
  static bool recorded(const std::string& calls, const std::string& call) {
    return ("\n" + calls + "\n").find("\n" + call + "\n") != std::string::npos;
  }
  static PropSystem* wallet() { return PropSystem::getInstance(); }
  static PropLayer* purchaseOnMap() {
    return dynamic_cast<PropLayer*>(LevelScene::myLevelScene->getChildByTag(PopupTag::kBoosterPurchase));
  }
};

TEST_F(PreLevelPurchase, WithoutAParentNothingIsMadeNoUnlockSpentAndNoBannerShown) {
  // "maxlevel" 18: an opening that unlocks booster 1 and shows the banner.
  store().setInt("maxlevel", 18);
  ASSERT_NE(showMap(), nullptr);
  LevelScene::curLevel = 18;
  testjvm::takeCalls();
  EXPECT_EQ(levelpopups::openPreLevel(nullptr), nullptr);
  play(2.0);
  EXPECT_FALSE(store().getBool("out_tool_grade_1", false));
  EXPECT_EQ(wallet()->outTool(0), 0);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kPreLevel), nullptr);
  const std::string calls = testjvm::takeCalls();
  EXPECT_FALSE(recorded(calls, "showBanner(0)")) << calls;

  // The same opening on the map does all of it.
  ASSERT_NE(open(LevelScene::myLevelScene), nullptr);
  EXPECT_TRUE(store().getBool("out_tool_grade_1", false));
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_TRUE(recorded(testjvm::takeCalls(), "showBanner(0)"));
}

TEST_F(PreLevelPurchase, AnEmptySlotBoughtByThreeShowsThreeChosenAClosedPurchaseChangesNothing) {
  struct Case {
    const char* what;
    const char* button;      // of the purchase popup
    bool preLevelGoneFirst;  // the pre-level popup removed before the purchase popup's button
    bool buys;
  };
  const Case cases[] = {{"x3 bought", "Button_3", false, true},
                        {"closed", "Button_2", false, false},
                        {"x3 bought after the pre-level popup has gone", "Button_3", true, true}};
  constexpr int kPrice = 400;  // three of booster 1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ownBoosters(0, 0, 0);
    wallet()->coin = kPrice + 10;
    wallet()->SaveData();
    PlayLayer* popup = openOnMap(3, 30);
    ASSERT_NE(popup, nullptr);
    tap(popup->toolButton[0]);
    PropLayer* purchase = purchaseOnMap();
    ASSERT_NE(purchase, nullptr);
    play(1.0);  // its opening range
    engine::Node* button = purchase->panel->getChildByName(c.button);
    ASSERT_NE(button, nullptr);
    if (c.preLevelGoneFirst) popup->removeFromParent();
    tap(button);
    play(1.0);
    EXPECT_EQ(purchaseOnMap(), nullptr) << "the purchase popup has gone";
    EXPECT_EQ(wallet()->coin, c.buys ? 10 : kPrice + 10);
    EXPECT_EQ(wallet()->outTool(0), c.buys ? 3 : 0);
    if (c.preLevelGoneFirst) {
      EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kPreLevel), nullptr);
      EXPECT_FALSE(LevelScene::g_bringBoots[0]) << "nobody chose it";
      continue;
    }
    EXPECT_EQ(popup->toolCounts[0], c.buys ? 3 : 0);
    EXPECT_EQ(popup->countText[0]->getString(), c.buys ? "3" : "0");
    EXPECT_EQ(popup->chosen[0], c.buys);
    EXPECT_EQ(LevelScene::g_bringBoots[0], c.buys);
    EXPECT_EQ(popup->countBadge[0]->pictureName(), c.buys ? "play/gouqi.png" : "play/add.png");
    EXPECT_EQ(popup->slotBack[0]->pictureName(), c.buys ? "play/tool_bg2.png" : "play/tool_bg1.png");
    popup->removeFromParent();
  }
}

}  // namespace
