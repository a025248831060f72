// The result hand-off and the level gifts on the controller, on the virtual clock: the order of the rating
// prompt, the hard-level gift and the win popup after a win (and after a versus win), the stars a score earns,
// the hard-level gift's take and video rewards with their displays and the win popup after them, the gift's
// settling (the take and a video answer never both pay, a second answer pays nothing, no second win popup), a
// gift layout without its take button, the video coin button's entrance and place, its tap and its 30 coins
// once, answers that reach a controller off the scene or gone, and a level that goes during a reward display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/notification.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/WinLayer.h"
#include "popups/meta/TaskModel.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace boardtest {
namespace {


// A board without a match.
const char* const kCalm =
    ".1 .2 .3\n"
    ".2 .3 .1\n"
    ".3 .1 .2\n";

// The levels of these tests: a plain one, a hard one, a versus one and a hard versus one.
constexpr int kPlainLevel = 975;
constexpr int kHardLevel = 976;
constexpr int kVersusLevel = 977;
constexpr int kHardVersusLevel = 978;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
int coins() { return PropSystem::getInstance()->coin; }

class HandOff : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    RecordText hard;
    hard.hard = "1";
    setRecord(kHardLevel, hard);
    RecordText versus;
    versus.mode = "2";
    versus.move = "27";
    setRecord(kVersusLevel, versus);
    versus.hard = "1";
    setRecord(kHardVersusLevel, versus);
  }

  // The controller of `level` after its start, won with `score` as the win's hand-off finds it (input off), the
  // game flow naming it `curLevel`.
  GameKernel* won(int level, int score, int curLevel) {
    k = openText(kCalm, level);
    if (k == nullptr) return nullptr;
    LevelScene::curLevel = curLevel;
    k->inputEnabled = false;
    k->score = score;
    k->dailyTask.taskProgress = 7;
    engine::AudioEngine::clearCalls();
    levelpopups::forget();
    return k;
  }
  engine::Node* gift() const { return k->getChildByName("hard_gift_layer"); }
  engine::ui::Button* giftButton(const char* name) const {
    engine::Node* bg = gift() != nullptr ? gift()->getChildByName("bg") : nullptr;
    return bg != nullptr ? bg->getChildByName<engine::ui::Button>(name) : nullptr;
  }
  engine::Node* giftDim() const { return k->getChildByName("out_of_layer"); }
  static void tap(const engine::Node* node) { tapAt(node->getParent()->convertToWorldSpace(node->getPosition())); }
  // The win popups open on the controller.
  int winPopups() const { return static_cast<int>(at<WinLayer>(100).size()); }
  // The controller's children at z-order `z`, of type T.
  template <typename T>
  std::vector<T*> at(int z) const {
    std::vector<T*> found;
    for (engine::Node* child : k->getChildren()) {
      if (auto* node = dynamic_cast<T*>(child); node != nullptr && child->getLocalZOrder() == z) found.push_back(node);
    }
    return found;
  }
  // The texts of the reward pictures at z `z`: "<picture> <label>".
  std::vector<std::string> items(int z) const {
    std::vector<std::string> found;
    for (const engine::Sprite* item : at<engine::Sprite>(z)) {
      std::string text = item->pictureName();
      for (const engine::Node* child : item->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) text += " " + label->getString();
      }
      found.push_back(text);
    }
    return found;
  }

  GameKernel* k = nullptr;
};

TEST_F(HandOff, RatingPromptWhenDueAndOnlyOncePerRun) {
  ASSERT_NE(won(kPlainLevel, 12345, 20), nullptr);
  k->showWin();
  EXPECT_EQ(levelpopups::lastOpened(), "rate(3,12345)");
  EXPECT_TRUE(LevelScene::g_gameRate);
  EXPECT_EQ(k->getChildByTag(800), nullptr) << "the rating prompt leads on to the win popup itself";
  EXPECT_EQ(store().getInt("task_1_target", 0), 0) << "nor is the task progress saved yet";
  k->removeFromParent();

  // Level 30 in the same run: no prompt, the win popup over its dim.
  ASSERT_NE(won(kPlainLevel, 150, 30), nullptr);
  k->showWin();
  EXPECT_EQ(levelpopups::lastOpened(), "win(1,150)");
  engine::Node* dim = k->getChildByTag(800);
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getLocalZOrder(), 99);
  EXPECT_EQ(store().getInt("task_1_target", 0), 7);
  // A further hand-off opens no second popup over it.
  k->showWin();
  EXPECT_EQ(winPopups(), 1);
  int dims = 0;
  for (const engine::Node* child : k->getChildren()) dims += child->getTag() == 800;
  EXPECT_EQ(dims, 1);
  k->removeFromParent();

  // Answered for good: a fresh run asks no more.
  LevelScene::g_gameRate = false;
  store().setBool("has_aready_rate", true);
  ASSERT_NE(won(kPlainLevel, 150, 40), nullptr);
  k->showWin();
  EXPECT_EQ(levelpopups::lastOpened(), "win(1,150)");
}

TEST_F(HandOff, TheWinStoresTheProgressOnlyOfACurrentTaskWithAGoal) {
  std::ofstream(folder() + "/renwu.xml") << "<plist version=\"1.0\"><dict>"
                                           "<key>task_1</key><dict><key>r_target</key><integer>10</integer></dict>"
                                           "<key>task_2</key><dict><key>r_target</key><string>1.5</string></dict>"
                                           "</dict></plist>\n";
  // Every task's keys hold progress 4 and shown 3 before the level; a won level finds its progress at 7.
  struct Case {
    int index;
    int changed;  // the task whose keys the level writes (progress 7, shown 4 at the start); 0: none
  };
  const Case cases[] = {
      {1, 1},   // the current task
      {2, 0},   // no usable goal: no counter, and the stored progress stays
      {9, 0},   // all chests paid: nothing counts any more
      {10, 0},  // tasks over
      {0, 1},   // below 1: read as task 1
      {11, 0},  // above 10: read as 10, tasks over
  };
  for (const Case& c : cases) {
    store().setInt("task_target_index", c.index);
    for (int task = 1; task <= 10; ++task) {
      store().setInt(tasks::progressKey(task), 4);
      store().setInt(tasks::shownKey(task), 3);
    }
    ASSERT_NE(won(kPlainLevel, 150, 31), nullptr);
    k->showWin();
    EXPECT_EQ(levelpopups::lastOpened(), "win(1,150)") << c.index;
    for (int task = 1; task <= 10; ++task) {
      const bool changed = task == c.changed;
      EXPECT_EQ(store().getInt(tasks::progressKey(task), 0), changed ? 7 : 4)
          << "index " << c.index << ", task " << task;
      EXPECT_EQ(store().getInt(tasks::shownKey(task), 0), changed ? 4 : 3) << "index " << c.index << ", task " << task;
    }
    for (int outside : {0, 11}) {
      EXPECT_FALSE(store().has(tasks::progressKey(outside))) << c.index << ": the index is read within 1..10";
      EXPECT_FALSE(store().has(tasks::shownKey(outside))) << c.index;
    }
    k->removeFromParent();
  }
}

// The task colour spawns in a level only for a current task: a stored index outside 1..10 is read brought into
// 1..10 (below 1 as task 1, above 10 as tasks over).
TEST_F(HandOff, ARecordCopiedWithAnIndexOutsideOneToTenReadsItClamped) {
  struct Case {
    int index;
    bool spawns;
  };
  // The plain level's record spawns colours 1..5; task 1 collects colour 2, task 2 colour 8.
  const Case cases[] = {{1, true}, {2, false}, {0, true}, {11, false}, {-4, true}, {9, false}};
  for (const Case& c : cases) {
    store().setInt("task_target_index", c.index);
    ASSERT_NE(won(kPlainLevel, 150, 31), nullptr);
    EXPECT_EQ(k->dailyTask.taskIndex, tasks::checkedIndex(c.index)) << c.index << ": read once, kept";
    EXPECT_EQ(k->taskColourSpawns, c.spawns) << c.index;
    k->removeFromParent();
  }
}

TEST_F(HandOff, StarsFromTheScoreOrKeptBelowTheFirstThreshold) {
  // Thresholds 100, 200, 300.
  struct Case {
    int score;
    int starsBefore;
    const char* opened;
  };
  const Case cases[] = {
      {50, 0, "win(0,50)"},   {50, 2, "win(2,50)"},   {100, 0, "win(1,100)"},
      {299, 3, "win(2,299)"}, {300, 1, "win(3,300)"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(won(kPlainLevel, c.score, kPlainLevel), nullptr);
    k->stars = c.starsBefore;
    k->showWin();
    EXPECT_EQ(levelpopups::lastOpened(), c.opened) << "score " << c.score << ", stars before " << c.starsBefore;
    k->removeFromParent();
  }
}

TEST_F(HandOff, AHardLevelDueForTheRatingOnlyAsks) {
  ASSERT_NE(won(kHardLevel, 250, 40), nullptr);
  ASSERT_TRUE(k->hardLevel);
  k->showWin();
  EXPECT_EQ(levelpopups::lastOpened(), "rate(2,250)");
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(giftDim(), nullptr);
}

TEST_F(HandOff, TheHardGiftsTakeGivesFiftyCoinsThenTheWinPopup) {
  ASSERT_NE(won(kHardLevel, 250, kHardLevel), nullptr);
  const int before = coins();
  k->showWin();
  EXPECT_EQ(levelpopups::lastOpened(), "") << "the gift comes first";
  EXPECT_EQ(played("music/hard_bgm.mp3"), 1);
  ASSERT_NE(gift(), nullptr);
  EXPECT_EQ(gift()->getLocalZOrder(), 121);
  EXPECT_EQ(gift()->getPosition(), engine::Vec2(360, 640));
  ASSERT_NE(giftDim(), nullptr);
  EXPECT_EQ(giftDim()->getLocalZOrder(), 120);
  engine::ui::Button* take = giftButton("Button_2");
  engine::ui::Button* video = giftButton("Button_3");
  ASSERT_NE(take, nullptr);
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isEnabled()) << "a video is ready (the stand-in's answer without Java)";
  play(0.3);

  tap(take);
  EXPECT_EQ(coins(), before + 50);
  EXPECT_EQ(store().getInt("coin", 0), before + 50);
  EXPECT_TRUE(store().getBool("Hard_gift_976_get", false));
  EXPECT_FALSE(take->isTouchEnabled());
  EXPECT_FALSE(video->isTouchEnabled());
  EXPECT_EQ(giftDim()->getLocalZOrder(), 122);
  EXPECT_EQ(played("music/get_coin.mp3"), 1);
  EXPECT_EQ(at<engine::Armature>(123).size(), 1u);
  EXPECT_EQ(items(124), std::vector<std::string>{"level/jinbi.png x50"});

  play(2.58);
  EXPECT_EQ(winPopups(), 0);
  play(0.04);
  EXPECT_EQ(levelpopups::lastOpened(), "win(2,250)");
  EXPECT_EQ(store().getInt("task_1_target", 0), 7);
  EXPECT_EQ(giftDim()->getLocalZOrder(), 120) << "back under the layout as it fades out";
  play(0.35);
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(giftDim(), nullptr);
  EXPECT_TRUE(items(124).empty());
  EXPECT_EQ(winPopups(), 1);

  // A late video answer finds no gift open.
  k->videohardlevel();
  EXPECT_EQ(coins(), before + 50);
  EXPECT_TRUE(logged("GameKernel: a hard-level gift video answer with no gift open; nothing granted"));
  play(6);
  EXPECT_EQ(winPopups(), 1);
  k->removeFromParent();

  // Won again: straight to the win popup.
  ASSERT_NE(won(kHardLevel, 250, kHardLevel), nullptr);
  k->showWin();
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(levelpopups::lastOpened(), "win(2,250)");
}

TEST_F(HandOff, TheHardGiftsVideoPaysOnceWithLivesThenTheWinPopupOnce) {
  ASSERT_NE(won(kHardLevel, 120, kHardLevel), nullptr);
  const int before = coins();
  k->showWin();
  ASSERT_NE(gift(), nullptr);
  engine::ui::Button* take = giftButton("Button_2");
  engine::ui::Button* video = giftButton("Button_3");
  ASSERT_NE(video, nullptr);
  play(0.3);

  // The request leaves the gift usable.
  SDKUtil* sdk = SDKUtil::getInstance();
  tap(video);
  EXPECT_EQ(sdk->videoType, videoHardGift);
  EXPECT_TRUE(take->isTouchEnabled());
  EXPECT_TRUE(video->isTouchEnabled());
  EXPECT_EQ(coins(), before);

  engine::AudioEngine::clearCalls();
  k->videohardlevel();
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(store().getInt("coin", 0), before + 100);
  EXPECT_TRUE(store().getBool("Hard_gift_976_get", false));
  LifeSystem* lives = LifeSystem::getInstance();
  ASSERT_NE(lives, nullptr);
  EXPECT_FALSE(lives->isTimeOne);
  EXPECT_EQ(lives->timeOver, 1200);
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_FALSE(take->isTouchEnabled());
  EXPECT_FALSE(video->isTouchEnabled());
  EXPECT_EQ(giftDim()->getLocalZOrder(), 122);
  EXPECT_EQ(at<engine::Armature>(123).size(), 1u);
  EXPECT_EQ(items(124), (std::vector<std::string>{"level/aixin2.png 20:00", "level/jinbi.png x100"}));
  EXPECT_EQ(played("music/get_coin.mp3"), 1);

  // A second answer and a tap on the take pay nothing.
  k->videohardlevel();
  tap(take);
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(lives->timeOver, 1200);

  play(2.62);
  EXPECT_EQ(played("music/get_coin.mp3"), 2) << "the coins' display 2.6 s after the lives'";
  EXPECT_EQ(items(124), std::vector<std::string>{"level/jinbi.png x100"});
  play(2.56);
  EXPECT_EQ(winPopups(), 0);
  EXPECT_TRUE(LevelScene::rewarding);
  play(0.04);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(levelpopups::lastOpened(), "win(1,120)");
  play(0.4);
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(giftDim(), nullptr);
  k->videohardlevel();
  play(6);
  EXPECT_EQ(winPopups(), 1);
  EXPECT_EQ(coins(), before + 100);
}

TEST_F(HandOff, AGiftLayoutWithoutItsTakeButtonLeadsToTheWinPopup) {
  // The world's own folder is searched before the sample assets.
  const std::string layouts = folder() + "/csb";
  std::filesystem::create_directories(layouts);
  std::ofstream(layouts + "/hard_gift.csb")
      << R"({"root": {"type": "Node", "children": [{"type": "Node", "name": "bg"}]}})";
  engine::LayoutLoader::clearCache();
  ASSERT_NE(won(kHardLevel, 250, kHardLevel), nullptr);
  k->showWin();
  engine::LayoutLoader::clearCache();
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(giftDim(), nullptr);
  EXPECT_EQ(levelpopups::lastOpened(), "win(2,250)");
  EXPECT_FALSE(store().getBool("Hard_gift_976_get", false)) << "the gift was not taken";
}

TEST_F(HandOff, AVersusWinOpensTheHardGiftOrTheWinPopup) {
  for (const int level : {kVersusLevel, kHardVersusLevel}) {
    ASSERT_NE(won(level, 4321, level), nullptr);
    k->pk2Cells = 27;
    ASSERT_TRUE(k->checkGame());
    ASSERT_TRUE(playUntil([this] { return k->outcomeHandedOn; }, 5));
    if (level == kVersusLevel) {
      EXPECT_EQ(levelpopups::lastOpened(), "win(0,4321)");
      EXPECT_EQ(gift(), nullptr);
    } else {
      EXPECT_EQ(levelpopups::lastOpened(), "");
      EXPECT_NE(gift(), nullptr);
    }
    k->removeFromParent();
  }
}

TEST_F(HandOff, TheVideoCoinButtonDropsInBesideTheTopBarAndAsksForItsVideo) {
  startLevels = false;
  k = openText(kCalm, kPlainLevel);
  ASSERT_NE(k, nullptr);
  auto* button = k->getChildByName<engine::ui::Widget>("free_video_coin");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getLocalZOrder(), -1);
  EXPECT_EQ(button->getContentSize(), engine::Size(75, 75));
  EXPECT_EQ(button->getPosition(), engine::Vec2(660, 1480));
  EXPECT_FALSE(button->isTouchEnabled());
  ASSERT_EQ(button->getChildrenCount(), 1u);
  EXPECT_EQ(button->getChildren()[0]->getName(), "candyvideo5");
  // One button a level.
  EXPECT_FALSE(k->hasVideocoin(0));
  EXPECT_TRUE(k->hasVideocoin(1));
  int buttons = 0;
  for (const engine::Node* child : k->getChildren()) buttons += child->getName() == "free_video_coin";
  EXPECT_EQ(buttons, 1);
  ASSERT_GT(k->screen.sideButtonY, 0);
  EXPECT_EQ(k->screen.sideButtonY, k->screen.topBarBottom + 150);
  play(3.98);
  EXPECT_EQ(button->getPosition(), engine::Vec2(660, 1480));
  play(0.32);  // 4.3 s: down at its place, where the bounces start
  EXPECT_NEAR(button->getPositionY(), static_cast<float>(k->screen.sideButtonY), 4.0f);
  play(1.26);  // 5.56 s: the last frames of its way back to its shape
  EXPECT_FALSE(button->isTouchEnabled());
  play(0.1);
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_EQ(button->getPosition(), engine::Vec2(660, static_cast<float>(k->screen.sideButtonY)));
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);

  // A tap asks for the level's coin video only while the board takes input; the event level's in the event level.
  SDKUtil* sdk = SDKUtil::getInstance();
  ASSERT_TRUE(playUntil([this] { return k->inputEnabled; }, 5));
  k->inputEnabled = false;
  tap(button);
  EXPECT_EQ(sdk->videoType, videoMapCoins);
  k->inputEnabled = true;
  tap(button);
  EXPECT_EQ(sdk->videoType, videoLevelCoins);
  sdk->getVideoResult(0);  // the video was not watched: its loading overlay goes
  GameScene::g_sceneType = 1;
  tap(button);
  EXPECT_EQ(sdk->videoType, videoCarnivalCoins);
  GameScene::g_sceneType = 0;
}

TEST_F(HandOff, TheVideoCoinRewardPaysThirtyOnce) {
  k = openText(kCalm, kPlainLevel);
  ASSERT_NE(k, nullptr);
  ASSERT_NE(k->getChildByName("free_video_coin"), nullptr);
  const int before = coins();
  engine::AudioEngine::clearCalls();
  k->videoResultcoin();
  EXPECT_EQ(k->getChildByName("free_video_coin"), nullptr) << "the paid button goes";
  EXPECT_TRUE(LevelScene::rewarding);
  EXPECT_EQ(played("music/get_coin.mp3"), 1);
  const std::vector<engine::ui::Panel*> dims = at<engine::ui::Panel>(520);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0]->getContentSize(), engine::Director::instance().getWinSize());
  EXPECT_TRUE(dims[0]->isTouchEnabled());
  EXPECT_EQ(dims[0]->getBackGroundColorOpacity(), 100);
  EXPECT_EQ(at<engine::Armature>(521).size(), 1u);
  EXPECT_EQ(items(521), std::vector<std::string>{"level/jinbi.png x30"});

  k->videoResultcoin();  // a second answer
  play(2.18);
  EXPECT_EQ(coins(), before);
  play(0.04);
  EXPECT_EQ(coins(), before + 30);
  EXPECT_EQ(store().getInt("coin", 0), before + 30);
  EXPECT_TRUE(LevelScene::rewarding);
  play(0.2);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_TRUE(items(521).empty());
  EXPECT_EQ(at<engine::ui::Panel>(520).size(), 1u);
  play(0.1);
  EXPECT_TRUE(at<engine::ui::Panel>(520).empty()) << "the dim goes 2.5 s after the answer";
  play(3);
  EXPECT_EQ(coins(), before + 30);
  EXPECT_EQ(timesLogged("GameKernel: a coin video answer with no coin video button to reward; nothing granted"), 1);
}

TEST_F(HandOff, AnswersReachingAControllerOffTheSceneOrGoneGrantNothing) {
  ASSERT_NE(won(kHardLevel, 250, kHardLevel), nullptr);
  k->showWin();
  ASSERT_NE(gift(), nullptr);
  const int before = coins();
  // Off the scene but still alive: neither reward is granted.
  engine::RefPtr<GameKernel> held(k);
  k->removeFromParent();
  k->videohardlevel();
  k->videoResultcoin();
  EXPECT_EQ(coins(), before);
  EXPECT_FALSE(store().getBool("Hard_gift_976_get", false));
  EXPECT_FALSE(LevelScene::rewarding);
  // Gone: its observer went with it, and the answers reach nobody.
  held.reset();
  k = nullptr;
  play(0.1);
  for (const VideoType placement : {videoHardGift, videoLevelCoins}) {
    SDKUtil::getInstance()->videoType = placement;
    SDKUtil::getInstance()->getVideoResult(1);
  }
  play(0.1);
  EXPECT_EQ(coins(), before);
}

TEST_F(HandOff, ALevelThatGoesDuringARewardDisplayReleasesRewarding) {
  struct Case {
    const char* what;
    bool hardGift;  // the hard-level gift's video display, else the video coin's
  };
  for (const Case& c : {Case{"hard gift video", true}, Case{"coin video", false}}) {
    if (c.hardGift) {
      ASSERT_NE(won(kHardLevel, 120, kHardLevel), nullptr) << c.what;
      k->showWin();
      ASSERT_NE(gift(), nullptr) << c.what;
      k->videohardlevel();
    } else {
      k = openText(kCalm, kPlainLevel);
      ASSERT_NE(k, nullptr) << c.what;
      k->videoResultcoin();
    }
    play(1.0);
    ASSERT_TRUE(LevelScene::rewarding) << c.what;
    k->removeFromParent();
    k = nullptr;
    EXPECT_FALSE(LevelScene::rewarding) << c.what << ": the buttons that test it must not stay dead";
    play(6.0);
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
  }
}

}  // namespace
}  // namespace boardtest
