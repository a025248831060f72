// The task reward animation: back from a level that completed the current task, the task's panel rises from below
// the screen, the units gained in that level (LevelScene::cur_task_num) fly into it in steps of 100, 10 and 1,
// and the panel jumps into the task button, which takes its full look. The touch shield is held from the start to
// the finish (or until the panel goes first); the count of units is cleared only when the last one lands, so a
// map left early plays the animation again on the next visit. A missing picture leaves an empty node in its
// place, so every step still runs.
#include "scenes/LevelScene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "board/BoardLooks.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/TaskModel.h"
#include "scenes/MapButtonRules.h"
#include "scenes/MapTimerRules.h"

namespace {

// A chain of timed actions carries the task reward, each stage starting the next through a
// callback. playTaskReward copies the gained units and the goal, builds the panel and hands both
// numbers to countTaskUnits, which sends out the units. landTaskUnit brings the panel's and the
// button's counts up to date at a landing, and the landing with the last index starts the closing
// jump to landTaskPanel and finishTaskReward. The stages run on the panel or its children, so they
// end with it, and rewardHoldsShield_ keeps the touch shield's hold and release paired.
constexpr int kPanelZ = 2001;
constexpr float kPanelScale = 0.8f;
constexpr float kPanelStartY = -200;  // points, below the window
constexpr const char* kPanelName = "task_reward_panel";
constexpr const char* kBarBackgroundName = "task_reward_bar_bg";
constexpr const char* kBarName = "task_reward_bar";
constexpr const char* kUnitName = "task_reward_unit";
constexpr const char* kGlow = "task/getani/jiangli/guang23.png";
constexpr const char* kBarBackground = "task/getani/jiangli/jingdutia2.png";
constexpr const char* kBar = "task/getani/jiangli/jingdutia3.png";
constexpr const char* kGathering = "task/getani/jiangli/jianglishoulian.plist";
constexpr const char* kBurst = "game/b014.png";
constexpr const char* kPanelSound = "music/fly_xiangzi.mp3";
constexpr const char* kFinishSound = "music/fly_yuansu.mp3";
constexpr float kUnitGap = 0.1f;  // seconds between two units' departures

std::string panelPicture(int task) { return "task/getani/jiangli/" + std::to_string(task) + ".png"; }

// The result is in the node's own unscaled coordinates, so it suits the position of a child of
// that node, not of a sibling.
engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

// A node that runs `onGone` when it leaves the running scene (with its parent, or its parent's removal).
class ExitWatch : public engine::Node {
 public:
  static ExitWatch* create(std::function<void()> onGone) {
    auto* watch = new ExitWatch();
    watch->init();
    watch->onGone_ = std::move(onGone);
    watch->autorelease();
    return watch;
  }
  // The callback is tested first because calling an empty std::function throws.
  void onExit() override {
    Node::onExit();
    if (onGone_) onGone_();
  }
  std::string typeName() const override { return "ExitWatch"; }

 private:
  std::function<void()> onGone_;
};

}  // namespace

void LevelScene::playTaskReward() {
  // Later stages get this copy, so clearing cur_task_num at the last landing does not disturb the
  // running animation.
  const int n = cur_task_num;
  // A goal of 0 or less becomes 1, so the percentage is never asked for against a zero goal.
  const int goal = std::max(taskGoal, 1);
  // One hold is taken however often this is reached, because releaseRewardShield gives back just
  // one.
  if (!rewardHoldsShield_) {
    rewardHoldsShield_ = true;
    holdShield(true);
  }
  propshow = true;

  engine::Sprite* panel = board::spriteOrEmpty(panelPicture(taskIndex));
  panel->setName(kPanelName);
  panel->setScale(kPanelScale);
  panel->setPosition(winSize.width / 2, kPanelStartY);
  addChild(panel, kPanelZ);
  // Covers a panel that goes before the end, when finishTaskReward would not run. After a normal
  // finish the flag is already down and this release does nothing.
  panel->addChild(ExitWatch::create([this] { releaseRewardShield(); }));
  const engine::Size size = panel->getContentSize();

  if (engine::Sprite* glow = engine::Sprite::create(kGlow)) {
    glow->setPosition(centreOf(panel));
    panel->addChild(glow, -1);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(3, 360)));
  }
  engine::Sprite* barBackground = board::spriteOrEmpty(kBarBackground);
  barBackground->setPosition(size.width / 2, -80);
  panel->addChild(barBackground, 0, kBarBackgroundName);
  // The display starts at the count before the gained units: with a goal of 50 and 12 units it
  // opens at 38 of 50.
  engine::ui::LoadingBar* bar =
      engine::ui::LoadingBar::create(kBar, static_cast<float>(tasks::progressPercent(goal - n, goal)));
  bar->setDirection(engine::ui::LoadingBar::Direction::Left);
  bar->setPosition(centreOf(barBackground));
  barBackground->addChild(bar, 0, kBarName);
  panelLabel = engine::Label::createWithTTF(tasks::progressText(goal - n, goal), fonts::kMikado, 36);
  if (panelLabel != nullptr) {
    panelLabel->enableOutline(fonts::kTextOutline, 3);
    panelLabel->setPosition(centreOf(barBackground));
    barBackground->addChild(panelLabel, 1);
  }

  // Runs half a second after this method has returned, hence the copies of the pointer and the
  // size. The bar background climbs from -80 to -60, then hops to rest at -50.
  auto rise = [this, barBackground, size] {
    if (touchShield != nullptr) touchShield->runAction(engine::FadeTo::create(0.5f, 255));
    barBackground->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(0, 20)),
        engine::JumpTo::create(0.3f, engine::Vec2(size.width / 2, -50), 30, 1)));
  };
  const engine::Vec2 centre(winSize.width / 2, winSize.height / 2);
  // The panel's 0.8 s jump lasts as long as the bar's 0.5 s and 0.3 s moves started by rise, so
  // both settle together, 1.3 s after the start, and counting begins.
  panel->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.5f), engine::CallFunc::create(rise),
      engine::EaseSineOut::create(engine::JumpTo::create(0.8f, centre, 100, 1)),
      engine::CallFunc::create([this, panel, n, goal] { countTaskUnits(panel, n, goal); })));
}

void LevelScene::countTaskUnits(engine::Sprite* panel, int n, int goal) {
  if (engine::ParticleSystem* gathering = engine::ParticleSystem::create(kGathering)) {
    gathering->setAutoRemoveOnFinish(true);
    gathering->setPosition(centreOf(panel));
    panel->addChild(gathering, -1);
  }
  AudioUtils::playSound(kPanelSound);
  // The ending hangs on a landing where c + 1 equals n, so a count below 1 needs its own way out.
  if (n < 1) {
    // Nothing to count: the panel goes, and the screen takes touches again.
    releaseRewardShield();
    panel->removeFromParent();
    return;
  }
  // The list has to contain n - 1: landTaskUnit starts the ending at that index alone, and without
  // it the shield would stay held.
  const std::vector<int> indices = maptimers::unitIndices(n);
  // Measured from the panel's bottom edge in the panel's coordinates: a window 1000 high gives y =
  // -700.
  const engine::Vec2 start(panel->getContentSize().width / 2, -200 - winSize.height / 2);
  for (size_t k = 0; k < indices.size(); ++k) {
    const int c = indices[k];
    engine::Sprite* unit = board::spriteOrEmpty(board::pictureName(tasks::kBarIconPicture, taskIndex));
    unit->setName(kUnitName);
    unit->setScale(1.2f);
    unit->setPosition(start);
    panel->addChild(unit, -1);
    // The delay follows the position k in the list, not the index c, so the first three units
    // leave at 0, 0.1 and 0.2 s and land at 0.3, 0.4 and 0.5 s whatever their steps.
    unit->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(k) * kUnitGap),
        engine::Spawn::create(engine::MoveTo::create(0.3f, centreOf(panel)), engine::RotateBy::create(0.3f, 360)),
        engine::CallFunc::create([this, panel, n, goal, c] { landTaskUnit(panel, n, goal, c); }),
        engine::RemoveSelf::create()));
  }
}

void LevelScene::landTaskUnit(engine::Sprite* panel, int n, int goal, int c) {
  // The pulse takes 0.1 s, the same as kUnitGap, so one is over as the next unit lands. Its scales
  // are absolute, so repeated pulses do not add up.
  panel->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.9f),
                                            engine::ScaleTo::create(0.05f, kPanelScale)));
  // Worked out from c instead of a running tally, so a step of 10 or 100 needs no state kept
  // between landings.
  const int count = maptimers::landedCount(goal, n, c);
  const std::string text = tasks::progressText(count, goal);
  const float percent = static_cast<float>(tasks::progressPercent(count, goal));
  engine::Node* barBackground = panel->getChildByName(kBarBackgroundName);
  auto* bar = barBackground != nullptr ? dynamic_cast<engine::ui::LoadingBar*>(barBackground->getChildByName(kBarName))
                                       : nullptr;
  if (panelLabel != nullptr) panelLabel->setString(text);
  if (bar != nullptr) bar->setPercent(percent);
  if (taskLabel != nullptr) taskLabel->setString(text);
  if (taskButton != nullptr) {
    if (auto* buttonBar = dynamic_cast<engine::ui::LoadingBar*>(taskButton->getChildByName(mapbuttons::kTaskBar))) {
      buttonBar->setPercent(percent);
    }
  }
  // c counts from 0: with 12 units, the one with index 11 goes on to the ending.
  if (c + 1 != n) return;

  cur_task_num = 0;
  // Only the look of the shield fades here; its hold on touches lasts until finishTaskReward,
  // about 1 s later. The 0.8 s fade ends as the panel reaches the button.
  for (engine::Node* node : {static_cast<engine::Node*>(touchShield), barBackground,
                             static_cast<engine::Node*>(bar), static_cast<engine::Node*>(panelLabel)}) {
    if (node != nullptr) node->runAction(engine::FadeOut::create(0.8f));
  }
  // Without a task button the panel jumps on the spot, and the closing steps still run.
  engine::Vec2 target = panel->getPosition();
  if (taskButton != nullptr) {
    target = engine::Vec2(taskButton->getPositionX() - taskButton->getContentSize().width / 3,
                          taskButton->getPositionY());
  }
  // The 0.3 s wait lets the last pulse finish before the panel shrinks to 0.5. RemoveSelf must
  // stay last: removing the panel sooner would cut off this sequence and finishTaskReward with it.
  panel->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.3f),
      engine::Spawn::create(engine::JumpTo::create(0.5f, target, 120, 1), engine::ScaleTo::create(0.5f, 0.5f)),
      engine::CallFunc::create([this, panel] { landTaskPanel(panel); }), engine::DelayTime::create(0.2f),
      engine::CallFunc::create([this] { finishTaskReward(); }), engine::RemoveSelf::create()));
}

void LevelScene::landTaskPanel(engine::Sprite* panel) {
  // Hidden rather than removed, because the panel is still running the sequence that leads to
  // finishTaskReward.
  panel->setVisible(false);
  if (taskButton == nullptr) return;
  if (engine::Sprite* burst = engine::Sprite::create(kBurst)) {
    burst->setScale(0.1f);
    burst->setPosition(centreOf(taskButton));
    taskButton->addChild(burst, 2);
    burst->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 3), engine::RotateBy::create(0.2f, 240)),
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 4), engine::RotateBy::create(0.2f, 240),
                              engine::FadeOut::create(0.2f)),
        engine::RemoveSelf::create()));
  }
  // The button dips to 0.75 and returns to full size, with one ease over the whole 0.5 s.
  taskButton->runAction(engine::EaseSineOut::create(
      engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.75f), engine::ScaleTo::create(0.3f, 1))));
}

void LevelScene::finishTaskReward() {
  AudioUtils::playSound(kFinishSound);
  releaseRewardShield();
  taskFullLook();
}

// Reached from the empty count, the normal finish and the panel's exit. The flag lets the first of
// them through and turns the others into no-ops, so a hold taken elsewhere is not given back by
// mistake.
void LevelScene::releaseRewardShield() {
  if (!rewardHoldsShield_) return;
  rewardHoldsShield_ = false;
  holdShield(false);
}
