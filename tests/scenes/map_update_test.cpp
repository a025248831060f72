// The map's update notice on real maps, with the app tests' recording SDK class in a real JVM answering whether a
// newer version exists: how often the choice asks, the notice's tap to the store page and its way out, and a map
// torn down while it is up.
#include <gtest/gtest.h>

#include <string>

#include "JavaVm.h"
#include "MapWorld.h"
#include "app/LifeSystem.h"
#include "app/SDKUtil.h"
#include "engine/action.h"

namespace {

class MapUpdate : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_TRUE);
    testjvm::takeCalls();
  }
  void TearDown() override {
    testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_TRUE);
    MapWorld::TearDown();
  }

  // How often `calls` holds `call`, one a line.
  static int times(const std::string& calls, const std::string& call) {
    int found = 0;
    for (size_t at = calls.find(call); at != std::string::npos; at = calls.find(call, at + call.size())) ++found;
    return found;
  }
};

TEST_F(MapUpdate, TheNoticeLeadsToTheStorePageAndLeavesAfterItsButtonsWayOut) {
  LevelScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(times(testjvm::takeCalls(), "isUpDate()"), 1);
  EXPECT_TRUE(SDKUtil::getInstance()->updateShown);
  EXPECT_TRUE(LevelScene::propshow);
  engine::Node* layout = map->getChildByName("update_layout");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getLocalZOrder(), 99);
  play(0.5);  // the panel's pop-in
  engine::Node* update = layout->findChild("updateButton");
  ASSERT_NE(update, nullptr);
  tap(update);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_EQ(times(testjvm::takeCalls(), "UMUserAgent(rate,rate)"), 1);
  // The button shrinks for 0.7 s and fades for 0.1 s; then the notice goes. tap() spent one frame of it.
  play(0.7);
  EXPECT_NE(map->getChildByName("update_layout"), nullptr);
  play(0.1);
  EXPECT_EQ(map->getChildByName("update_layout"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(MapUpdate, EachCandidateThatTestsTheUpdateAsksAgainAndTheNoticeShowsOnceARun) {
  struct Case {
    const char* what;
    bool bonusDue;
    bool update;
    int asks;
    const char* shown;  // the overlay's name, or "" for none
  };
  const Case cases[] = {
      {"the notice", false, true, 1, "update_layout"},
      {"shown already, no bonus due", false, true, 1, ""},
      {"shown already, the bonus waits for no update", true, true, 2, ""},
      {"no update: the bonus", true, false, 2, "bonus_layout"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    store().setBool("vision-2.9.6", one.bonusDue);
    testjvm::callVoid("setUpdateAvailable", "(Z)V", one.update ? JNI_TRUE : JNI_FALSE);
    testjvm::takeCalls();
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(times(testjvm::takeCalls(), "isUpDate()"), one.asks);
    const bool notice = std::string(one.shown) == "update_layout";
    const bool bonus = std::string(one.shown) == "bonus_layout";
    EXPECT_EQ(map->getChildByName("update_layout") != nullptr, notice);
    EXPECT_EQ(map->getChildByName("bonus_layout") != nullptr, bonus);
  }
}

TEST_F(MapUpdate, AMapTornDownWithTheNoticeUpLeavesNoNodeBehind) {
  LifeSystem::getInstance();  // the lives service (a node kept until exit) is counted before the map
  // Torn down with the notice waiting for its tap, and during its button's way out.
  for (bool tapped : {false, true}) {
    SCOPED_TRACE(tapped);
    SDKUtil::getInstance()->updateShown = false;
    const int nodes = engine::Node::liveCount();
    const int actions = engine::Action::liveCount();
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    engine::Node* layout = map->getChildByName("update_layout");
    ASSERT_NE(layout, nullptr);
    play(0.5);
    if (tapped) {
      tap(layout->findChild("updateButton"));
      play(0.3);
    }
    leaveMap();
    EXPECT_EQ(engine::Node::liveCount(), nodes);
    EXPECT_EQ(engine::Action::liveCount(), actions);
    LevelScene::rewarding = false;
  }
}

}  // namespace
