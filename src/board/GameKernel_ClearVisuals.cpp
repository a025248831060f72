// The clear visuals: the effect each cleared tile, hit floor, cage, bubble and blocker plays on its cell, on the
// board node at the cell's point. They only show things, with one exception: a cleared candy of the daily task's
// colour is collected for the task. Sounds that many cells of one pass would start together are limited: the
// fruit sound plays once per 0.15 s, the blocker hit sound at most four times in a burst.
#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/SpinAnimation.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "board/CellLayer.h"
#include "board/GameKernel.h"
#include "board/HitRules.h"
#include "board/KernelPlay.h"
#include "board/Obstacle.h"
#include "engine/director.h"
#include "engine/log.h"
#include "popups/meta/TaskModel.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// A cleared candy's effect and the daily task's pictures (the "+1") stand below the other effects.
constexpr int kCandyZ = 10;
// Blocker hit sounds of one burst, and how long after each the burst's count starts again.
constexpr int kMaxObstacleSounds = 4;
constexpr float kObstacleSoundReset = 0.1f;
// The daily task's flying "+1" and the pulse of the task's icon.
constexpr float kTaskPictureScale = 0.4f;
constexpr float kTaskRise = 0.5f;
constexpr float kTaskFade = 0.5f;
constexpr float kIconPulse = 0.1f;
// A hit cage's skeleton is taken away after this.
constexpr float kCageBurst = 1.0f;

}  // namespace

void GameKernel::boxAction(int type, int column, int row) {
  if (type < 1 || type > board::kSugarType || !board::inGrid(column, row) || boardNode == nullptr) return;
  const engine::Vec2 at = getPoint(column, row);
  if (type == board::kSugarType) {
    const BaseBox* tile = pieces[cellAt(column, row)];
    const bool popcorn = tile != nullptr && tile->kind == 2;
    if (!popcorn) board::addBurst(boardNode, "lizi/guojiang2.plist", board::kEffectZ, at);
    kernelplay::playCooled(this, cooldowns.fruit, kernelplay::kFruitSoundCooldown, "music/fruit2.mp3");
    return;
  }
  kernelplay::playOnce(boardNode, "candyyuansuxiaochu222", at, kCandyZ);
  collectDailyTask(type, column, row);
}

void GameKernel::collectDailyTask(int type, int column, int row) {
  DailyTask& task = dailyTask;
  tasks::CountView view;
  view.type = type;
  view.taskIndex = task.taskIndex;
  view.goal = task.taskTarget;
  view.progress = task.taskProgress;
  const tasks::TaskLevel played = tasks::taskLevel();
  view.level = played.number;
  view.levelStars = played.stars;
  view.colourSpawns = taskColourSpawns;
  view.eventLevel = GameScene::isEventLevel();
  view.bonusMode = bonusMode;
  // Without its label the level built no task counter: nothing to count on.
  if (task.taskLabel == nullptr || !tasks::countsForTask(view)) return;

  LevelScene::cur_task_num += 1;
  task.taskProgress += 1;
  task.taskLabel->setString(tasks::progressText(task.taskProgress, task.taskTarget));
  if (task.taskBar != nullptr) {
    task.taskBar->setPercentage(static_cast<float>(tasks::progressPercent(task.taskProgress, task.taskTarget)));
  }

  engine::Node* icon = task.taskIndicator != nullptr ? task.taskIndicator->getChildByName("task_game_yuansu") : nullptr;
  if (icon != nullptr && !task.taskIconPulsing) {
    task.taskIconPulsing = true;
    icon->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kIconPulse, 1.5f), engine::ScaleTo::create(kIconPulse, 1.0f)}));
    kernelplay::after(this, 2 * kIconPulse, [this] { dailyTask.taskIconPulsing = false; });
  }
  if (task.taskProgress == task.taskTarget) kernelplay::playTaskTick(icon);

  engine::Sprite* picture = engine::Sprite::create(board::pictureName(tasks::kBarIconPicture, task.taskIndex));
  if (picture == nullptr) return;
  picture->setScale(kTaskPictureScale);
  picture->setPosition(getPoint(column, row));
  boardNode->addChild(picture, kCandyZ);
  if (engine::Label* plus = engine::Label::createWithTTF("+1", fonts::kMikado, 30)) {
    plus->enableOutline(engine::Color4B{152, 76, 2, 255}, 2);
    plus->setRotation(5.0f);
    const engine::Size size = picture->getContentSize();
    plus->setPosition(size.width * 0.75f, size.height * 0.25f);
    picture->addChild(plus, kCandyZ);
  }
  picture->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveBy::create(kTaskRise, engine::Vec2(10.0f, 30.0f)),
                              engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f),
                                                        engine::ScaleTo::create(kTaskRise - 0.1f, 1.0f)})}),
       engine::Spawn::create(
           {engine::MoveBy::create(kTaskFade, engine::Vec2(10.0f, 10.0f)), engine::FadeOut::create(kTaskFade)}),
       engine::RemoveSelf::create()}));
  // The bar is shown again as the picture lands (the level screen may have changed it meanwhile).
  kernelplay::after(this, kTaskRise + kTaskFade, [this] {
    if (dailyTask.taskBar != nullptr) {
      dailyTask.taskBar->setPercentage(
          static_cast<float>(tasks::progressPercent(dailyTask.taskProgress, dailyTask.taskTarget)));
    }
  });
}

void GameKernel::floorAction(int kind, int column, int row) {
  if (!board::inGrid(column, row) || boardNode == nullptr) return;
  const engine::Vec2 at = getPoint(column, row);
  switch (kind) {
    case 1:
      if (engine::Node* juice = board::addBurst(boardNode, "lizi/guojiang2.plist", board::kEffectZ, at)) {
        juice->setCascadeOpacityEnabled(true);
      }
      break;
    case 3: {
      AudioUtils::playSound("music/niba.mp3");
      const Floor* floor = floors[cellAt(column, row)];
      const int floorLevel = floor != nullptr ? floor->level : 0;
      const char* crumbs = floorLevel == 3   ? "lizi/binggan_naiyou.plist"
                           : floorLevel == 2 ? "lizi/binggan_naiyou_1.plist"
                                             : "lizi/binggansui.plist";
      board::addBurst(boardNode, crumbs, board::kEffectZ, at);
      break;
    }
    case 5:
      AudioUtils::playSound("music/ice.mp3");
      if (engine::Node* ice = kernelplay::playArmature(boardNode, "ice", 0, at, board::kEffectZ, 0.0f)) {
        ice->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
      }
      break;
    default:
      break;
  }
}

void GameKernel::cageAction(int kind, int column, int row) {
  // Every cage is of kind 1.
  if (kind != 1 || !board::inGrid(column, row) || boardNode == nullptr) return;
  AudioUtils::playSound("music/obstacle_2.mp3");
  const engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData("cage");
  if (data == nullptr) return;
  const Cage* cage = cages[cellAt(column, row)];
  const std::string burst = cage != nullptr && cage->level == 2 ? "longzi_2_zha" : "longzi_1_zha";
  if (!data->hasAnimation(burst)) {
    engine::log("GameKernel: skeleton \"cage\" has no animation \"%s\"", burst.c_str());
    return;
  }
  kernelplay::playSkeletonOnce(boardNode, "cage", burst, getPoint(column, row), board::kEffectZ, kCageBurst);
}

void GameKernel::paopaoAction(int kind, int column, int row) {
  if (!board::inGrid(column, row) || boardNode == nullptr) return;
  const engine::Vec2 at = getPoint(column, row);
  if (kind == 2) {
    board::addBurst(boardNode, "lizi/paopao1_1.plist", board::kEffectZ, at);
  } else if (kind == 1) {
    board::addBurst(boardNode, "lizi/paopaoxiaochu.plist", board::kEffectZ, at);
  }
  AudioUtils::playSound("music/fruit1.mp3");
}

void GameKernel::obstacleAction(int kind, int column, int row) {
  if (!board::inGrid(column, row) || boardNode == nullptr) return;
  const Obstacle* blocker = obstacles[cellAt(column, row)];
  const int blockerLevel = blocker != nullptr ? blocker->level : 0;
  const engine::Vec2 at = getPoint(column, row);
  switch (kind) {
    case 1:
      playObstacleSound();
      if (blockerLevel == 1) board::addBurst(boardNode, "lizi/tangguoposui.plist", board::kEffectZ, at);
      break;
    case 2:
      board::addBurst(boardNode, blockerLevel == 3 ? "lizi/tiantianquan_xuegao.plist" : "lizi/tiantianquan_fense.plist",
                      board::kEffectZ, at);
      AudioUtils::playSound("music/obstacle_2.mp3");
      break;
    case 3:
      AudioUtils::playSound("music/soil.mp3");
      break;
    case 5:
      AudioUtils::playSound("music/yun_2.mp3");
      if (engine::Node* cloud = board::addBurst(boardNode, "lizi/yun.plist", board::kEffectZ, at))
        cloud->setScale(2.0f);
      break;
    case 21:
      AudioUtils::playSound("music/yun_2.mp3");
      board::addBurst(boardNode, "lizi/luoboye.plist", board::kEffectZ, at);
      break;
    default:
      break;
  }
}

void GameKernel::playObstacleSound() {
  if (cooldowns.obstacleSounds >= kMaxObstacleSounds) return;
  cooldowns.obstacleSounds += 1;
  AudioUtils::playSound("music/obstacle_1.mp3");
  // The running scene clears the count, and holds the controller until it has.
  engine::Node* scene = engine::Director::instance().getRunningScene();
  const engine::RefPtr<GameKernel> self(this);
  kernelplay::after(scene != nullptr ? scene : static_cast<engine::Node*>(this), kObstacleSoundReset,
                    [self] { self->cooldowns.obstacleSounds = 0; });
}
