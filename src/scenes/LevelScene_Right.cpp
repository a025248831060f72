// The map's right column: the task button, hanging at the right edge under the coin bar, with the current task's
// progress bar and its three states (in progress, full at once, full after the level just won, which plays the
// task reward animation), and the prize-wheel button with its ready badge and the clock of the play time left
// before the free video spin.
#include "app/Fonts.h"
#include "app/GlobalSchedule.h"
#include "app/MyUtils.h"
#include "app/TimeRecorder.h"
#include "board/BoardLooks.h"
#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/SpinRules.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"
#include "scenes/MapButtonRules.h"
#include "scenes/MapTimerRules.h"

namespace {

constexpr const char* kTaskPicture = "level/bunengkaixiangzi.png";
constexpr const char* kTaskFullPicture = "level/keyikaixiangzi.png";
constexpr float kBarX = 120;
constexpr float kBarY = 45;
constexpr float kFullPulse = 1.5f;  // seconds of each half of the full look's elastic pulse

// Returns null when the label cannot be created, so callers test the result before using it.
engine::Label* outlinedLabel(float size) {
  engine::Label* label = engine::Label::createWithTTF("", fonts::kMikado, size);
  if (label != nullptr) label->enableOutline(fonts::kTextOutline, 3);
  return label;
}

}  // namespace

// Builds the task button, picks its look, then hangs the wheel button under it; that order matters
// because the wheel's place depends on whether the task button ended up visible. The coin bar must
// be in position first, or the column hangs from the top of the window. The first-show choice runs
// later, since it reads the button's visibility and the propshow that the reward animation may
// have set.
void LevelScene::initButtonRight() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // The stored level is used here, not the maxLevel member that the left column goes by; with
  // nothing stored it is 1.
  const int L = store.getInt("maxlevel", 1);
  const int index = tasks::storedIndex();

  taskButton = engine::ui::Button::create(kTaskPicture);
  taskButton->setName(mapbuttons::kTaskButtonName);
  taskButton->setAnchorPoint(engine::Vec2(1, 0.5f));
  const float coinY = coinBar != nullptr ? coinBar->getPositionY() : winSize.height;
  // Flush with the right edge, because the anchor is the middle of the button's right side. The
  // position is set even if the button is hidden below, since the video button may be placed from
  // it.
  taskButton->setPosition(winSize.width, coinY - mapbuttons::kColumnStep * taskButton->getContentSize().height);
  addChild(taskButton, mapbuttons::kButtonZ);
  taskButton->runAction(pulseForever());
  MyUtils::onRelease(taskButton, [this] {
    propshow = true;
    // A hand directly on the map means the task tutorial is open, and this tap is what ends it:
    // the three nodes added by showtask go, and the button drops from z 501 back to its own. The
    // event intro's hand is a child of the event icon, so it does not match.
    if (getChildByName("grade_hand") != nullptr) {
      removeChildByName("grade_hand");
      removeChildByName("task_layout");
      removeChildByName("sp_gradeBg");
      taskButton->setLocalZOrder(mapbuttons::kButtonZ);
    }
    metapopups::openTasks(this);
  });

  mapbuttons::TaskFacts facts;
  facts.maxLevel = L;
  facts.storedIndex = index;
  facts.gained = cur_task_num;
  facts.popupShown = propshow;
  const int shown = tasks::shownTask(index);
  // Below the task level, or once all chests are paid, there is no current task to read, and
  // progress and goal keep their defaults.
  if (L >= mapbuttons::kTaskLevel && index <= tasks::kAllChestsPaid) {
    facts.progress = store.getInt(tasks::progressKey(shown), 0);
    facts.goal = rewards::taskGoal(shown);
  }
  const mapbuttons::TaskButton task = mapbuttons::taskButton(facts);
  if (task.look == mapbuttons::TaskLook::Hidden) {
    taskButton->setVisible(false);
  } else {
    // These members must be set before buildTaskContents, which takes the icon from taskIndex and
    // the bar's scale from taskGoal. A hidden button leaves them untouched.
    taskIndex = task.index;
    taskProgress = facts.progress;
    taskGoal = task.goal;
    // Read before the in-progress case below overwrites the same key with the current progress.
    taskOldProgress = store.getInt(tasks::shownKey(taskIndex), 0);
    buildTaskContents();
    switch (task.look) {
      case mapbuttons::TaskLook::InProgress:
        // The glow belongs to the full looks; buildTaskContents adds it in every case, so it is
        // hidden here.
        if (engine::Node* glow = taskButton->getChildByName(mapbuttons::kTaskGlow)) glow->setVisible(false);
        showTaskProgress(taskProgress);
        store.setInt(tasks::shownKey(taskIndex), taskProgress);
        break;
      case mapbuttons::TaskLook::FullShown:
        taskFullLook();
        break;
      case mapbuttons::TaskLook::FullJustCompleted:
        playTaskReward();
        break;
      case mapbuttons::TaskLook::Hidden:
        break;
    }
  }

  initSpinButton(L);
  gameLose = false;
}

// Adds the parts under fixed names, by which the progress update and the full look find them
// again. From back to front they are the glow at -1, the bar's back at 0, the bar at 1, the text
// at 2 and the icon at 3.
void LevelScene::buildTaskContents() {
  const engine::Size size = taskButton->getContentSize();
  if (engine::Sprite* glow = engine::Sprite::create("level/keyikaixiangzi2.png")) {
    glow->setName(mapbuttons::kTaskGlow);
    glow->setPosition(size.width / 2 - 5, size.height / 2 + 2);
    glow->setScale(1.05f);
    taskButton->addChild(glow, -1);
    glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.8f, 1), engine::FadeTo::create(0.8f, 255))));
  }
  // Never null, even without the picture, because the icon below is placed from its position and
  // size.
  engine::Sprite* back = board::spriteOrEmpty("level/jingdutia2.png");
  back->setName(mapbuttons::kTaskBarBack);
  back->setPosition(kBarX, kBarY);
  taskButton->addChild(back, 0);
  engine::ui::LoadingBar* bar = engine::ui::LoadingBar::create("level/jingdutiao.png");
  bar->setName(mapbuttons::kTaskBar);
  bar->setDirection(engine::ui::LoadingBar::Direction::Left);
  bar->setPosition(kBarX, kBarY);
  taskButton->addChild(bar, 1);
  taskLabel = outlinedLabel(25);
  if (taskLabel != nullptr) {
    taskLabel->setName(mapbuttons::kTaskLabel);
    taskLabel->setPosition(kBarX, kBarY);
    taskButton->addChild(taskLabel, 2);
  }
  // Starts at the amount before the level just won: with a goal of 20 and 6 gained it shows 14.
  // The in-progress look replaces this at once and the full look hides the bar, so the value
  // matters only to the reward animation.
  showTaskProgress(taskGoal - cur_task_num);
  if (engine::Sprite* icon = engine::Sprite::create(board::pictureName(tasks::kBarIconPicture, taskIndex))) {
    icon->setName(mapbuttons::kTaskIcon);
    // At the left end of the bar: a back 160 wide puts the icon at x 120 - 80 = 40 and y 45 + 5 =
    // 50.
    icon->setPosition(back->getPositionX() - back->getContentSize().width / 2, back->getPositionY() + 5);
    icon->setScale(0.6f);
    taskButton->addChild(icon, 3);
  }
}

// Writes the text and the bar from the same value against taskGoal, which must be set first.
// Either part may be missing without stopping the other.
void LevelScene::showTaskProgress(int value) {
  if (taskLabel != nullptr) taskLabel->setString(tasks::progressText(value, taskGoal));
  auto* bar = taskButton != nullptr ? taskButton->getChildByName<engine::ui::LoadingBar>(mapbuttons::kTaskBar) : nullptr;
  if (bar != nullptr) bar->setPercent(static_cast<float>(tasks::progressPercent(value, taskGoal)));
}

// Turns the button into the full box by swapping its picture, adding the chest and the stars, and
// hiding the progress parts. It expects buildTaskContents to have run, though a part that is
// missing is skipped.
void LevelScene::taskFullLook() {
  if (taskButton == nullptr) return;
  taskButton->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::EaseElasticOut::create(engine::ScaleTo::create(kFullPulse, 1.1f), 0.3f),
                               engine::EaseElasticIn::create(engine::ScaleTo::create(kFullPulse, 1), 0.3f))));
  taskButton->loadTextures(kTaskFullPicture, kTaskFullPicture);
  // Read after the swap, so the chest is placed by the size the button has with its full picture.
  const engine::Size size = taskButton->getContentSize();
  if (engine::Armature* chest = engine::Armature::create("candykaibaoxiang")) {
    chest->setName(mapbuttons::kTaskChest);
    chest->setPosition(size.width / 2 + 70, size.height / 2);
    chest->getAnimation()->playWithIndex(0, -1, 1);
    taskButton->addChild(chest, 21);
  }
  if (engine::ParticleSystem* stars = engine::ParticleSystem::create(mapbuttons::kBoxStars)) {
    stars->setName(mapbuttons::kTaskStars);
    stars->setScale(1.12f);
    stars->setPosition(250, 30);
    taskButton->addChild(stars, 1);
  }
  // Hidden, not removed, so they can still be found by name. The glow is left out of the list and
  // stays visible.
  for (const char* name : {mapbuttons::kTaskBarBack, mapbuttons::kTaskBar, mapbuttons::kTaskLabel, mapbuttons::kTaskIcon}) {
    if (engine::Node* part = taskButton->getChildByName(name)) part->setVisible(false);
  }
}

// Needs taskButton built, with its visibility settled. The wheel is set up in full, clock timer
// included, even when the level is too low and the button ends up hidden.
void LevelScene::initSpinButton(int level) {
  spinButton = engine::ui::Button::create("level/btn_spin.png");
  spinButton->setName(mapbuttons::kSpinButtonName);
  const float x = winSize.width - mapbuttons::kRightInset;
  if (taskButton->isVisible()) {
    spinButton->setPosition(x,
                            taskButton->getPositionY() - mapbuttons::kColumnStep * spinButton->getContentSize().height);
  } else {
    const float coinY = coinBar != nullptr ? coinBar->getPositionY() : winSize.height;
    // The same sum as for the task button, with that button's height, so the wheel takes exactly
    // the place the hidden button leaves free.
    spinButton->setPosition(x, coinY - mapbuttons::kColumnStep * taskButton->getContentSize().height);
  }
  addChild(spinButton, mapbuttons::kButtonZ);
  MyUtils::onRelease(spinButton, [this] {
    propshow = true;
    spinButton->stopAllActions();
    metapopups::openPrizeWheel(this);
  });

  const engine::Size size = spinButton->getContentSize();
  if (engine::Sprite* badge = engine::Sprite::create("level/tishi1.png")) {
    badge->setName(mapbuttons::kSpinBadge);
    badge->setPosition(0.8f * size.width, 0.8f * size.height);
    // Hidden until the wheel state is known further down.
    badge->setVisible(false);
    spinButton->addChild(badge, 1);
  }
  engine::Sprite* clock = board::spriteOrEmpty("level/time.png");
  clock->setName("spin_clock");
  clock->setPosition(size.width / 2, size.height / 2 + 55);
  spinButton->addChild(clock, 3);
  spinTimeLabel = outlinedLabel(36);
  if (spinTimeLabel != nullptr) {
    spinTimeLabel->setScale(0.6f);
    spinTimeLabel->setPosition(clock->getContentSize().width / 2, clock->getContentSize().height / 2);
    // The text is a child of the clock, so hiding the clock hides both; updataSpinTime reaches the
    // clock through the label's parent.
    clock->addChild(spinTimeLabel, 3);
  }

  const mapbuttons::WheelState wheel =
      mapbuttons::wheelState(TimeRecorder::isSameDate(mapbuttons::kSpinDateKey), GlobalSchedule::getPlayTimes());
  // The reset has to come before the play time is read below, or the countdown would start from
  // the old count.
  if (wheel.resetCounter) GlobalSchedule::reset();
  spinPlayTime = GlobalSchedule::getPlayTimes();
  spinReady = wheel.ready;
  engine::Node* badge = spinButton->getChildByName(mapbuttons::kSpinBadge);
  if (spinReady) {
    if (badge != nullptr) badge->setVisible(true);
    clock->setVisible(false);
  } else {
    // Written once by hand, because the timer's first tick comes only after a second. A wheel that
    // is ready needs no timer at all.
    if (spinTimeLabel != nullptr) spinTimeLabel->setString(spinrules::countdown(spinPlayTime));
    if (badge != nullptr) badge->setVisible(false);
    schedule([this](float dt) { updataSpinTime(dt); }, mapbuttons::kSpinClockTimer, 1.0f);
  }

  if (level < mapbuttons::kSpinLevel) {
    spinButton->setVisible(false);
  } else {
    spinButton->setVisible(true);
    // Only for a visible button, so that the one-time glow is not used up below the wheel's level.
    glowOnce(spinButton, "first-show-spin");
  }
}

// Runs once a second until the wheel is ready. It reads the shared play-time counter afresh each
// time instead of adding up its own ticks, so a late tick does not make the clock drift. A count
// equal to kSpinSeconds is already enough.
void LevelScene::updataSpinTime(float) {
  spinPlayTime = GlobalSchedule::getPlayTimes();
  engine::Node* badge = spinButton != nullptr ? spinButton->getChildByName(mapbuttons::kSpinBadge) : nullptr;
  if (spinPlayTime < mapbuttons::kSpinSeconds) {
    if (spinTimeLabel != nullptr) spinTimeLabel->setString(spinrules::countdown(spinPlayTime));
    if (badge != nullptr) badge->setVisible(false);
    return;
  }
  spinReady = true;
  // Ends the timer that made this call, so the switch from clock to badge happens once.
  unschedule(mapbuttons::kSpinClockTimer);
  if (spinTimeLabel != nullptr) {
    spinTimeLabel->setString("");
    if (spinTimeLabel->getParent() != nullptr) spinTimeLabel->getParent()->setVisible(false);
  }
  if (badge != nullptr) badge->setVisible(true);
}
