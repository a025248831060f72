// The map's back key across the bridge, with the app tests' recording SDK class in a real JVM: closing the
// pre-level popup shows the pre-level banner and closing the settings the settings banner, each as the popup
// goes; closing any other popup shows none.
#include <gtest/gtest.h>

#include <string>

#include "JavaVm.h"
#include "MapWorld.h"
#include "app/TimeRecorder.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "scenes/PopupTags.h"

namespace {

class MapBackKeySdk : public MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    // No update notice and no daily reward: nothing opens by itself at set-up. Both one-time offers bought: an even
    // visit opens no offer popup by itself (it would be the first the back key closes).
    testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_FALSE);
    TimeRecorder::recordCurrentDate("Daily_Reward_Last_Date");
    engine::KeyValueStore::instance().setBool("super_offer", true);
    engine::KeyValueStore::instance().setBool("easter_offer", true);
  }
  void TearDown() override {
    testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_TRUE);
    MapWorld::TearDown();
  }
};

TEST_F(MapBackKeySdk, ThePreLevelPopupAndTheSettingsShowTheirBannersAsTheyClose) {
  struct Case {
    int tag;
    const char* banner;  // the call recorded, "" for none
  };
  const Case cases[] = {
      {PopupTag::kPreLevel, "showBanner(0)"},
      {PopupTag::kSettings, "showBanner(1)"},
      {PopupTag::kTasks, ""},
  };
  store().setInt("maxlevel", 20);  // banners show from level 15
  for (const Case& one : cases) {
    SCOPED_TRACE(one.tag);
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    play(1.1);  // the curtain's uncovering holds LevelScene::rewarding for its first second
    map->addChild(engine::Node::create(), PopupZ::kPopup, one.tag);
    testjvm::takeCalls();
    engine::Director::instance().eventDispatcher().dispatchBackKey();
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(map->getChildByTag(one.tag), nullptr);
    if (*one.banner != '\0') {
      EXPECT_NE(calls.find(one.banner), std::string::npos) << calls;
    } else {
      EXPECT_EQ(calls.find("showBanner("), std::string::npos) << calls;
    }
  }
}

}  // namespace
