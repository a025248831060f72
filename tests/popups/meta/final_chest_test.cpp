// The final chest of the task popup on a bare map, through the real touch dispatch on the virtual clock, with the
// recording SDK class answering its videos: the big chest and the comets of the eight tasks, the card screen and
// the free deal (in the store before the faces show), the claim, the video deal (one request at a time, granted
// once and only for its own answer), the end of the chest on the map, kills during the comets, at the deal and
// after the video deal, a missing chest skeleton, comets whose particles end early, and the eighth task's chest
// leading into the final chest.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AppWorld.h"
#include "JavaVm.h"
#include "../level/PopupTestWorld.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/manifest.h"
#include "engine/particle.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/meta/TaskCards.h"
#include "popups/meta/TaskLayer.h"
#include "scenes/LevelScene.h"

namespace {

constexpr double kFrame = 1.0 / 48;
constexpr int kCardScreenTag = 800;
const engine::Vec2 kTaskButtonAt(620, 1000);

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

class FinalChest : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    ASSERT_NE(testjvm::env(), nullptr);
    // The save folder first: a test may put a manifest of its own there.
    popuptest::useAssets({save.path()});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/task2.plist");
    {
      engine::KeyValueStore::WriteScope fixture;
      store().setInt("maxlevel", 40);
      store().setInt("task_target_index", 9);
      store().setBool("task_frist_tip", true);
      store().setInt("life", 2);
    }
    save.restart();
    startRun();
    testjvm::takeCalls();
    engine::AudioEngine::clearCalls();
  }
  void TearDown() override {
    LevelScene::myLevelScene = nullptr;
    AppWorld::TearDown();
  }

  // What a run of the game sets up before the chest: the chest skeleton as the loading scene caches it, and the map
  // as far as the chest's end looks at it (the live map layer with its task and rainbow buttons) in the running
  // scene.
  void startRun() {
    SpinAnimation::getInstance()->addSkeletonData("candyxiangzi2", "ani/candyxiangzi2/skeleton.atlas",
                                                  "ani/candyxiangzi2/skeleton.json");
    map = new LevelScene();
    map->engine::Layer::init();
    map->autorelease();
    engine::Director::instance().getRunningScene()->addChild(map);
    taskButton = engine::Node::create();
    taskButton->setName("task_btn");
    taskButton->setPosition(kTaskButtonAt);
    map->addChild(taskButton);
    videoFree = engine::Node::create();
    videoFree->setName("video_free");
    videoFree->setPosition(100, 900);
    map->addChild(videoFree);
    LevelScene::myLevelScene = map;
  }
  // Ends the game at once, as a kill would: the scene goes with every pending step and the store is read anew
  // from the save folder; then the next run starts.
  void killAndRestart() {
    map = nullptr;
    taskButton = nullptr;
    videoFree = nullptr;
    LevelScene::myLevelScene = nullptr;
    showNewScene();
    play(kFrame);
    save.restart();
    startRun();
  }

  // The task popup on the map as its task button opens it; with the index 9 it starts the final chest itself.
  TaskLayer* openChest() {
    TaskLayer* popup = TaskLayer::create();
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr) return nullptr;
    popup->openOn(map, 500, 10010);
    return popup;
  }
  template <typename Done>
  static bool playUntil(Done done, double limit = 15) {
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      play(kFrame);
    }
    return done();
  }
  static engine::Node* cardScreen(const TaskLayer* popup) { return popup->getChildByTag(kCardScreenTag); }
  // Opens the chest and plays on until the claim button takes touches.
  TaskLayer* toClaim() {
    TaskLayer* popup = openChest();
    if (popup == nullptr) return nullptr;
    EXPECT_TRUE(playUntil([popup] { return popup->claimButton != nullptr && popup->claimButton->isTouchEnabled(); }));
    return popup;
  }
  // ... then claims and plays on until the video button takes touches.
  TaskLayer* toVideoOffer() {
    TaskLayer* popup = toClaim();
    if (popup == nullptr) return nullptr;
    tap(popup->claimButton);
    EXPECT_TRUE(playUntil([popup] { return popup->videoButton->isVisible() && popup->videoButton->isTouchEnabled(); }));
    testjvm::takeCalls();
    return popup;
  }
  static void tap(const engine::Node* node) { popuptest::tapCentre(node, popuptest::TapFrames::AfterEach); }
  // The Java side's video answer; a frame delivers it on the main thread.
  static void answerVideo(int result) {
    testjvm::answerVideo(result);
    engine::Director::instance().step(0);
  }
  static int count(const std::string& calls, const std::string& call) {
    int n = 0;
    for (size_t at = calls.find(call); at != std::string::npos; at = calls.find(call, at + 1)) ++n;
    return n;
  }
  static int played(const std::string& path) {
    int n = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) n += call.path == path;
    return n;
  }
  // The sprites of `parent` showing `picture`.
  static int sprites(const engine::Node* parent, const std::string& picture) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      n += sprite != nullptr && sprite->pictureName() == picture;
    }
    return n;
  }
  static engine::Sprite* bigChest(const TaskLayer* popup) {
    for (engine::Node* child : popup->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == "task/bigbaoxiang.png") return sprite;
    }
    return nullptr;
  }
  // The video deal's grants as the store holds them: the lives refilled, in-level booster 0, pre-level booster 3.
  static bool videoCardsStored() {
    return store().getInt("life", 0) == 5 && store().getInt("tool_0", -1) == 1 && store().getInt("out_tool_3", 0) == 1;
  }
  static bool nothingOfTheVideoDeal() {
    return store().getInt("life", 0) == 2 && store().getInt("tool_0", -1) == -1 &&
           store().getInt("out_tool_3", 0) == 0;
  }

  LevelScene* map = nullptr;
  engine::Node* taskButton = nullptr;
  engine::Node* videoFree = nullptr;
};

TEST_F(FinalChest, TheBigChestTakesTheCometsOfTheEightTasksAndOpensTheCardScreen) {
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->iconRow, nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  ASSERT_NE(popup->previewButton, nullptr);
  EXPECT_FALSE(popup->previewButton->isVisible());
  engine::Sprite* chest = bigChest(popup);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->getLocalZOrder(), 99);
  EXPECT_FLOAT_EQ(chest->getScale(), 0.30898875f);
  EXPECT_EQ(played("music/chest_appear.mp3"), 1);

  play(1.1 + kFrame);  // the chest stands in the middle
  EXPECT_EQ(chest->getPosition(), engine::Vec2(360, 590));
  play(0.4);  // task 1's icon is hit
  int hits = 0;
  for (const engine::Node* child : popup->iconRow->getChildren()) {
    const auto* hit = dynamic_cast<const engine::Armature*>(child);
    if (hit == nullptr) continue;
    ++hits;
    const engine::Node* icon = popup->iconRow->getChildByName("Sprite_31");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(hit->getPosition(), icon->getPosition() - engine::Vec2(0, 30));
  }
  EXPECT_EQ(hits, 1);
  play(0.3);  // its comet leaves
  const engine::ParticleSystem* comet = nullptr;
  for (const engine::Node* child : popup->iconRow->getChildren()) {
    if (const auto* p = dynamic_cast<const engine::ParticleSystem*>(child)) comet = p;
  }
  ASSERT_NE(comet, nullptr);
  EXPECT_EQ(comet->descriptionFile(), "lizi/FX_Hero_Comet.plist");
  EXPECT_EQ(comet->getLocalZOrder(), 20);
  EXPECT_EQ(comet->getColor(), (engine::Color3B{164, 25, 64}));
  EXPECT_FLOAT_EQ(chest->getScale(), 0.30898875f);
  play(0.5);  // it arrives
  EXPECT_NEAR(chest->getScale(), taskcards::chestScale(1), 1e-6f);
  double until = 0;
  ASSERT_TRUE(playUntil([&until] {
    until += kFrame;
    return played("music/chest_open.mp3") == 1;
  }));
  EXPECT_NEAR(2.3 + kFrame + until, 5.1, 2 * kFrame) << "the eighth arrives 5.1 s after the opening";
  EXPECT_NEAR(chest->getScale(), 0.5f, 0.01f);
  EXPECT_EQ(cardScreen(popup), nullptr);

  play(0.5);  // grown and thrown down: the card screen
  engine::Node* screen = cardScreen(popup);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(bigChest(popup), nullptr);
  EXPECT_EQ(screen->getLocalZOrder(), 20);
  auto* panel = dynamic_cast<engine::ui::Panel*>(screen);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getBackGroundColorOpacity(), 130);
  EXPECT_TRUE(panel->isTouchEnabled());
  EXPECT_EQ(popup->cardScreenUp, 1);
  ASSERT_NE(popup->rootNode, nullptr);
  EXPECT_FALSE(popup->rootNode->isVisible());
  ASSERT_NE(popup->chestSkeleton, nullptr);
  EXPECT_EQ(popup->chestSkeleton->getParent(), screen);
  EXPECT_EQ(popup->chestSkeleton->getPosition(), engine::Vec2(360, 1280.0f / 3));
  EXPECT_FLOAT_EQ(popup->chestSkeleton->getScale(), 0.8f);
  EXPECT_EQ(popup->chestSkeleton->currentAnimation(), "animation2");
  EXPECT_FLOAT_EQ(popup->chestSkeleton->mixFor("animation", "animation2"), 0.1f);
  EXPECT_FLOAT_EQ(popup->chestSkeleton->mixFor("animation2", "animation3"), 0.1f);
  EXPECT_FLOAT_EQ(popup->chestSkeleton->mixFor("animation3", "animation"), 0.1f);
  for (engine::ui::Button* button : {popup->claimButton, popup->videoButton, popup->cardCloseButton}) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << button->getName();
    EXPECT_EQ(button->getLocalZOrder(), 10) << button->getName();
  }
  EXPECT_EQ(popup->claimButton->getPosition(), engine::Vec2(360, 200));
  EXPECT_EQ(popup->videoButton->getPosition(), engine::Vec2(360, 200));
  EXPECT_EQ(popup->cardCloseButton->getPosition(), engine::Vec2(640, 1180));
  // The free cards are paid with the index 10 before a card has shown its face.
  EXPECT_EQ(store().getInt("task_target_index", 1), 10);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_EQ(store().getInt("tool_1", -1), 1);
  EXPECT_EQ(store().getInt("out_tool_1", 0), 1);
  EXPECT_TRUE(nothingOfTheVideoDeal());
  EXPECT_EQ(popup->cards[0], nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  play(0.4 + kFrame);
  EXPECT_EQ(sprites(screen, "task/open/Congratulations.png"), 1);
  for (const engine::Node* child : screen->getChildren()) {
    const auto* title = dynamic_cast<const engine::Sprite*>(child);
    if (title != nullptr && title->pictureName() == "task/open/Congratulations.png") {
      EXPECT_EQ(title->getPosition(), engine::Vec2(360, 1180));
    }
  }
}

TEST_F(FinalChest, TheFreeDealTurnsThreeCardsIntoTheirRowThenTheClaimButtonComes) {
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(playUntil([popup] { return cardScreen(popup) != nullptr; }));
  play(0.6 + kFrame);  // the deal
  engine::Node* screen = cardScreen(popup);
  for (int k = 0; k < 3; ++k) {
    ASSERT_NE(popup->cards[k], nullptr) << k;
    EXPECT_EQ(popup->cards[k]->getParent(), screen);
    EXPECT_EQ(popup->cards[k]->getLocalZOrder(), 1);
    EXPECT_EQ(popup->cards[k]->pictureName(), "task/open/kabeimian.png") << k;
    EXPECT_FLOAT_EQ(popup->cards[k]->getSkewY(), 180.0f) << k;
  }
  EXPECT_FALSE(popup->cards[1]->isVisible()) << "card 1 waits 1 s";
  EXPECT_FALSE(popup->cards[2]->isVisible());
  EXPECT_EQ(popup->cards[2]->getPosition(), popup->chestSkeleton->getPosition() + engine::Vec2(0, 30));

  ASSERT_TRUE(playUntil([popup] { return popup->claimButton->isVisible(); }, 4));
  const char* faces[] = {"task/open/Coins.png", "task/open/chuizi.png", "task/open/jia3.png"};
  for (int k = 0; k < 3; ++k) {
    const engine::Sprite* card = popup->cards[k];
    EXPECT_EQ(card->pictureName(), faces[k]) << k;
    const engine::Vec2 place = taskcards::rowPlace(k, engine::Size(720, 1280), card->getContentSize());
    EXPECT_NEAR(card->getPositionX(), place.x, 1e-3) << k;
    EXPECT_NEAR(card->getPositionY(), place.y, 1e-3) << k;
    EXPECT_NEAR(card->getSkewY(), 360.0f, 1e-3) << k;
    EXPECT_NEAR(card->getScale(), 1.0f, 1e-3) << k;
    EXPECT_EQ(played("music/sfx_chest_card" + std::to_string(k + 1) + ".mp3"), 1) << k;
  }
  int sparkles = 0;
  for (const engine::Node* child : popup->cards[2]->getChildren()) {
    const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
    sparkles += p != nullptr && p->descriptionFile() == "lizi/fanpaitexiao.plist" && p->getLocalZOrder() == -1;
  }
  EXPECT_EQ(sparkles, 4);
  EXPECT_EQ(played("music/sfx_chest_open.mp3"), 3);
  EXPECT_FALSE(popup->claimButton->isTouchEnabled()) << "it fades in first";
  EXPECT_FALSE(popup->videoButton->isVisible());
  EXPECT_FALSE(popup->cardCloseButton->isVisible());
  play(0.3 + kFrame);
  EXPECT_TRUE(popup->claimButton->isTouchEnabled());
  EXPECT_EQ(popup->claimButton->getOpacity(), 255);
  EXPECT_EQ(store().getInt("coin", 0), 50) << "paid once, at the deal";
}

TEST_F(FinalChest, ClaimTheVideoDealAndTheVideoButtonThenClosesTheChestOnTheMap) {
  TaskLayer* popup = toClaim();
  ASSERT_NE(popup, nullptr);
  tap(popup->claimButton);
  EXPECT_FALSE(popup->claimButton->isTouchEnabled());
  play(0.8 + kFrame);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(popup->cards[k], nullptr) << k;
  EXPECT_EQ(sprites(cardScreen(popup), "task/open/Coins.png"), 0);
  ASSERT_TRUE(playUntil([popup] { return popup->videoButton->isTouchEnabled(); }, 3));
  EXPECT_FALSE(popup->claimButton->isVisible());
  EXPECT_TRUE(popup->cardCloseButton->isVisible());
  EXPECT_TRUE(popup->chestSkeleton->isVisible());
  EXPECT_EQ(popup->chestSkeleton->currentAnimation(), "animation");
  testjvm::takeCalls();

  tap(popup->videoButton);
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(count(calls, "UMUserAgent(bonus,box_9_click)"), 1) << calls;
  EXPECT_EQ(count(calls, "showVideo(14)"), 1) << calls;
  EXPECT_TRUE(nothingOfTheVideoDeal());
  answerVideo(1);
  EXPECT_EQ(popup->videoDeals, 1);
  EXPECT_TRUE(videoCardsStored());
  EXPECT_EQ(store().getInt("task_target_index", 1), 10);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_EQ(count(testjvm::takeCalls(), "UMUserAgent(bonus,box_9_success)"), 1);
  EXPECT_FALSE(popup->videoButton->isTouchEnabled());
  answerVideo(1);  // a second answer grants nothing more
  EXPECT_EQ(popup->videoDeals, 1);
  play(0.9 + kFrame);
  EXPECT_FALSE(popup->videoButton->isVisible());

  ASSERT_TRUE(playUntil([popup] { return popup->videoButton->isTouchEnabled(); }, 4));
  const char* faces[] = {"task/open/tili.png", "task/open/shaozi.png", "task/open/caiqiu.png"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(popup->cards[k]->pictureName(), faces[k]) << k;
  EXPECT_EQ(popup->videoButton->normalPicture(), "task/open/claimshiping.png");
  EXPECT_FALSE(popup->claimButton->isVisible());
  EXPECT_TRUE(LevelScene::rewarding);

  tap(popup->videoButton);  // now it ends the chest
  EXPECT_EQ(count(testjvm::takeCalls(), "showVideo(14)"), 0);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(cardScreen(popup), nullptr);
  EXPECT_EQ(popup->cardScreenUp, 0);
  EXPECT_FALSE(taskButton->isVisible());
  EXPECT_EQ(videoFree->getPosition(), engine::Vec2(545, 1000));
  answerVideo(1);
  EXPECT_TRUE(videoCardsStored());
  EXPECT_EQ(store().getInt("tool_0", -1), 1) << "once";
}

TEST_F(FinalChest, TheCloseButtonEndsTheChestWithTheFreeCardsKeptAndTheMapAsItIs) {
  struct Case {
    const char* what;
    bool map;
    bool videoFree;
  };
  const Case cases[] = {{"the map with both buttons", true, true},
                        {"the map without the rainbow button", true, false},
                        {"the map gone", false, false}};
  for (const Case& c : cases) {
    taskButton->setVisible(true);
    videoFree->setPosition(100, 900);
    videoFree->setName(c.videoFree ? "video_free" : "elsewhere");
    LevelScene::myLevelScene = c.map ? map : nullptr;
    store().setInt("task_target_index", 9);
    TaskLayer* popup = toVideoOffer();
    ASSERT_NE(popup, nullptr) << c.what;
    ASSERT_TRUE(popup->cardCloseButton->isTouchEnabled()) << c.what;
    tap(popup->cardCloseButton);
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
    EXPECT_EQ(cardScreen(popup), nullptr) << c.what;
    EXPECT_EQ(taskButton->isVisible(), !c.map) << c.what;
    EXPECT_EQ(videoFree->getPosition(), c.videoFree ? engine::Vec2(545, 1000) : engine::Vec2(100, 900)) << c.what;
    EXPECT_EQ(store().getInt("task_target_index", 1), 10) << c.what;
    EXPECT_TRUE(nothingOfTheVideoDeal()) << c.what;
    answerVideo(1);
    EXPECT_TRUE(nothingOfTheVideoDeal()) << c.what;
    popup->removeFromParent();
    play(kFrame);
  }
}

TEST_F(FinalChest, AnAnswerThatIsNotTheDealsOwnGrantsNothingAndTheOfferStays) {
  struct Case {
    const char* what;
    std::function<void(FinalChest&, TaskLayer*)> between;  // after the video is asked for
    int result;
    bool offerStays;
    bool gone;  // the popup is destroyed by then
  };
  const Case cases[] = {
      {"not watched to the end", [](FinalChest&, TaskLayer*) {}, 0, true, false},
      {"another video asked since", [](FinalChest&, TaskLayer*) { SDKUtil::getInstance()->startVideo(videoWinDouble); },
       1, true, false},
      {"the bridge gave up, then the chest closed",
       [](FinalChest&, TaskLayer* popup) {
         play(3.1);
         tap(popup->cardCloseButton);
       },
       1, false, false},
      {"the popup removed", [](FinalChest&, TaskLayer* popup) { popup->removeFromParent(); }, 1, false, true},
  };
  for (const Case& c : cases) {
    store().setInt("task_target_index", 9);
    TaskLayer* popup = toVideoOffer();
    ASSERT_NE(popup, nullptr) << c.what;
    tap(popup->videoButton);
    EXPECT_EQ(count(testjvm::takeCalls(), "showVideo(14)"), 1) << c.what;
    c.between(*this, popup);
    answerVideo(c.result);
    play(kFrame);
    EXPECT_TRUE(nothingOfTheVideoDeal()) << c.what;
    EXPECT_EQ(count(testjvm::takeCalls(), "box_9_success"), 0) << c.what;
    if (!c.gone) {
      EXPECT_EQ(popup->videoDeals, 0) << c.what;
    }
    if (c.offerStays) {
      EXPECT_TRUE(LevelScene::rewarding) << c.what;
      EXPECT_TRUE(popup->videoButton->isTouchEnabled()) << c.what;
      tap(popup->videoButton);
      EXPECT_EQ(count(testjvm::takeCalls(), "showVideo(14)"), 1) << c.what << ": asked again";
      answerVideo(1);
      EXPECT_TRUE(videoCardsStored()) << c.what;
      EXPECT_EQ(popup->videoDeals, 1) << c.what;
    } else {
      EXPECT_FALSE(LevelScene::rewarding) << c.what;
    }
    if (!c.gone) popup->removeFromParent();
    play(kFrame);
    EXPECT_FALSE(LevelScene::rewarding) << c.what;
    store().setInt("life", 2);
    store().setInt("tool_0", -1);
    store().setInt("out_tool_3", 0);
    PropSystem::purgeInstance();
    LifeSystem::purgeInstance();
  }
}

TEST_F(FinalChest, TapsWhileTheVideoIsAwaitedAskNothingMoreAndTheAnswerPaysOnce) {
  TaskLayer* popup = toVideoOffer();
  ASSERT_NE(popup, nullptr);
  tap(popup->videoButton);
  play(1.0);
  tap(popup->videoButton);  // the bridge's overlay still stands
  tap(popup->cardCloseButton);
  EXPECT_EQ(count(testjvm::takeCalls(), "showVideo(14)"), 1);
  EXPECT_NE(cardScreen(popup), nullptr) << "the close button is under the overlay too";
  answerVideo(1);
  answerVideo(1);
  EXPECT_EQ(popup->videoDeals, 1);
  EXPECT_TRUE(videoCardsStored());
  EXPECT_EQ(PropSystem::getInstance()->tool0, 1);
}

TEST_F(FinalChest, AKillAtTheDealFindsTheIndexTenAndTheFreeCardsOnce) {
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(playUntil([popup] { return cardScreen(popup) != nullptr; }));
  save.restart();  // the game is killed: what the store holds is what the next run finds
  EXPECT_EQ(store().getInt("task_target_index", 1), 10);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_EQ(store().getInt("tool_1", -1), 1);
  EXPECT_EQ(store().getInt("out_tool_1", 0), 1);
  ASSERT_TRUE(playUntil([popup] { return popup->claimButton->isTouchEnabled(); }));
  tap(popup->claimButton);
  play(2);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  EXPECT_EQ(PropSystem::getInstance()->coin, 50);
  EXPECT_EQ(store().getInt("tool_1", -1), 1);
}

TEST_F(FinalChest, WithoutTheChestSkeletonTheCardsDealFromItsSpotAndEverythingStillPays) {
  SpinAnimation::destroy();
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(playUntil([popup] { return cardScreen(popup) != nullptr; }));
  EXPECT_EQ(popup->chestSkeleton, nullptr);
  EXPECT_EQ(store().getInt("coin", 0), 50);
  play(0.6 + kFrame);
  ASSERT_NE(popup->cards[0], nullptr);
  EXPECT_EQ(popup->cards[2]->getPosition(), engine::Vec2(360, 1280.0f / 3 + 30));
  ASSERT_TRUE(playUntil([popup] { return popup->claimButton->isTouchEnabled(); }));
  tap(popup->claimButton);
  ASSERT_TRUE(playUntil([popup] { return popup->videoButton->isTouchEnabled(); }, 3));
  tap(popup->videoButton);
  answerVideo(1);
  EXPECT_TRUE(videoCardsStored());
  ASSERT_TRUE(playUntil([popup] { return popup->videoButton->isTouchEnabled(); }, 4));
  EXPECT_EQ(popup->cards[0]->pictureName(), "task/open/tili.png");
  tap(popup->videoButton);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_FALSE(taskButton->isVisible());
}

TEST_F(FinalChest, APopupRemovedDuringTheCometsGivesTheRewardingFlagBack) {
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  play(2.0);
  EXPECT_TRUE(LevelScene::rewarding);
  popup->removeFromParent();
  play(6.0);
  EXPECT_FALSE(LevelScene::rewarding);
  EXPECT_EQ(store().getInt("task_target_index", 1), 9) << "no deal without the card screen";
}

// The comet's particles may end before the comet arrives: the chest still grows and opens on time, and no trail,
// however long its particles last, stays after its flight.
TEST_F(FinalChest, CometsOfAnyLengthLeadToTheCardScreenAndLeaveNoTrail) {
  struct Case {
    const char* what;
    float particleSeconds;  // the comet's particle duration; -1: endless, as the sample's
  };
  const Case cases[] = {{"endless particles", -1}, {"particles ending after 0.1 s", 0.1f}};
  const auto comets = [](const TaskLayer* popup) {
    int n = 0;
    for (const engine::Node* child : popup->iconRow->getChildren()) {
      const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
      n += p != nullptr && p->descriptionFile() == "lizi/FX_Hero_Comet.plist";
    }
    return n;
  };
  for (const Case& c : cases) {
    std::filesystem::create_directories(save.path() + "manifest");
    save.write("manifest/comet.json", "{\"particles\": {\"lizi/FX_Hero_Comet.plist\": {\"duration\": " +
                                          std::to_string(c.particleSeconds) + "}}}");
    engine::AssetManifest::instance().reload();
    store().setInt("task_target_index", 9);
    TaskLayer* popup = openChest();
    ASSERT_NE(popup, nullptr) << c.what;
    ASSERT_NE(popup->iconRow, nullptr) << c.what;
    play(1.1 + 0.4 + 0.3 + 0.2);  // task 1's comet is on its way
    EXPECT_EQ(comets(popup), c.particleSeconds < 0 ? 1 : 0) << c.what;
    play(0.3 + kFrame);  // it has arrived
    const engine::Sprite* chest = bigChest(popup);
    ASSERT_NE(chest, nullptr) << c.what;
    EXPECT_NEAR(chest->getScale(), taskcards::chestScale(1), 1e-6f) << c.what;
    EXPECT_LE(comets(popup), 1) << c.what << ": only task 2's";
    ASSERT_TRUE(playUntil([popup] { return cardScreen(popup) != nullptr; }, 4)) << c.what;
    EXPECT_EQ(comets(popup), 0) << c.what;
    EXPECT_EQ(store().getInt("task_target_index", 1), 10) << c.what;
    popup->removeFromParent();
    play(kFrame);
  }
}

// The eighth task's chest pays its entry with the index 9 and its closing step starts the final chest at once.
TEST_F(FinalChest, TheEighthChestPaysItsEntryThenTheFinalChestFollows) {
  {
    engine::KeyValueStore::WriteScope eighth;
    store().setInt("task_target_index", 8);
    store().setInt("task_8_target", 120);  // the sample table's goal of task 8
  }
  TaskLayer* popup = openChest();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(bigChest(popup), nullptr);
  ASSERT_TRUE(playUntil([popup] { return popup->chestClaimButton != nullptr && popup->chestClaimButton->isTouchEnabled(); }, 3));
  testjvm::takeCalls();
  tap(popup->chestClaimButton);
  play(0.5 + kFrame);
  std::string calls = testjvm::takeCalls();
  EXPECT_EQ(count(calls, "UMUserAgent(bonus,bracelet_box_8)"), 1) << calls;
  EXPECT_EQ(count(calls, "showInters("), 0) << calls;
  EXPECT_EQ(store().getInt("task_target_index", 1), 9);
  EXPECT_EQ(store().getInt("coin", 0), 300);
  EXPECT_EQ(bigChest(popup), nullptr);

  play(1.6);  // the second icon starts
  EXPECT_EQ(count(testjvm::takeCalls(), "showInters("), 0);
  EXPECT_EQ(bigChest(popup), nullptr);
  play(1.6);  // and ends with the closing step
  calls = testjvm::takeCalls();
  EXPECT_EQ(count(calls, "showInters(5)"), 1) << calls;
  EXPECT_NE(bigChest(popup), nullptr);
  EXPECT_TRUE(LevelScene::rewarding);
  ASSERT_TRUE(playUntil([popup] { return cardScreen(popup) != nullptr; }, 6));
  EXPECT_EQ(store().getInt("task_target_index", 1), 10);
  EXPECT_EQ(store().getInt("coin", 0), 350);
  EXPECT_EQ(count(testjvm::takeCalls(), "bracelet_box_"), 0);
}

// A kill during the comets finds nothing paid and the chest to play again; a kill just after the video deal finds
// both deals paid once with the index 10.
TEST_F(FinalChest, AKillDuringTheCometsOrAfterTheVideoDealPaysEachDealOnce) {
  {
    TaskLayer* popup = openChest();
    ASSERT_NE(popup, nullptr);
    play(3.0);
    ASSERT_NE(bigChest(popup), nullptr);
    killAndRestart();
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(store().getInt("task_target_index", 1), 9);
    EXPECT_EQ(store().getInt("coin", 0), 0);
    EXPECT_EQ(store().getInt("tool_1", -1), -1);
    EXPECT_TRUE(nothingOfTheVideoDeal());
  }
  {
    SCOPED_TRACE("the next run plays the chest again");
    TaskLayer* popup = toVideoOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(store().getInt("coin", 0), 50);
    tap(popup->videoButton);
    answerVideo(1);
    EXPECT_TRUE(videoCardsStored());
    killAndRestart();
    EXPECT_EQ(store().getInt("task_target_index", 1), 10);
    EXPECT_EQ(store().getInt("coin", 0), 50);
    EXPECT_EQ(store().getInt("tool_1", -1), 1);
    EXPECT_EQ(store().getInt("out_tool_1", 0), 1);
    EXPECT_TRUE(videoCardsStored());
    EXPECT_EQ(PropSystem::getInstance()->tool0, 1);
    EXPECT_EQ(LifeSystem::lives(), 5);
    play(3);
    EXPECT_TRUE(videoCardsStored()) << "the dealt cards pay nothing more";
  }
}

}  // namespace
