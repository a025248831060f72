// The clear visuals on the controller, on boards given as text and on the virtual clock: the effects of cleared
// tiles, hit floors, cages, bubbles and blockers, the limits on the sounds many cells start together, the
// daily task's collection, and effects that must not stay on the board once they have ended.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "EffectFixture.h"
#include "app/DataManager.h"
#include "app/SpinAnimation.h"
#include "board/Obstacle.h"
#include "engine/armature.h"
#include "engine/manifest.h"
#include "engine/particle.h"
#include "engine/progress.h"
#include "engine/skeleton.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace boardtest {
namespace {

// Calls the kernel's effect methods directly, or through doClear and clearObstacle, then reads the
// board node's children and the recorded sounds. A test first builds its board with board(),
// because the later steps go through the kernel, and moves time only with play(), so effects
// started between two play() calls begin at the same moment. DailyTask uses the same helpers and
// adds the task's widgets by hand. The skeleton cache, the stars and the scene statics are held
// outside the kernel and outlast one board, which is why some steps only clear them.
class ClearVisuals : public EffectFixture {
 protected:
  // Particle systems of `file` on the board node.
  int particles(const std::string& file) const { return EffectFixture::particles(k->boardNode, file); }
  // The first child of the board node of type T, or null.
  template <typename T>
  T* onBoard() const {
    // The cast also accepts classes derived from T, and the search ends at the first match. A null
    // result therefore proves that no T is left, while a non-null one says nothing about how many
    // there are.
    for (engine::Node* child : k->boardNode->getChildren()) {
      if (auto* t = dynamic_cast<T*>(child)) return t;
    }
    return nullptr;
  }
  // Caches the cage skeleton; with `bursts` from a manifest of this test that gives it its two burst animations.
  // Caches the cage skeleton afresh; with `bursts` false its manifest entry (written first in the search path)
  // lists no burst animations.
  void cacheCage(bool bursts) {
    // A second call in the same test finds the folder already there. mkdir then fails harmlessly,
    // and the manifest file is still rewritten.
    mkdir((folder() + "/manifest").c_str(), 0700);
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the reload below reads the file.
    std::ofstream(folder() + "/manifest/cage.json")
        << R"({"skeletons": {"cage": {"skeleton": "ani/cage/skeleton.json", "atlas": "ani/cage/skeleton.atlas",
               "animations": )"
        << (bursts ? R"({"longzi_1_zha": 0.8, "longzi_2_zha": 0.8})" : R"({"animation": 1.0})") << "}}}";
    // The order matters: the new manifest is loaded first, then the old cache is dropped, and only
    // then is the skeleton added. A cage cached earlier would otherwise still stand for the old
    // list of animations.
    engine::AssetManifest::instance().reload();
    SpinAnimation::destroy();
    SpinAnimation::getInstance()->addSkeletonData("cage", "ani/cage/skeleton.atlas", "ani/cage/skeleton.json");
  }
};

// Ten blockers of kind 1, level 1 are hit in one clear. The sound stops at four while all ten
// bursts appear, so the limit must sit on the sound alone and not end the whole effect early.
TEST_F(ClearVisuals, ABurstOfChocolateHitsPlaysFourSoundsButEveryBurst) {
  ASSERT_NE(board(".-..011 .-..011 .-..011 .-..011 .-..011\n.-..011 .-..011 .-..011 .-..011 .-..011\n"), nullptr);
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < 2; ++r) k->hitMark[cellAt(c, r)] = 3;
  }
  k->doClear(false);
  EXPECT_EQ(played("music/obstacle_1.mp3"), 4);
  EXPECT_EQ(particles("lizi/tangguoposui.plist"), 10) << "the sound is limited, the bursts are not";
  // The counter stops at the limit and does not go on to 10, so it counts sounds played and not
  // sounds asked for.
  EXPECT_EQ(k->cooldowns.obstacleSounds, 4);
  play(0.1);
  EXPECT_EQ(k->cooldowns.obstacleSounds, 0) << "the count starts again 0.1 s later";
  k->obstacleAction(1, 0, 0);
  EXPECT_EQ(played("music/obstacle_1.mp3"), 5);
  play(0.7);
  EXPECT_EQ(particles("lizi/tangguoposui.plist"), 0);
}

// Both tiles are passed as type 9, so the juice depends on the tile standing on the cell and not
// on the type argument. Three sources ask for the same sound with no time between them, and only
// the first is heard.
TEST_F(ClearVisuals, FruitSoundOncePerCooldownSharedWithPopcornMachines) {
  ASSERT_NE(board(".s .P .-..211\n"), nullptr);
  k->boxAction(9, 0, 0);
  EXPECT_EQ(particles("lizi/guojiang2.plist"), 1);
  k->boxAction(9, 1, 0);
  EXPECT_EQ(particles("lizi/guojiang2.plist"), 1) << "popcorn gets no juice";
  k->hitMark[cellAt(2, 0)] = 3;
  k->clearObstacle(2, 0);
  EXPECT_EQ(played("music/fruit2.mp3"), 1) << "one fruit sound for the tiles and the machine";
  play(0.16);
  k->boxAction(9, 1, 0);
  EXPECT_EQ(played("music/fruit2.mp3"), 2) << "popcorn still sounds";
  EXPECT_EQ(particles("lizi/guojiang2.plist"), 1);
  play(0.4);
  EXPECT_EQ(particles("lizi/guojiang2.plist"), 0) << "the juice goes when it ends";
}

TEST_F(ClearVisuals, ACandyEffectPlaysOnceAndGoes) {
  ASSERT_NE(board(".3 .4\n"), nullptr);
  // Counting all children, and not only armatures, also catches an effect of another class for the
  // types 0 and 10, which lie just outside the range.
  const std::size_t before = k->boardNode->getChildrenCount();
  k->boxAction(0, 0, 0);
  k->boxAction(10, 1, 0);
  EXPECT_EQ(k->boardNode->getChildrenCount(), before) << "only types 1 to 9 have an effect";
  k->boxAction(3, 1, 0);
  auto* effect = onBoard<engine::Armature>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->armatureName(), "candyyuansuxiaochu222");
  EXPECT_EQ(effect->getLocalZOrder(), 10);
  EXPECT_EQ(effect->getPosition(), k->getPoint(1, 0));
  EXPECT_EQ(effect->getAnimation()->getCurrentMovementID(), "xiaochu");
  play(0.52);
  EXPECT_EQ(onBoard<engine::Armature>(), nullptr) << "removed once its animation has played";
}

TEST_F(ClearVisuals, FloorEffectsByKindAndLevel) {
  // Floors: (0,0) kind 3 level 3, (1,0) level 2, (2,0) level 1, (3,0) none, (4,0) kind 5, (5,0) kind 1.
  ASSERT_NE(board(".1.....33 .1.....32 .1.....31 .1 .1.....51 .1.....11\n"), nullptr);
  // Indexed by column: levels 3, 2 and 1, then a cell without a floor, which gets the same crumbs
  // as level 1.
  const char* crumbs[] = {"lizi/binggan_naiyou.plist", "lizi/binggan_naiyou_1.plist", "lizi/binggansui.plist",
                          "lizi/binggansui.plist"};
  for (int c = 0; c < 4; ++c) {
    // Columns 2 and 3 share one particle file and no time passes between them, so the count goes
    // from 0 to 1 and then from 1 to 2. Only the difference can be tested.
    const int before = particles(crumbs[c]);
    k->floorAction(3, c, 0);
    EXPECT_EQ(particles(crumbs[c]), before + 1) << c;
  }
  EXPECT_EQ(played("music/niba.mp3"), 4);

  k->floorAction(5, 4, 0);
  EXPECT_EQ(played("music/ice.mp3"), 1);
  auto* ice = onBoard<engine::Armature>();
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->armatureName(), "ice");
  EXPECT_EQ(ice->getLocalZOrder(), 20);

  k->floorAction(1, 5, 0);
  engine::Node* juice = nullptr;
  // The four crumb effects are still on the board, so onBoard would return one of them. The juice
  // has to be picked by its file name.
  for (engine::Node* child : k->boardNode->getChildren()) {
    const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
    if (p != nullptr && p->descriptionFile() == "lizi/guojiang2.plist") juice = child;
  }
  ASSERT_NE(juice, nullptr);
  EXPECT_TRUE(juice->isCascadeOpacityEnabled());
  EXPECT_EQ(juice->getPosition(), k->getPoint(5, 0));

  const std::size_t withEffects = k->boardNode->getChildrenCount();
  k->floorAction(2, 0, 0);
  EXPECT_EQ(k->boardNode->getChildrenCount(), withEffects) << "other kinds show nothing";
  // The ice is read at 0.4 s, after its fade has begun and while it is still on the board. By 0.65
  // s it has been removed, so the pointer must not be used after the next play().
  play(0.4);
  EXPECT_LT(ice->getOpacity(), 255) << "the ice fades after 0.3 s";
  play(0.25);
  EXPECT_EQ(onBoard<engine::Armature>(), nullptr);
  EXPECT_EQ(onBoard<engine::ParticleSystem>(), nullptr) << "the kind-1 juice goes when it ends, like the others";
}

TEST_F(ClearVisuals, CageBurstByLevel) {
  ASSERT_NE(board(".1.......1 .2.......2\n"), nullptr);
  // The cache is shared by the whole process, so a cage left by an earlier test would break the
  // case without a skeleton.
  SpinAnimation::destroy();
  k->cageAction(1, 0, 0);
  EXPECT_EQ(played("music/obstacle_2.mp3"), 1);
  EXPECT_EQ(onBoard<engine::SkeletonAnimation>(), nullptr) << "no cage skeleton cached: only the sound";

  cacheCage(false);
  // Column 1 holds a level 2 cage, so the burst named with 2 is asked for. The manifest lists only
  // another animation, and the result is a log line and no node instead of a cage that never
  // bursts.
  k->cageAction(1, 1, 0);
  EXPECT_EQ(onBoard<engine::SkeletonAnimation>(), nullptr);
  EXPECT_TRUE(logged("skeleton \"cage\" has no animation \"longzi_2_zha\""));

  cacheCage(true);
  struct Case {
    int column;
    const char* burst;
  };
  for (const Case& c : {Case{0, "longzi_1_zha"}, Case{1, "longzi_2_zha"}}) {
    k->cageAction(1, c.column, 0);
    auto* cage = onBoard<engine::SkeletonAnimation>();
    ASSERT_NE(cage, nullptr) << c.burst;
    EXPECT_EQ(cage->currentAnimation(), c.burst);
    EXPECT_EQ(cage->getLocalZOrder(), 20);
    EXPECT_EQ(cage->getPosition(), k->getPoint(c.column, 0));
    // The burst is listed as 0.8 s long, yet the node is still there at 0.95 s and gone at 1.05 s.
    // Its removal follows a fixed delay and not the end of the animation.
    play(0.95);
    EXPECT_NE(onBoard<engine::SkeletonAnimation>(), nullptr) << c.burst;
    play(0.1);
    EXPECT_EQ(onBoard<engine::SkeletonAnimation>(), nullptr) << c.burst << ": removed after 1 s";
  }
  k->cageAction(2, 0, 0);
  // The four sounds are the call without a skeleton, the one without a burst and the two from the
  // loop. The kind 2 call adds none.
  EXPECT_EQ(played("music/obstacle_2.mp3"), 4) << "a cage of another kind plays nothing";
}

// Three calls with no time between them give three sounds, so unlike the fruit sound of type 9
// tiles this one has no cooldown that swallows the second.
TEST_F(ClearVisuals, BubbleBurstsByKind) {
  ASSERT_NE(board(".1 .2 .3\n"), nullptr);
  k->paopaoAction(1, 0, 0);
  k->paopaoAction(2, 1, 0);
  k->paopaoAction(3, 2, 0);
  EXPECT_EQ(particles("lizi/paopaoxiaochu.plist"), 1);
  EXPECT_EQ(particles("lizi/paopao1_1.plist"), 1);
  EXPECT_EQ(played("music/fruit1.mp3"), 3) << "every kind sounds";
}

TEST_F(ClearVisuals, BlockerEffectsByKindAndLevel) {
  // Blockers: (0,0) kind 1 level 2, (1,0) kind 2 level 3, (2,0) kind 2 level 1, (3,0) kind 3, (4,0) kind 5,
  // (5,0) kind 4 (played as kind 21 and as kind 4).
  ASSERT_NE(board(".-..012 .-..023 .-..021 .-..031 .-..051 .-..041\n"), nullptr);
  struct Case {
    int kind;
    int column;
    const char* particle;  // "" none
    const char* sound;     // "" none
  };
  // The kind comes from the argument and the level from the cell: the two kind 2 rows differ only
  // in level and get different particles, while column 5 is played under two kinds and follows the
  // argument.
  const Case cases[] = {
      {1, 0, "", "music/obstacle_1.mp3"},
      {2, 1, "lizi/tiantianquan_xuegao.plist", "music/obstacle_2.mp3"},
      {2, 2, "lizi/tiantianquan_fense.plist", "music/obstacle_2.mp3"},
      {3, 3, "", "music/soil.mp3"},
      {5, 4, "lizi/yun.plist", "music/yun_2.mp3"},
      {21, 5, "lizi/luoboye.plist", "music/yun_2.mp3"},
      {4, 5, "", ""},
  };
  for (const Case& c : cases) {
    // Forgets the sounds of earlier cases. Without this the second kind 2 case would count
    // obstacle_2 twice.
    engine::AudioEngine::clearCalls();
    // The clock stands still during the loop, so particles of earlier cases are still on the
    // board. The child count is compared with this value, and the exact count of 1 further down
    // holds because no particle file appears twice in the table.
    const std::size_t before = k->boardNode->getChildrenCount();
    k->obstacleAction(c.kind, c.column, 0);
    const bool hasParticle = c.particle[0] != '\0';
    EXPECT_EQ(k->boardNode->getChildrenCount(), before + (hasParticle ? 1 : 0)) << c.kind << "," << c.column;
    if (hasParticle) {
      EXPECT_EQ(particles(c.particle), 1) << c.particle;
      const engine::Node* last = k->boardNode->getChildren().back();
      EXPECT_EQ(last->getPosition(), k->getPoint(c.column, 0));
      EXPECT_FLOAT_EQ(last->getScale(), c.kind == 5 ? 2.0f : 1.0f);
    }
    // Counts all recorded calls, so an extra sound from any other file fails the case too.
    EXPECT_EQ(engine::AudioEngine::calls().size(), c.sound[0] != '\0' ? 1u : 0u) << c.kind;
    if (c.sound[0] != '\0') {
      EXPECT_EQ(played(c.sound), 1) << c.kind;
    }
  }
}

class DailyTask : public ClearVisuals {
 protected:
  // A task board as the level screen builds it: task 2 (colour 8) needs 2, nothing collected yet.
  void setUpTask() {
    ASSERT_NE(board(".8 .8 .8 .2\n"), nullptr);
    GameKernel::DailyTask& task = k->dailyTask;
    task.taskIndex = 2;
    task.taskTarget = 2;
    task.taskProgress = 0;
    task.taskLabel = engine::Label::createWithTTF("0/2", "fonts/MIKADO.TTF", 20);
    k->addChild(task.taskLabel);
    task.taskBar = engine::ProgressTimer::create(engine::Sprite::create("grade/bai.png"));
    ASSERT_NE(task.taskBar, nullptr);
    k->addChild(task.taskBar);
    task.taskIndicator = engine::Node::create();
    k->addChild(task.taskIndicator);
    icon = engine::Sprite::create("box/box8.png");
    ASSERT_NE(icon, nullptr);
    // The kernel is given only taskIndicator, yet the pulse and the tick are expected on this
    // child, so it has to hang below the indicator.
    task.taskIndicator->addChild(icon, 0, "task_game_yuansu");
    k->taskColourSpawns = true;
    // This static survives from one board to the next. The test that calls setUpTask in a loop
    // would otherwise start with the count of the case before.
    LevelScene::cur_task_num = 0;
  }
  int flyingPictures() const {
    int n = 0;
    for (const engine::Node* child : k->boardNode->getChildren()) {
      const auto* s = dynamic_cast<const engine::Sprite*>(child);
      // The whole && expression is added as 0 or 1, and a child that is no sprite is ruled out
      // before its picture name is read.
      n += s != nullptr && s->pictureName() == "task/yuansu2_2.png";
    }
    return n;
  }
  engine::Sprite* icon = nullptr;
};

TEST_F(DailyTask, CollectsItsColourUpToItsTarget) {
  setUpTask();
  GameKernel::DailyTask& task = k->dailyTask;
  k->boxAction(2, 3, 0);
  EXPECT_EQ(task.taskProgress, 0) << "another colour";
  k->boxAction(8, 0, 0);
  EXPECT_EQ(task.taskProgress, 1);
  EXPECT_EQ(LevelScene::cur_task_num, 1);
  EXPECT_EQ(task.taskLabel->getString(), "1/2");
  EXPECT_FLOAT_EQ(task.taskBar->getPercentage(), 50.0f);
  ASSERT_EQ(flyingPictures(), 1);
  engine::Sprite* picture = nullptr;
  for (engine::Node* child : k->boardNode->getChildren()) {
    if (auto* s = dynamic_cast<engine::Sprite*>(child); s != nullptr && s->pictureName() == "task/yuansu2_2.png") {
      picture = s;
    }
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->getScale(), 0.4f);
  EXPECT_EQ(picture->getPosition(), k->getPoint(0, 0));
  ASSERT_EQ(picture->getChildrenCount(), 1u);
  const auto* plus = dynamic_cast<const engine::Label*>(picture->getChildren().front());
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->getString(), "+1");
  EXPECT_TRUE(task.taskIconPulsing);
  EXPECT_EQ(icon->getChildrenCount(), 0u) << "no tick before the target";

  k->boxAction(8, 1, 0);
  EXPECT_EQ(task.taskProgress, 2);
  // The second candy arrives while the first pulse still runs, as no time has passed. A second
  // action would leave 2 here and make the two pulses fight over the scale.
  EXPECT_EQ(icon->getNumberOfRunningActions(), 1u) << "a pulse running is not restarted";
  ASSERT_EQ(icon->getChildrenCount(), 1u) << "the candy that reaches the target ticks the icon";
  EXPECT_EQ(dynamic_cast<engine::Armature*>(icon->getChildren().front())->armatureName(), "candygou");

  k->boxAction(8, 2, 0);
  EXPECT_EQ(task.taskProgress, 2) << "the collection stops at the target";
  EXPECT_EQ(LevelScene::cur_task_num, 2);
  EXPECT_EQ(flyingPictures(), 2);
  EXPECT_EQ(icon->getChildrenCount(), 1u);

  play(0.1);
  EXPECT_FLOAT_EQ(icon->getScale(), 1.5f);
  // At 0.1 s the icon was at its largest, 1.5, and by 0.21 s it is back at 1 with the flag
  // cleared, so the next candy can start a new pulse.
  play(0.11);
  EXPECT_FALSE(task.taskIconPulsing);
  EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
  // Emptied by hand, so that the 100 percent expected below can only come from something that
  // happens during the flight or at its landing, and not from the candies collected above.
  task.taskBar->setPercentage(0);
  play(0.8);
  EXPECT_EQ(flyingPictures(), 0) << "the pictures go when they land";
  EXPECT_FLOAT_EQ(task.taskBar->getPercentage(), 100.0f) << "and the bar is shown again";
}

TEST_F(DailyTask, NothingOnAWonLevelInTheBonusOrWithoutItsBoard) {
  struct Case {
    const char* what;
    void (*change)(GameKernel&);
  };
  // Each change breaks one condition on a board that would otherwise collect the candy. The
  // lambdas capture nothing, so they convert to plain function pointers and reach the kernel
  // through their argument.
  const Case cases[] = {
      {"won before", [](GameKernel& g) { DataManager::getInstance()->setStarLv(g.level, 1); }},
      {"end bonus", [](GameKernel& g) { g.bonusMode = true; }},
      {"colour not spawning", [](GameKernel& g) { g.taskColourSpawns = false; }},
      {"no label", [](GameKernel& g) { g.dailyTask.taskLabel = nullptr; }},
      {"event level", [](GameKernel&) { GameScene::g_sceneType = GameScene::kEventLevel; }},
      {"level below 6", [](GameKernel&) { LevelScene::curLevel = 5; }},
  };
  for (const Case& c : cases) {
    setUpTask();
    c.change(*k);
    k->boxAction(8, 0, 0);
    EXPECT_EQ(k->dailyTask.taskProgress, 0) << c.what;
    EXPECT_EQ(LevelScene::cur_task_num, 0) << c.what;
    EXPECT_EQ(flyingPictures(), 0) << c.what;
    // Stars and scene type would stay set for the next cases, which would then show no collection
    // for the wrong reason. The kernel is removed last because its level is still needed here.
    DataManager::getInstance()->setStarLv(k->level, 0);
    GameScene::g_sceneType = 0;
    k->removeFromParent();
  }
}

// Rank mode replays a map level that has its stars; the game flow names it 1751, which has none, and it counts.
TEST_F(DailyTask, ARankModeLevelCountsThoughTheReplayedLevelHasStars) {
  setUpTask();
  // The stars go to the level the kernel plays, while curLevel names another one. If the check for
  // a won level looked at the kernel's own level, this candy would be refused as in the "won
  // before" case.
  DataManager::getInstance()->setStarLv(k->level, 3);
  LevelScene::curLevel = 1751;
  k->boxAction(8, 0, 0);
  EXPECT_EQ(k->dailyTask.taskProgress, 1);
  EXPECT_EQ(LevelScene::cur_task_num, 1);
  EXPECT_EQ(flyingPictures(), 1);
  DataManager::getInstance()->setStarLv(k->level, 0);
}

}  // namespace
}  // namespace boardtest
