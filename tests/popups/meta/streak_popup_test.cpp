// The win-streak popup on a running scene, on the virtual clock, with the recording SDK class in a real JVM for its
// user event: the display by streak and step last shown (what is hidden, where the bar, the marker, the highlight
// and the medal stand, the medal's pop-in, the key written at once), the first step's animation with its star
// burst, the growth of one step with its sound and the bar's ticks ending exactly on the target and the timer
// stopped, the popup without the "jiangpai" skeleton or the marker, the layouts that make no popup, and the two
// buttons that close it (not while LevelScene::rewarding is set; the closing holds it until the popup is gone).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LayoutCopy.h"
#include "../level/PopupTestWorld.h"
#include "app/AudioUtils.h"
#include "app/SpinAnimation.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/manifest.h"
#include "engine/particle.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/widgets.h"
#include "popups/meta/LianShengLyaer.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/StreakRules.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace {

constexpr double kTick = 0.05;
constexpr float kMarkerY = 250;  // "jiantou" in the layout
constexpr float kStepY[3] = {250, 400, 550};  // "jiangpai1".."jiangpai3"

constexpr const char* kGrowSound = "music/ui_win_streak_grow.mp3";
constexpr const char* kStepStars = "lizi/xingxing02.plist";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
int percentAt(int step) { return streakrules::kBarPercent[step - 1]; }

bool hasCall(const std::string& calls, const std::string& call) {
  return ("\n" + calls + "\n").find("\n" + call + "\n") != std::string::npos;
}

// The plays of `path` the audio engine recorded since its last clearCalls.
int playsOf(const char* path) {
  int plays = 0;
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
    if (call.op == "play2d" && call.path == path) ++plays;
  }
  return plays;
}

// The particle bursts of `file` on `node` now.
int burstsOn(const engine::Node* node, const char* file) {
  int bursts = 0;
  for (const engine::Node* child : node->getChildren()) {
    const auto* system = dynamic_cast<const engine::ParticleSystem*>(child);
    if (system != nullptr && system->descriptionFile() == file) ++bursts;
  }
  return bursts;
}

class StreakPopup : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    popuptest::useAssets({save.path()});
    LevelScene::rewarding = false;
    AudioUtils::sound = true;
    scene = showNewScene();
  }

  static void loadMedal() {
    engine::SkeletonInfo info;
    ASSERT_TRUE(engine::AssetManifest::instance().skeleton("jiangpai", info));
    SpinAnimation::getInstance()->addSkeletonData("jiangpai", info.atlas, info.skeleton);
  }

  // The popup opened by its opener for the two keys; null when none opened.
  LianShengLyaer* open(int streak, int shown, bool withMedal = true) {
    if (withMedal) loadMedal();
    store().setInt("liansheng_level", streak);
    store().setInt("liansheng_now_level", shown);
    if (!metapopups::openStreak(scene)) return nullptr;
    return dynamic_cast<LianShengLyaer*>(scene->getChildByTag(PopupTag::kStreak));
  }

  engine::Scene* scene = nullptr;
};

TEST_F(StreakPopup, ShowsTheStepByStreakAndStoresItAsSeenAtOnce) {
  struct Case {
    int streak, shown;
    bool barShown;
    int step;  // the medal's step; 0 for none
    float percent, markerY;
    int stored;
    const char* animation;
  };
  const Case cases[] = {
      {0, 0, false, 0, 0, kMarkerY, 0, ""},
      {1, 1, true, 1, 0, kMarkerY, 1, "animation3"},
      {2, 2, true, 2, 50, kMarkerY + 150, 2, "animation2"},
      {5, 0, true, 3, 100, kMarkerY + 300, 5, "animation1"},
      {4, 4, true, 3, 100, kMarkerY + 300, 4, "animation1"},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.streak) + "/" + std::to_string(c.shown);
    testjvm::takeCalls();
    LianShengLyaer* popup = open(c.streak, c.shown);
    ASSERT_NE(popup, nullptr) << what;
    EXPECT_EQ(popup->getLocalZOrder(), 500);
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), c.stored) << what;
    EXPECT_TRUE(hasCall(testjvm::takeCalls(), "UMUserAgent(bonus,lianshengshow)")) << what;
    ASSERT_NE(popup->medal, nullptr);
    play(0.4);
    EXPECT_FALSE(popup->medal->isVisible()) << what;
    EXPECT_FLOAT_EQ(popup->medal->getScale(), 0) << what;
    play(0.35);
    EXPECT_EQ(popup->medal->isVisible(), c.step > 0) << what;
    if (c.step > 0) {
      EXPECT_FLOAT_EQ(popup->medal->getScale(), 1) << "popped in by 0.75 s: " << what;
    }
    play(0.75);
    EXPECT_EQ(popup->bar->isVisible(), c.barShown) << what;
    EXPECT_EQ(popup->marker->isVisible(), c.barShown) << what;
    EXPECT_EQ(popup->barFrame->isVisible(), c.barShown) << what;
    EXPECT_FLOAT_EQ(popup->bar->getPercent(), c.percent) << what;
    EXPECT_FLOAT_EQ(popup->marker->getPositionY(), c.markerY) << what;
    ASSERT_NE(popup->medal, nullptr);
    EXPECT_EQ(popup->medal->isVisible(), c.step > 0) << what;
    if (c.step > 0) {
      EXPECT_FLOAT_EQ(popup->medal->getScale(), 1) << what;
      EXPECT_EQ(popup->medal->getPosition(), popup->stepMedals[c.step - 1]->getPosition()) << what;
      EXPECT_EQ(popup->medal->currentAnimation(), c.animation) << what;
      EXPECT_FALSE(popup->stepMedals[c.step - 1]->isVisible()) << what;
      EXPECT_TRUE(popup->highlight->isVisible()) << what;
      EXPECT_FLOAT_EQ(popup->highlight->getPositionY(), kStepY[c.step - 1]) << what;
    }
    EXPECT_EQ(popup->barValue, static_cast<int>(c.percent)) << "no growth: " << what;
    popup->removeFromParent();
  }
}

TEST_F(StreakPopup, TheFirstWinAnimatesStepOneInAfterASecond) {
  LianShengLyaer* popup = open(1, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(store().getInt("liansheng_now_level", -1), 1);
  for (engine::Node* node : {static_cast<engine::Node*>(popup->bar), popup->marker, popup->barFrame}) {
    EXPECT_FALSE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getScale(), 0.4f);
  }
  play(0.9);
  EXPECT_FALSE(popup->medal->isVisible());
  EXPECT_TRUE(popup->stepMedals[0]->isVisible());
  EXPECT_EQ(burstsOn(popup->medal, kStepStars), 0);
  play(0.45);  // 1 s, then the frame's 0.2 s and the marker's 0.1 + 0.2 s
  EXPECT_TRUE(popup->bar->isVisible());
  EXPECT_TRUE(popup->barFrame->isVisible());
  EXPECT_FLOAT_EQ(popup->barFrame->getScale(), 1);
  EXPECT_TRUE(popup->marker->isVisible());
  EXPECT_FLOAT_EQ(popup->marker->getScale(), 1);
  EXPECT_EQ(burstsOn(popup->medal, kStepStars), 0);
  play(1.0);  // the static medal's shrink (to 1.5 s), then the medal's grow with its 1 s burst of stars
  EXPECT_EQ(burstsOn(popup->medal, kStepStars), 1);
  EXPECT_FALSE(popup->stepMedals[0]->isVisible());
  EXPECT_TRUE(popup->medal->isVisible());
  EXPECT_FLOAT_EQ(popup->medal->getScale(), 1);
  EXPECT_EQ(popup->medal->currentAnimation(), "animation3");
  EXPECT_TRUE(popup->highlight->isVisible());
  EXPECT_FLOAT_EQ(popup->highlight->getPositionY(), kStepY[0]);
  popup->removeFromParent();

  // Seen: the next opening shows step 1 as it is.
  popup = open(1, store().getInt("liansheng_now_level", 0));
  ASSERT_NE(popup, nullptr);
  play(1.5);
  EXPECT_TRUE(popup->bar->isVisible());
  EXPECT_EQ(popup->medal->currentAnimation(), "animation3");
}

// The bar grows a fifth of what is left each 0.05 s, at least 1, and stops exactly on its target.
TEST_F(StreakPopup, OneStepGrowsTheBarToItsTargetAndMovesMarkerMedalAndHighlight) {
  struct Case {
    int streak, shown, from, to;
    std::vector<int> firstTicks;
  };
  const Case cases[] = {{2, 1, 1, 2, {10, 18, 24, 29, 33}}, {3, 0, 2, 3, {60, 68, 74, 79, 83}}};
  for (const Case& c : cases) {
    LianShengLyaer* popup = open(c.streak, c.shown);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), c.streak) << "stored before any animation";
    const int start = percentAt(c.from);
    EXPECT_EQ(popup->barValue, start);
    engine::AudioEngine::clearCalls();
    play(0.9);
    EXPECT_EQ(popup->barValue, start) << "the growth starts after 1 s";
    EXPECT_EQ(playsOf(kGrowSound), 0);
    EXPECT_EQ(popup->medal->currentAnimation(), c.from == 1 ? "animation3" : "animation2");

    std::vector<int> shown{popup->barValue};
    for (int n = 0; n < 80; ++n) {
      play(kTick / 2);
      if (shown.back() != popup->barValue) shown.push_back(popup->barValue);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(playsOf(kGrowSound), 1) << "as the bar starts";
    EXPECT_EQ(burstsOn(popup->medal, kStepStars), 1) << "the new step's medal arrived at 2 s";
    EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.begin() + 6), c.firstTicks);
    EXPECT_EQ(popup->barValue, percentAt(c.to));
    EXPECT_FLOAT_EQ(popup->bar->getPercent(), static_cast<float>(percentAt(c.to)));
    play(1.0);
    EXPECT_EQ(popup->barValue, percentAt(c.to)) << "the timer has stopped";
    EXPECT_FLOAT_EQ(popup->marker->getPositionY(), kMarkerY + (c.to == 2 ? 150 : 300));
    EXPECT_FALSE(popup->stepMedals[c.to - 1]->isVisible());
    EXPECT_TRUE(popup->stepMedals[c.from - 1]->isVisible());
    EXPECT_EQ(popup->medal->getPosition(), popup->stepMedals[c.to - 1]->getPosition());
    EXPECT_EQ(popup->medal->currentAnimation(), c.to == 2 ? "animation2" : "animation1");
    EXPECT_FLOAT_EQ(popup->highlight->getPositionY(), kStepY[c.to - 1]);
    popup->removeFromParent();
  }
}

TEST_F(StreakPopup, WithoutTheMedalSkeletonThePopupStillShowsGrowsAndCloses) {
  SpinAnimation::destroy();
  LianShengLyaer* popup = open(2, 1, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->medal, nullptr);
  play(3.0);
  EXPECT_EQ(popup->barValue, 50);
  EXPECT_FLOAT_EQ(popup->marker->getPositionY(), kMarkerY + 150);
  EXPECT_FALSE(popup->stepMedals[1]->isVisible());
  popuptest::tapCentre(popup->panel->getChildByName("Button_get"), popuptest::TapFrames::AfterEach);
  play(0.5);
  EXPECT_EQ(scene->getChildByTag(PopupTag::kStreak), nullptr);
  EXPECT_FALSE(LevelScene::rewarding);
}

// Without the marker the bar still grows, the step still changes and the timer stops.
TEST_F(StreakPopup, WithoutTheMarkerTheGrowthStillRuns) {
  ASSERT_TRUE(popuptest::copyLayoutWithout(save.path(), "csb/LiansLayer.csb", "jiantou"));
  engine::AudioEngine::clearCalls();
  LianShengLyaer* popup = open(2, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->marker, nullptr);
  play(3.0);
  EXPECT_EQ(playsOf(kGrowSound), 1);
  EXPECT_EQ(popup->barValue, 50);
  EXPECT_FLOAT_EQ(popup->bar->getPercent(), 50);
  EXPECT_TRUE(popup->stepMedals[0]->isVisible());
  EXPECT_FALSE(popup->stepMedals[1]->isVisible());
  EXPECT_EQ(popup->medal->getPosition(), popup->stepMedals[1]->getPosition());
  EXPECT_EQ(popup->medal->currentAnimation(), "animation2");
  EXPECT_FLOAT_EQ(popup->highlight->getPositionY(), kStepY[1]);
  popup->barValue = 0;
  play(0.2);
  EXPECT_EQ(popup->barValue, 0) << "the bar timer has stopped";
}

// A layout that cannot be read (one in the save folder, searched first, that is not JSON) or one without the panel
// "bg" makes no popup, stores nothing as seen and sends no user event.
TEST_F(StreakPopup, ALayoutThatCannotBeReadOrHasNoPanelMakesNoPopup) {
  const std::string layout = save.path() + "csb/LiansLayer.csb";
  const auto unreadable = [&layout] {
    std::filesystem::create_directories(std::filesystem::path(layout).parent_path());
    return static_cast<bool>(std::ofstream(layout) << "not a layout");
  };
  const auto withoutPanel = [this] { return popuptest::copyLayoutWithout(save.path(), "csb/LiansLayer.csb", "bg"); };
  struct Case {
    const char* what;
    std::function<bool()> spoil;
  };
  const Case cases[] = {{"unreadable", unreadable}, {"no bg", withoutPanel}};
  for (const Case& c : cases) {
    std::filesystem::remove(layout);
    ASSERT_TRUE(c.spoil()) << c.what;
    testjvm::takeCalls();
    EXPECT_EQ(open(2, 1), nullptr) << c.what;
    EXPECT_EQ(scene->getChildByTag(PopupTag::kStreak), nullptr) << c.what;
    EXPECT_EQ(store().getInt("liansheng_now_level", -1), 1) << c.what;
    EXPECT_EQ(testjvm::takeCalls(), "") << c.what;
  }
}

TEST_F(StreakPopup, BothButtonsCloseButNotWhileRewardingAndTheClosingHoldsItUntilRemoval) {
  for (const char* name : {"Button_x", "Button_get"}) {
    LianShengLyaer* popup = open(0, 0);
    ASSERT_NE(popup, nullptr);
    play(1.0);
    auto* button = popup->panel->getChildByName<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr);

    LevelScene::rewarding = true;
    popuptest::tapCentre(button, popuptest::TapFrames::AfterEach);
    play(0.5);
    EXPECT_EQ(scene->getChildByTag(PopupTag::kStreak), popup) << name;
    EXPECT_TRUE(button->isTouchEnabled()) << name;
    LevelScene::rewarding = false;

    popuptest::tapCentre(button, popuptest::TapFrames::AfterEach);
    EXPECT_FALSE(button->isTouchEnabled()) << name;
    EXPECT_TRUE(LevelScene::rewarding) << name;
    play(0.25);
    EXPECT_TRUE(LevelScene::rewarding) << name;
    EXPECT_EQ(scene->getChildByTag(PopupTag::kStreak), popup) << name;
    play(0.2);
    EXPECT_EQ(scene->getChildByTag(PopupTag::kStreak), nullptr) << name;
    EXPECT_FALSE(LevelScene::rewarding) << name;
  }
}

}  // namespace
