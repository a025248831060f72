// The rating prompt on the level scene and the virtual clock, with the recording SDK class: rating (the store
// page, "has_aready_rate", the win music, then the win popup with the same stars and score), declining by either
// button (the closing frames, then the win popup, nothing stored), and the first tap deciding alone.
#include <gtest/gtest.h>

#include <string>

#include "WinWorld.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/particle.h"
#include "popups/level/RateLayer.h"

namespace wintest {
namespace {

class RatePrompt : public WinWorld {
 protected:
  // The prompt of a won level 20 with 2 stars, opened on the running scene as the level opens it.
  RateLayer* openPrompt() {
    store().setInt("maxlevel", 21);
    LevelScene::curLevel = 20;
    levelpopups::openRate(2, 2345);
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
      if (auto* prompt = dynamic_cast<RateLayer*>(child)) return prompt;
    }
    return nullptr;
  }
  static engine::Node* button(const RateLayer* prompt, const char* name) {
    return prompt->panel != nullptr ? prompt->panel->getChildByName(name) : nullptr;
  }
  static bool promptOpen() {
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
      if (dynamic_cast<RateLayer*>(child) != nullptr) return true;
    }
    return false;
  }
};

TEST_F(RatePrompt, RatingOpensTheStorePageThenTheWinPopupWithTheSameStars) {
  RateLayer* prompt = openPrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getLocalZOrder(), 100);
  EXPECT_EQ(levelpopups::lastOpened(), "rate(2,2345)");
  play(0.7);
  engine::Node* decline = button(prompt, "Button_2");
  tap(button(prompt, "Button_1"));
  EXPECT_TRUE(store().getBool("has_aready_rate", false));
  EXPECT_NE(testjvm::takeCalls().find("UMUserAgent(rate,rate)"), std::string::npos);
  // The hide removes the layout when it ends: the prompt holds nothing of it from its start.
  EXPECT_EQ(prompt->rootNode, nullptr);
  EXPECT_EQ(prompt->timeline, nullptr);
  EXPECT_EQ(prompt->panel, nullptr);
  tap(decline);  // the first tap decided; the layout is still there while it hides
  EXPECT_EQ(winPopups(), 0);
  EXPECT_EQ(played("music/win_bg.mp3"), 0);
  play(0.3);  // the hide removes the layout; the way on still runs
  EXPECT_FALSE(promptOpen());
  ASSERT_EQ(winPopups(), 1);
  WinLayer* popup = win();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  EXPECT_EQ(popup->stars(), 2);
  EXPECT_EQ(levelpopups::lastOpened(), "win(2,2345)");
  EXPECT_EQ(played("music/win_bg.mp3"), 2) << "the prompt's and the win popup's";
  ASSERT_NE(popup->starArmature(), nullptr);
  EXPECT_EQ(popup->starArmature()->getAnimation()->getCurrentMovementID(), "2xingxign");
  play(0.5);
  int bursts = 0;
  for (const engine::Node* child : popup->rootNode->getChildren()) {
    const auto* particle = dynamic_cast<const engine::ParticleSystem*>(child);
    bursts += particle != nullptr && particle->descriptionFile() == "lizi/candywin_2.plist";
  }
  EXPECT_GE(bursts, 1) << "the celebration runs on the popup the prompt opened";
  reopen();
  EXPECT_TRUE(store().getBool("has_aready_rate", false));
  play(3);
  EXPECT_EQ(winPopups(), 1);
}

TEST_F(RatePrompt, DecliningByEitherButtonOpensTheWinPopupAndStoresNothing) {
  for (const char* name : {"Button_2", "Button_3"}) {
    SCOPED_TRACE(name);
    RateLayer* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    play(0.7);
    engine::AudioEngine::clearCalls();
    testjvm::takeCalls();
    tap(button(prompt, name));
    tap(button(prompt, "Button_1"));  // the first tap decided
    play(0.2);
    EXPECT_TRUE(promptOpen()) << "the closing frames 55..75 still play";
    EXPECT_EQ(winPopups(), 0);
    play(0.15);
    EXPECT_FALSE(promptOpen());
    ASSERT_EQ(winPopups(), 1);
    WinLayer* popup = win();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->stars(), 2);
    EXPECT_FALSE(store().getBool("has_aready_rate", false));
    EXPECT_EQ(testjvm::takeCalls().find("UMUserAgent(rate,rate)"), std::string::npos);
    EXPECT_EQ(played("music/win_bg.mp3"), 1) << "only the win popup's";
    popup->removeFromParent();
  }
}

}  // namespace
}  // namespace wintest
