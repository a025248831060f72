// The level scene host on the sample levels and the virtual clock, with the recording SDK class of the app's tests
// in a real JVM: the live-scene pointers (also when a second level scene follows), the controller at z-order 2
// under the curtain, a controller that cannot be set up, the start-level report up to level 1750, the coin bar's
// layout and its plus icon by "maxlevel", the bar that takes a touch only while an out-of-moves offer raises it (the
// coin shop then opens), the coin counter's steps and its 0.05 s tick, the event mode that builds the event
// controller, the seed of rand, and the host's debugging entry that opens a level in the level scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "JavaVm.h"
#include "LogCapture.h"
#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "board/DebugBoard.h"
#include "board/CarnivalGame.h"
#include "board/GameKernel.h"
#include "carnival/Carnival.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/StartScene.h"

extern "C" int tolvane_debug_open_level(int level);
extern "C" const char* tolvane_debug_state();

namespace {

// One frame at 48 a second, about 0.021 s. The coin counter's 0.05 s tick therefore spans more
// than two frames, and a loop that plays frame by frame sees each text between two ticks.
constexpr double kFrame = 1.0 / 48;
// A level of the samples without a lesson at its start.
constexpr int kPlainLevel = 8;

// Most tests here run in the same order: set the statics and stores a level scene reads while it
// is built, open the scene, then inspect its layer's children, the recorded Java calls and the
// audio log. The statics belong to the process, so a test that changes the scene type puts it back
// at its end.
class LevelSceneHost : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    // The SDK calls are recorded in the JVM. A fatal failure in SetUp keeps gtest from running the
    // test body, so no test goes on to read calls that could not be recorded.
    ASSERT_NE(testjvm::env(), nullptr);
    const char* generated = std::getenv("TOLVANE_GENERATED_ASSETS");
    const char* assets = std::getenv("TOLVANE_ASSETS");
    // The generated level maps and the assets are two separate roots. An unset variable becomes an
    // empty path, since a std::string must not be built from a null pointer.
    engine::FileUtils::instance().setSearchPaths({generated != nullptr ? generated : "", assets != nullptr ? assets : ""});
    board::registerLevelAnimations();
    // The fixed seed, the audio log and the recorded calls are shared by the whole process. What
    // an earlier test left in them would otherwise count as this test's own.
    engine::clock::clearFixedSeed();
    engine::AudioEngine::clearCalls();
    testjvm::takeCalls();
  }
  void TearDown() override {
    // Cleared here as well, because a failed ASSERT leaves the test before its own clearing line
    // and the next suite would then run on the fixed seed.
    engine::clock::clearFixedSeed();
    AppWorld::TearDown();
  }

  // Opens `level` in a new level scene made the running one; its layer, or null when the scene has none.
  static GameScene* open(int level) {
    // The level has to be set before createScene, which builds the controller for it; a later
    // change would not reach the controller already built.
    LevelScene::curLevel = level;
    engine::Scene* scene = GameScene::createScene();
    if (scene == nullptr) return nullptr;
    engine::Director::instance().replaceScene(scene);
    // The director takes a replaced scene over at its next step. A step of zero seconds makes it
    // the running one without moving any animation or the coin counter.
    engine::Director::instance().step(0);
    // The scene owns the layer, so the pointer returned is good only while that scene lives. The
    // cast gives null when the first child is of another type.
    return scene->getChildren().empty() ? nullptr : dynamic_cast<GameScene*>(scene->getChildren().front());
  }
  // Opens the plain level with `coins` in the wallet; its layer, or null when it has no coin label.
  static GameScene* openWithCoins(int coins) {
    // Set before opening, because the label and shownCoins start from the wallet as it stands
    // then; set afterwards, the same amount would be counted up in steps.
    PropSystem::getInstance()->coin = coins;
    GameScene* layer = open(kPlainLevel);
    return layer != nullptr && layer->coinLabel != nullptr ? layer : nullptr;
  }
  // The cast also accepts derived classes, so this finds the event controller too. Null means that
  // the layer has no controller, which one test expects.
  static GameKernel* kernelOf(const GameScene* layer) {
    for (engine::Node* child : layer->getChildren()) {
      if (auto* kernel = dynamic_cast<GameKernel*>(child)) return kernel;
    }
    return nullptr;
  }
  static bool hasCall(const std::string& calls, const std::string& call) {
    // Both strings are wrapped in line breaks so that only a whole recorded line matches, the
    // first and the last included. A call that merely ends in the wanted text does not count.
    return ("\n" + calls + "\n").find("\n" + call + "\n") != std::string::npos;
  }
  static void setMaxLevel(int level) { engine::KeyValueStore::instance().setInt("maxlevel", level); }
  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // Half the content size is a point in the node's own space. Converting it to world space takes
    // in the node's scale and its parents, so a tap there hits the bar wherever it was laid out.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  // Press and release carry the same touch id and point with no frame between them, so no
  // animation can move the target away before the release.
  static void tapAt(const engine::Vec2& point) {
    engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, point);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, point);
  }
  static bool musicPlayed(const std::string& path) {
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
      // The loop flag is part of the match, so a single playing of the same file is not taken for
      // background music. The log reaches back to SetUp.
      if (call.path == path && call.loop) return true;
    }
    return false;
  }
};

TEST_F(LevelSceneHost, ItBecomesTheLiveSceneAndHoldsTheControllerTheCoinBarAndTheCurtain) {
  LevelScene map;
  StartScene title;
  LevelScene::myLevelScene = &map;
  StartScene::mystartScene = &title;
  setMaxLevel(10);
  GameScene* layer = open(kPlainLevel);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(GameScene::vorpleScene, layer);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  EXPECT_EQ(StartScene::mystartScene, nullptr);
  EXPECT_EQ(layer->getLocalZOrder(), 0);

  GameKernel* kernel = kernelOf(layer);
  ASSERT_NE(kernel, nullptr);
  EXPECT_EQ(kernel->getLocalZOrder(), 2);
  EXPECT_EQ(kernel->level, kPlainLevel);
  ASSERT_NE(layer->coinBar, nullptr);
  EXPECT_EQ(layer->coinBar->getName(), "coinBar");
  EXPECT_EQ(layer->coinBar->getParent(), layer);
  EXPECT_EQ(layer->coinBar->getLocalZOrder(), 0);
  engine::Node* curtain = layer->getChildByName("jump_scene");
  ASSERT_NE(curtain, nullptr) << "the curtain opens over the new level";
  EXPECT_EQ(curtain->getLocalZOrder(), 1000);
  EXPECT_TRUE(musicPlayed("music/game_bg.mp3"));

  const std::string calls = testjvm::takeCalls();
  EXPECT_TRUE(hasCall(calls, "loadInters(2)")) << calls;
  EXPECT_TRUE(hasCall(calls, "hideBanner(0)")) << calls;
  // The map and the title are locals of this test. A static still set after it would point to a
  // destroyed object.
  LevelScene::myLevelScene = nullptr;
  StartScene::mystartScene = nullptr;
}

TEST_F(LevelSceneHost, TheSecondLevelSceneTakesOverTheLivePointerAndClearsTheMapAndTitlePointers) {
  GameScene* first = open(kPlainLevel);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(GameScene::vorpleScene, first);
  LevelScene map;
  StartScene title;
  LevelScene::myLevelScene = &map;
  StartScene::mystartScene = &title;
  // The second scene is built while the first still runs, so its set-up claims the pointer before
  // the first one is torn down.
  GameScene* second = open(kPlainLevel);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(GameScene::vorpleScene, second);
  EXPECT_EQ(LevelScene::myLevelScene, nullptr);
  EXPECT_EQ(StartScene::mystartScene, nullptr);
  // The first layer goes only after the second has claimed the pointer. If its teardown cleared
  // the pointer without checking whose it was, the next line would find null.
  play(kFrame);  // the first scene has gone
  EXPECT_EQ(GameScene::vorpleScene, second);
}

TEST_F(LevelSceneHost, AControllerThatCannotBeSetUpLeavesTheSceneWithItsBarAndCurtainAndNoController) {
  const char* assets = std::getenv("TOLVANE_ASSETS");
  engine::FileUtils::instance().setSearchPaths({assets != nullptr ? assets : ""});  // no generated level maps
  // The capture has to stand before the scene is opened, as the controller's message is logged
  // during the set-up.
  testsupport::LogCapture log;
  GameScene* layer = open(kPlainLevel);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(log.has("GameKernel: level 8 could not be set up; no controller"));
  EXPECT_EQ(kernelOf(layer), nullptr);
  EXPECT_EQ(GameScene::vorpleScene, layer);
  ASSERT_NE(layer->coinBar, nullptr);
  EXPECT_EQ(layer->coinBar->getParent(), layer);
  EXPECT_NE(layer->coinLabel, nullptr);
  EXPECT_NE(layer->getChildByName("jump_scene"), nullptr);
}

TEST_F(LevelSceneHost, LevelsUpTo1750ReportTheirStartAndRankModeReportsNothing) {
  struct Case {
    int level;
    bool reported;
  };
  for (const Case& c : {Case{1, true}, Case{1750, true}, Case{1751, false}}) {
    // Drops what the level before reported, so the checks below see only the calls of the level
    // opened next.
    testjvm::takeCalls();
    GameScene* layer = open(c.level);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(kernelOf(layer), nullptr) << c.level;
    const std::string calls = testjvm::takeCalls();
    EXPECT_EQ(hasCall(calls, "UMStartLevel(" + std::to_string(c.level) + ")"), c.reported) << calls;
    // Looks for a start report of any level. When one is due, the first report found must already
    // be this level's; when none is due, as at 1751, the name must not occur at all.
    EXPECT_EQ(calls.find("UMStartLevel("), c.reported ? calls.find("UMStartLevel(" + std::to_string(c.level)) : std::string::npos)
        << calls;
  }
}

TEST_F(LevelSceneHost, TheBarLaidOutAsDrawnWithItsPlusIconGreyUpToLevel7AndNoTouchEitherWay) {
  struct Case {
    int maxLevel;
    const char* plus;
  };
  // 7 and 8 are the two sides of the change of icon. The stored value is set before each opening,
  // since the bar picks its picture while it is built.
  for (const Case& c : {Case{1, "level/add_hui.png"}, Case{7, "level/add_hui.png"}, Case{8, "level/add.png"}}) {
    setMaxLevel(c.maxLevel);
    GameScene* layer = open(kPlainLevel);
    ASSERT_NE(layer, nullptr);
    auto* bar = dynamic_cast<engine::ui::Button*>(layer->coinBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isTouchEnabled()) << c.maxLevel;
    auto* plus = bar->getChildByName<engine::Sprite>("add");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->pictureName(), c.plus) << c.maxLevel;
    EXPECT_EQ(plus->getLocalZOrder(), 2);
    const engine::Size barSize = bar->getContentSize();
    EXPECT_EQ(plus->getPosition(),
              engine::Vec2(barSize.width - plus->getContentSize().width / 2, barSize.height / 2 - 2));
    EXPECT_EQ(bar->normalPicture(), "level/top_tiao.png");
    EXPECT_EQ(bar->pressedPicture(), "level/top_tiao.png");
    // In the 720 x 1280 design the bar stands at x 550, 170 from the right edge, and one and a
    // half of its own heights below the top.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(720 - 170, 1280 - 1.5f * barSize.height));
    auto* coin = bar->getChildByName<engine::Sprite>("dia_sp");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->pictureName(), "level/jinbi.png");
    // The coin is scaled to the bar's height whatever its picture's size, so the product is
    // compared and not the scale itself.
    EXPECT_FLOAT_EQ(coin->getContentSize().height * coin->getScale(), barSize.height);
    EXPECT_EQ(coin->getPosition(), engine::Vec2(0, barSize.height / 2));
    ASSERT_NE(layer->coinLabel, nullptr);
    EXPECT_EQ(layer->coinLabel->getLocalZOrder(), 10);
    EXPECT_EQ(layer->coinLabel->getTextColor(), engine::Color4B(152, 76, 2, 255));
    EXPECT_EQ(layer->coinLabel->getParent(), bar);
    EXPECT_EQ(layer->coinLabel->getPosition(), engine::Vec2(barSize.width / 2, barSize.height / 2));
    EXPECT_EQ(layer->coinLabel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << "centred on the bar";
    EXPECT_EQ(layer->coinLabel->fontName(), "fonts/MIKADO.TTF");
    EXPECT_FLOAT_EQ(layer->coinLabel->getFontSize(), 36);
  }
}

TEST_F(LevelSceneHost, ANarrowWindowScalesTheBarAndKeepsItsPlaceFromTheRightEdge) {
  engine::GLView* view = engine::Director::instance().getOpenGLView();
  view->setFrameSize(600, 1280);
  // A fixed height keeps the 1280 and lets the width follow the frame: 600 x 1280 shows 600 units
  // of width instead of 720.
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  GameScene* layer = open(kPlainLevel);
  ASSERT_NE(layer, nullptr);
  const float scale = 600.0f / 720.0f;
  EXPECT_FLOAT_EQ(layer->coinBar->getScale(), scale);
  // 430 is 600 - 170, the unscaled place. With a scale of 0.8333 the bar moves right by 170 x
  // 0.1667 = 28.33 to 458.33, which leaves 141.67 to the edge, or 170 times the scale.
  EXPECT_FLOAT_EQ(layer->coinBar->getPosition().x, 430 + 170 * (1 - scale));
}

TEST_F(LevelSceneHost, TheBarTakesATapOnlyWhileAnOutOfMovesOfferRaisesItAndThenOpensTheCoinShop) {
  setMaxLevel(10);
  GameScene* layer = open(kPlainLevel);
  ASSERT_NE(layer, nullptr);
  GameKernel* kernel = kernelOf(layer);
  ASSERT_NE(kernel, nullptr);
  engine::ui::Widget* bar = layer->coinBar;
  tapAt(centreOf(bar));
  EXPECT_EQ(levelpopups::lastOpened(), "") << "not touchable during play";

  // Out of moves, handed on, while the curtain still opens over the level: the continue offer raises the bar.
  kernel->movesLeft = 0;
  // These lines put the controller by hand into the state of a lost level already handed on, so
  // the offer can be shown without playing the level out.
  kernel->setMove(0);
  kernel->inputEnabled = false;
  kernel->outcome = GameKernel::Outcome::Lost;
  kernel->outcomeHandedOn = true;
  kernel->showVideoOutofMove(1);
  for (int i = 0; i < 14; ++i) play(kFrame);  // 0.29 s
  ASSERT_NE(layer->getChildByName("jump_scene"), nullptr) << "the curtain is still up";
  // 200 lifts the bar over the controller at 2 but leaves it under the curtain at 1000, so the tap
  // below has to pass through the curtain.
  EXPECT_EQ(bar->getLocalZOrder(), 200);
  EXPECT_TRUE(bar->isTouchEnabled());
  tapAt(centreOf(bar));
  EXPECT_EQ(levelpopups::lastOpened(), "shop") << "the curtain lets the tap through to the raised bar";
}

TEST_F(LevelSceneHost, TheCoinCounterCatchesUpByItsStepsAndFallsAtOnce) {
  PropSystem* props = PropSystem::getInstance();
  GameScene* layer = openWithCoins(100);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->coinLabel->getString(), "100");
  EXPECT_EQ(layer->shownCoins, 100);

  // The label's text now and each new text over the next `seconds`.
  const auto shown = [layer](double seconds) {
    // The list starts with the text shown now and grows only when the text changes, so frames
    // between two ticks add nothing and a skipped or extra step shows up in the comparison.
    std::vector<std::string> texts = {layer->coinLabel->getString()};
    for (double t = 0; t < seconds; t += kFrame) {
      play(kFrame);
      if (texts.back() != layer->coinLabel->getString()) texts.push_back(layer->coinLabel->getString());
    }
    return texts;
  };
  props->coin = 125;
  // Gaps of 25, 20 and 15 are each cut by 5; the last gap of 10 is closed in one step. Half a
  // second is room for more ticks than the four needed, so a step past 125 would be seen.
  EXPECT_EQ(shown(0.5), (std::vector<std::string>{"100", "105", "110", "115", "125"}));
  props->coin = 40;
  EXPECT_EQ(shown(0.1), (std::vector<std::string>{"125", "40"}));
  EXPECT_EQ(layer->shownCoins, 40);
}

TEST_F(LevelSceneHost, TheCoinCounterTicksEvery005Seconds) {
  GameScene* layer = openWithCoins(100);
  ASSERT_NE(layer, nullptr);
  PropSystem::getInstance()->coin = 1100;  // steps of 50
  // The four plays add up to 0.03, 0.051, 0.081 and 0.101 s. Ticks due at 0.05 and 0.1 s therefore
  // fall in the second and the fourth, and the other two must leave the text alone.
  play(0.03);
  EXPECT_EQ(layer->coinLabel->getString(), "100") << "no tick at 0.03 s";
  play(0.021);
  EXPECT_EQ(layer->coinLabel->getString(), "150") << "one tick after 0.05 s";
  play(0.03);
  EXPECT_EQ(layer->coinLabel->getString(), "150") << "no second tick at 0.08 s";
  play(0.02);
  EXPECT_EQ(layer->coinLabel->getString(), "200") << "the second after 0.1 s";
}

TEST_F(LevelSceneHost, AnEventLevelBuildsTheEventController) {
  GameScene::g_sceneType = GameScene::kEventLevel;
  // The event controller takes its level from here, while open() still sets curLevel to 8. The two
  // numbers differ so that the checks on the controller's level and on the start report can tell
  // them apart.
  Carnival::g_curLevel = 3;
  GameScene* layer = open(kPlainLevel);
  ASSERT_NE(layer, nullptr);
  const GameKernel* kernel = kernelOf(layer);
  ASSERT_NE(dynamic_cast<const CarnivalGame*>(kernel), nullptr);
  EXPECT_EQ(kernel->level, 3);
  EXPECT_EQ(kernel->getLocalZOrder(), 2);
  EXPECT_NE(layer->coinBar, nullptr);
  EXPECT_NE(layer->getChildByName("jump_scene"), nullptr);
  EXPECT_TRUE(musicPlayed("music/bg_jnh.mp3"));
  EXPECT_TRUE(hasCall(testjvm::takeCalls(), "UMStartLevel(8)")) << "the event mode reports curLevel as it stands";
  // The scene type is a static: left at the event level, the next scene opened in this process
  // would build the event controller as well.
  GameScene::g_sceneType = 0;
}

// The first draw after srand(seed).
int firstDraw(unsigned seed) {
  std::srand(seed);
  return std::rand();
}

TEST_F(LevelSceneHost, EachLevelSceneReseedsRandFromTheClockOrFromTheFixedSeed) {
  // An event level that cannot be built (event level 0) builds no controller, so nothing draws between the reseed
  // and the end of the set-up.
  struct Case {
    std::time_t now;
    bool fixed;
    unsigned seed;  // the fixed seed, when set
  };
  // Without a fixed seed each time must give its own srand(time) draw; with seed 3 both times must
  // give the draw of srand(3).
  const Case cases[] = {{1700000000, false, 0}, {1800000000, false, 0}, {1700000000, true, 3}, {1800000000, true, 3}};
  GameScene::g_sceneType = GameScene::kEventLevel;
  Carnival::g_curLevel = 0;
  for (const Case& c : cases) {
    engine::clock::set(c.now);
    if (c.fixed) {
      engine::clock::setFixedSeed(c.seed);
    } else {
      engine::clock::clearFixedSeed();
    }
    std::srand(static_cast<unsigned>(c.now) + c.seed + 1);  // any state other than the one the scene seeds
    engine::RefPtr<engine::Scene> scene(GameScene::createScene());
    ASSERT_NE(scene.get(), nullptr);
    // Drawn before the expected value is worked out, because firstDraw reseeds rand and would wipe
    // out the state the scene left. The scene is handed to the director only afterwards, so its
    // first step cannot use up a draw.
    const int drawn = std::rand();
    EXPECT_EQ(drawn, firstDraw(c.fixed ? c.seed : static_cast<unsigned>(c.now))) << c.now << " fixed " << c.fixed;
    engine::Director::instance().replaceScene(scene.get());
    engine::Director::instance().step(0);
  }
  GameScene::g_sceneType = 0;
  // The last case left seed 3 fixed. The boards below must first depend on the clock alone.
  engine::clock::clearFixedSeed();

  // A level's board: the same time gives the same draws, whatever rand held before.
  const auto boardAt = [](std::time_t now, unsigned before) {
    engine::clock::set(now);
    std::srand(before);
    GameScene* layer = open(kPlainLevel);
    const GameKernel* kernel = layer != nullptr ? kernelOf(layer) : nullptr;
    return kernel != nullptr ? kernel->boardText() : std::string();
  };
  const std::string first = boardAt(1700000000, 1);
  // boardAt gives an empty text when no controller was built, and two such failures would compare
  // as equal boards.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(boardAt(1700000000, 2), first) << "the same time, the same draws";
  engine::clock::setFixedSeed(3);
  const std::string fixed = boardAt(1700000000, 3);
  EXPECT_EQ(boardAt(1800000000, 4), fixed) << "a fixed seed, whatever the time";
}

TEST_F(LevelSceneHost, TheDebuggingEntryOpensTheLevelInTheLevelScene) {
  // The save is written before the entry is called, which fills the star store from it. The digits
  // count from level 1, so "3213" gives level 3 one star.
  save.write("data.dat", "{\"starlist\":\"3213\"}");
  EXPECT_EQ(tolvane_debug_open_level(kPlainLevel), kPlainLevel);
  // The star store holds the save's stars, as after the loading scene.
  EXPECT_EQ(DataManager::getInstance()->getStarLv(3), 1);
  // The entry only hands the scene over; it is the running one after the next step.
  engine::Director::instance().step(kFrame);
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  auto* layer = dynamic_cast<GameScene*>(scene->getChildren().front());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(GameScene::vorpleScene, layer);
  ASSERT_NE(kernelOf(layer), nullptr);
  // rfind from position 0 can match only at the very start, so this checks that the state line
  // begins with the moves.
  EXPECT_EQ(std::string(tolvane_debug_state()).rfind("moves=", 0), 0u) << tolvane_debug_state();
}

}  // namespace
