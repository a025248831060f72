// The pre-level popup's booster slots on the running world: the locked and owned looks, choosing and un-choosing
// (LevelScene::g_bringBoots follows), a touch that ends on another slot, the purchase popup of an empty slot on
// the map, the level scene or the popup, a bought booster shown and chosen, and the unlock with its grant, its
// animation and its two-step tutorial into the level, one booster an opening.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "StoreWrites.h"
#include "app/PropSystem.h"
#include "engine/armature.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "popups/level/PropLayer.h"
#include "prelevel_world.h"

namespace {

class PreLevelBoosters : public PreLevelWorld {
 protected:
  static PlayLayer* popupOnMap(int maxLevel = 30) { return openOnMap(3, maxLevel); }
  static std::string badge(const PlayLayer& popup, int slot) {
    return popup.countBadge[static_cast<std::size_t>(slot)]->pictureName();
  }
  static std::string back(const PlayLayer& popup, int slot) {
    return popup.slotBack[static_cast<std::size_t>(slot)]->pictureName();
  }
  // The store read again from its file and the wallet forgotten, as after a restart.
  static void restart() {
    engine::KeyValueStore::instance().reopen();
    PropSystem::purgeInstance();
  }
  static PropLayer* purchaseOn(engine::Node* parent, int tag) {
    for (engine::Node* child : parent->getChildren()) {
      auto* found = dynamic_cast<PropLayer*>(child);
      if (found != nullptr && found->getTag() == tag) return found;
    }
    return nullptr;
  }
  // Writes into the save folder, searched first, the popup's layout with its node `name` renamed away.
  void layoutWithout(const std::string& name) {
    const std::string file = "csb/play_layer.csb";
    std::ifstream in(engine::FileUtils::instance().fullPathFor(file));
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const std::string quoted = "\"" + name + "\"";
    const std::size_t at = text.find(quoted);
    ASSERT_NE(at, std::string::npos) << name;
    text.replace(at, quoted.size(), "\"" + name + "_gone\"");
    std::filesystem::create_directories(save.path() + "csb");
    std::ofstream(save.path() + file) << text;
  }
};

TEST_F(PreLevelBoosters, LockedSlotsShowTheirLevelAndOwnedOnesTheirCountByItsSize) {
  // "maxlevel" 17: nothing unlocks, every slot shows its lock and level.
  PlayLayer* locked = popupOnMap(17);
  ASSERT_NE(locked, nullptr);
  const char* levels[] = {"Lv.18", "Lv.20", "Lv.25"};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    const auto s = static_cast<std::size_t>(slot);
    EXPECT_EQ(back(*locked, slot), "play/suo.png");
    auto* label = locked->slotBack[s]->getChildByName<engine::Label>("label_level");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), levels[slot]);
    EXPECT_FALSE(locked->toolButton[s]->isTouchEnabled());
    EXPECT_EQ(locked->toolButton[s]->normalPicture(), "play/tool_suo.png");
    EXPECT_FLOAT_EQ(locked->toolButton[s]->getScale(), 0.8f);
    EXPECT_FALSE(locked->countBadge[s]->isVisible());
    // A tap on a locked slot does nothing.
    tap(locked->slotBack[s]);
    EXPECT_FALSE(LevelScene::g_bringBoots[s]);
  }
  EXPECT_FALSE(locked->unlockingNow);
  locked->removeFromParent();

  struct Case {
    int count;
    bool number;
    float scaleX;
    const char* badgePicture;
  };
  const Case cases[] = {{0, false, 1, "play/add.png"},
                        {5, true, 1, "play/blue.png"},
                        {42, true, 0.94f, "play/blue.png"},
                        {150, true, 0.83f, "play/blue.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ownBoosters(c.count, c.count, c.count);
    PlayLayer* popup = open(LevelScene::myLevelScene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->countText[0]->getString(), std::to_string(c.count));
    EXPECT_EQ(popup->countText[0]->isVisible(), c.number);
    EXPECT_FLOAT_EQ(popup->countText[0]->getScaleX(), c.scaleX);
    EXPECT_EQ(badge(*popup, 0), c.badgePicture);
    EXPECT_EQ(back(*popup, 0), "play/tool_bg1.png");
    popup->removeFromParent();
  }
}

TEST_F(PreLevelBoosters, ATapChoosesAnOwnedBoosterAndTheNextUnchoosesItWithoutTakingAny) {
  ownBoosters(2, 3, 0);
  PlayLayer* popup = popupOnMap();
  ASSERT_NE(popup, nullptr);
  for (bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    tap(popup->toolButton[1]);
    EXPECT_EQ(popup->chosen[1], on);
    EXPECT_EQ(LevelScene::g_bringBoots[1], on);
    EXPECT_EQ(popup->countText[1]->isVisible(), !on);
    EXPECT_EQ(badge(*popup, 1), on ? "play/gouqi.png" : "play/blue.png");
    EXPECT_EQ(back(*popup, 1), on ? "play/tool_bg2.png" : "play/tool_bg1.png");
    EXPECT_FALSE(LevelScene::g_bringBoots[0]);
  }
  EXPECT_EQ(PropSystem::getInstance()->outTool(1), 3);
  // A new opening starts with nothing chosen.
  popup->removeFromParent();
  ASSERT_NE(open(LevelScene::myLevelScene), nullptr);
  EXPECT_FALSE(LevelScene::g_bringBoots[1]);
}

TEST_F(PreLevelBoosters, ATouchActsOnTheSlotWhereItEndsAndNotOnALockedOne) {
  ownBoosters(2, 2, 0);
  store().setBool("out_tool_grade_3", false);
  store().setInt("maxlevel", 24);  // slot 3 stays locked and does not unlock
  PlayLayer* popup = popupOnMap(24);
  ASSERT_NE(popup, nullptr);
  // Begins on slot 1's badge, ends on slot 2's badge.
  touch(centreOf(popup->countBadge[0]), centreOf(popup->countBadge[1]));
  EXPECT_FALSE(LevelScene::g_bringBoots[0]);
  EXPECT_TRUE(LevelScene::g_bringBoots[1]);
  // Ends on the locked slot: nothing.
  touch(centreOf(popup->countBadge[0]), centreOf(popup->slotBack[2]));
  EXPECT_FALSE(LevelScene::g_bringBoots[0]);
  EXPECT_TRUE(LevelScene::g_bringBoots[1]);
  EXPECT_FALSE(LevelScene::g_bringBoots[2]);
  // On the slot's own badge it acts there.
  touch(centreOf(popup->countBadge[0]), centreOf(popup->countBadge[0]));
  EXPECT_TRUE(LevelScene::g_bringBoots[0]);
}

TEST_F(PreLevelBoosters, AnEmptySlotOpensThePurchasePopupOnTheMapTheLevelSceneOrThePopup) {
  struct Case {
    const char* what;
    bool onLevel;
    bool onPanel;  // the tap on the slot's badge (the panel) instead of its button
  };
  const Case cases[] = {{"map, button", false, false},
                        {"map, panel", false, true},
                        {"level, button", true, false},
                        {"level, panel", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ownBoosters(0, 0, 0);
    LevelScene::propshow = false;
    PlayLayer* popup = nullptr;
    if (c.onLevel) {
      LevelScene::curLevel = 1;
      ASSERT_NE(showLevel(), nullptr);
      popup = open(GameScene::vorpleScene);
      play(1.0);
    } else {
      popup = popupOnMap();
    }
    ASSERT_NE(popup, nullptr);
    if (c.onPanel) {
      tap(popup->countBadge[2]);
    } else {
      tap(popup->toolButton[2]);
    }
    EXPECT_FALSE(LevelScene::g_bringBoots[2]);
    engine::Node* expectedParent =
        c.onLevel ? (c.onPanel ? static_cast<engine::Node*>(popup) : GameScene::vorpleScene) : LevelScene::myLevelScene;
    const int tag = c.onLevel && c.onPanel ? engine::kInvalidTag : PopupTag::kBoosterPurchase;
    PropLayer* purchase = purchaseOn(expectedParent, tag);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->getLocalZOrder(), PopupZ::kPopup);
    EXPECT_EQ(LevelScene::propshow, !c.onLevel);
  }
}

TEST_F(PreLevelBoosters, ABoughtBoosterShowsItsCountAndIsChosen) {
  ownBoosters(0, 0, 0);
  PlayLayer* popup = popupOnMap();
  ASSERT_NE(popup, nullptr);
  PropSystem::getInstance()->addOutTool(0, 3);
  popup->buyToolCallback(0);
  EXPECT_EQ(popup->toolCounts[0], 3);
  EXPECT_EQ(popup->countText[0]->getString(), "3");
  EXPECT_EQ(badge(*popup, 0), "play/blue.png");
  play(0.45);
  EXPECT_TRUE(popup->chosen[0]);
  EXPECT_TRUE(LevelScene::g_bringBoots[0]);
  EXPECT_EQ(badge(*popup, 0), "play/gouqi.png");
  EXPECT_EQ(back(*popup, 0), "play/tool_bg2.png");
  EXPECT_FLOAT_EQ(popup->toolButton[0]->getScale(), 1.0f);
  // A slot outside the three is refused: nothing changes.
  const auto chosen = popup->chosen;
  const auto counts = popup->toolCounts;
  const auto bring = LevelScene::g_bringBoots;
  for (int slot : {3, -1}) {
    SCOPED_TRACE(slot);
    PropSystem::getInstance()->addOutTool(1, 2);
    popup->buyToolCallback(slot);
    play(0.45);
    EXPECT_EQ(popup->chosen, chosen);
    EXPECT_EQ(popup->toolCounts, counts);
    EXPECT_EQ(LevelScene::g_bringBoots, bring);
  }
}

TEST_F(PreLevelBoosters, ATapWhileTheBoughtBoosterPopsUnchoosesItForGood) {
  ownBoosters(0, 0, 0);
  PlayLayer* popup = popupOnMap();
  ASSERT_NE(popup, nullptr);
  PropSystem::getInstance()->addOutTool(0, 3);
  popup->buyToolCallback(0);
  play(0.1);  // the button still pops
  tap(popup->toolButton[0]);
  EXPECT_FALSE(popup->chosen[0]);
  play(0.45);
  EXPECT_FALSE(popup->chosen[0]);
  EXPECT_FALSE(LevelScene::g_bringBoots[0]);
  EXPECT_TRUE(popup->countText[0]->isVisible());
  EXPECT_EQ(badge(*popup, 0), "play/blue.png");
  EXPECT_EQ(back(*popup, 0), "play/tool_bg1.png");
  // The next tap chooses it again.
  tap(popup->toolButton[0]);
  EXPECT_TRUE(popup->chosen[0]);
  EXPECT_TRUE(LevelScene::g_bringBoots[0]);
}

TEST_F(PreLevelBoosters, TheUnlockAt18GrantsThreeInOneWriteAndLeadsThroughItsTutorialIntoTheLevel) {
  store().setInt("maxlevel", 18);
  ASSERT_NE(showMap(), nullptr);
  LevelScene::curLevel = 18;
  LifeSystem::lives();  // the life system's first use stores its own keys
  StoreWrites writes(save.path());
  PlayLayer* popup = open(LevelScene::myLevelScene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(writes.take(), 1) << "the key and the three in one write";
  play(1.0);
  EXPECT_TRUE(popup->unlockingNow);
  EXPECT_TRUE(LevelScene::rewarding);
  // No free-boosters video on this opening, ready as it is.
  EXPECT_FALSE(popup->videoButton->isVisible());
  // Granted and stored at once: a restart keeps both the key and the three.
  restart();
  EXPECT_TRUE(store().getBool("out_tool_grade_1", false));
  EXPECT_EQ(PropSystem::getInstance()->outTool(0), 3);
  EXPECT_FALSE(store().getBool("out_tool_grade_2", false));
  // During the animation close does nothing.
  tap(popup->closeButton);
  EXPECT_EQ(popup->getParent(), LevelScene::myLevelScene);
  EXPECT_EQ(popup->getChildByName("grade_node"), nullptr);

  play(0.85);  // 1.8 s after the opening: the slot is ready and the spotlight begins
  EXPECT_TRUE(popup->toolButton[0]->isTouchEnabled());
  EXPECT_EQ(popup->toolButton[0]->normalPicture(), "play/out_tool1.png");
  EXPECT_EQ(popup->countText[0]->getString(), "3");
  EXPECT_FALSE(popup->slotBack[0]->getChildByName("label_level")->isVisible());
  ASSERT_NE(popup->getChildByName("grade_node"), nullptr);
  EXPECT_NE(popup->panel->getChildByName("grade_hand"), nullptr);
  EXPECT_FALSE(popup->playButton->isTouchEnabled());
  EXPECT_FALSE(popup->closeButton->isTouchEnabled());
  // Before the hole has shrunk the dim takes the tap.
  tap(popup->toolButton[0]);
  EXPECT_FALSE(LevelScene::g_bringBoots[0]);
  play(0.5);
  EXPECT_TRUE(popup->tipReady);
  tap(popup->toolButton[0]);
  EXPECT_TRUE(LevelScene::g_bringBoots[0]);
  EXPECT_EQ(popup->getChildByName("grade_node"), nullptr);
  EXPECT_EQ(popup->panel->getChildByName("grade_hand"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_FALSE(popup->playButton->isVisible());
  ASSERT_NE(popup->getChildByName("grade_clip"), nullptr);

  // Only the tutorial's play button takes a touch now; it starts the level at once.
  tap(popup->closeButton);
  EXPECT_EQ(curtains(), 0);
  engine::Node* play2 = nullptr;
  for (engine::Node* child : popup->getChildren()) {
    if (child != popup->rootNode && play2 == nullptr) play2 = child->findChild("Button_1");
  }
  ASSERT_NE(play2, nullptr);
  tap(play2);
  EXPECT_EQ(curtains(), 1);
  play(1.2);
  EXPECT_TRUE(levelRuns());
}

TEST_F(PreLevelBoosters, AtLevel30EachOpeningUnlocksTheNextBoosterInOrder) {
  store().setInt("maxlevel", 30);
  ASSERT_NE(showMap(), nullptr);
  const int expected[] = {0, 1, 2, -1};
  for (int opening = 0; opening < 4; ++opening) {
    SCOPED_TRACE(opening);
    PlayLayer* popup = open(LevelScene::myLevelScene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->unlockingNow, expected[opening] >= 0);
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(store().getBool("out_tool_grade_" + std::to_string(slot + 1), false),
                slot <= expected[opening] || expected[opening] < 0)
          << slot;
    }
    play(2.5);
    popup->removeFromParent();
    LevelScene::rewarding = false;
  }
  restart();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(PropSystem::getInstance()->outTool(slot), 3) << slot;
}

TEST_F(PreLevelBoosters, TheUnlocksStepsOnTheRunningSceneDoNothingOnceThePopupHasGone) {
  PlayLayer* popup = openOnMap(18, 18);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  popup->removeFromParent();
  EXPECT_FALSE(LevelScene::rewarding) << "the gone popup holds nothing back";
  play(2.5);
  EXPECT_FALSE(LevelScene::rewarding);
  // The animation's nodes have removed themselves and no tutorial was shown anywhere.
  for (engine::Node* child : running()->getChildren()) {
    EXPECT_EQ(dynamic_cast<engine::Armature*>(child), nullptr);
    EXPECT_NE(child->getLocalZOrder(), 1200);
    EXPECT_NE(child->getLocalZOrder(), 1221);
  }
  EXPECT_EQ(running()->findChild("grade_node"), nullptr);
  EXPECT_TRUE(store().getBool("out_tool_grade_1", false));
}

TEST_F(PreLevelBoosters, AnUnlockedSlotWithoutItsBackgroundEndsTheTutorialAndFreesPlayAndClose) {
  layoutWithout("diban_1");
  PlayLayer* popup = openOnMap(18, 18);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->slotBack[0], nullptr);
  EXPECT_TRUE(popup->unlockingNow);
  EXPECT_FALSE(popup->playButton->isTouchEnabled());
  play(1.0);  // the slot is ready: no spotlight can be shown on it
  EXPECT_EQ(popup->getChildByName("grade_node"), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_TRUE(popup->playButton->isTouchEnabled());
  EXPECT_TRUE(popup->closeButton->isTouchEnabled());
  tap(popup->closeButton);
  play(0.5);
  EXPECT_EQ(LevelScene::myLevelScene->getChildByTag(PopupTag::kPreLevel), nullptr) << "the close works";
}

}  // namespace
