// The task popup; see TaskLayer.h. The tutorial is in TaskLayer_Tutorial.cpp, the task chest in
// TaskLayer_Chest.cpp, the final chest in TaskLayer_Final.cpp.
#include "popups/meta/TaskLayer.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskLayerParts.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace {

// Opens the task popup, shows the current task's progress and takes the popup down again. init
// sets the start values and lets initUi find the widgets, read the stored index and note in due_
// which chest is owed. startDueChest then starts that chest at once, or due_ keeps it while the
// first-opening tutorial runs. The close button and the play button both end in leave, which waits
// for the layout's hide before it drops the pointers and removes the popup. Widgets missing from
// the layout leave null pointers, so most uses test them first.
constexpr const char* kLayout = "csb/task_layer.csb";
constexpr const char* kTipSeenKey = "task_frist_tip";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 45;
constexpr float kHideDelay = 0.1f;

// The preview bubble: its anchor, its lift above "Button_get", and its steps.
const engine::Vec2 kBubbleAnchor(0.73f, 0.0f);
const engine::Vec2 kBubbleLift(0, 30);
constexpr float kBubbleStartScale = 0.1f;
constexpr float kBubbleGrow = 0.15f;
constexpr float kBubbleSettle = 0.1f;
constexpr float kBubbleStay = 3.0f;
constexpr float kBubbleSwell = 0.1f;
constexpr float kBubbleShrink = 0.2f;
constexpr float kBubbleShrinkMove = 0.3f;
// The scale the bubble passes through twice: it grows to 1.1 and settles to 1.0, then swells to
// 1.1 again before it shrinks to 0.
constexpr float kBubbleOver = 1.1f;

}  // namespace

TaskLayer* TaskLayer::create() {
  // The new popup belongs to this function until autorelease hands it to the pool. A failed init
  // comes before that, so the popup is deleted directly.
  auto* popup = new TaskLayer();
  if (popup->init()) {
    popup->autorelease();
    return popup;
  }
  delete popup;
  return nullptr;
}

TaskLayer::~TaskLayer() = default;

bool TaskLayer::init() {
  if (!BaseLayer::init()) return false;
  winSize = engine::Director::instance().getVisibleSize();
  cardScreenUp = 0;
  videoDeals = 0;
  taskIndex = 1;
  progress = 0;
  goal = 999;
  AudioUtils::playSound("music/show_task.mp3");
  initUi();
  if (taskPanel == nullptr) {
    // Without its panel the popup would be a dim with no way out.
    engine::log("TaskLayer: no layout \"%s\" with \"taskbg\"; no task popup", kLayout);
    return false;
  }
  // Registered last, so an init that fails for want of the layout leaves no observer that holds
  // `this`.
  observeVideo([this](engine::Ref* sender) { getReward(sender); });
  return true;
}

void TaskLayer::initUi() {
  // Both early returns leave taskPanel null, which init reads as failure.
  if (!loadLayout(kLayout, Fit::PopIn)) return;
  playRange(kOpenFrom, kOpenTo);
  taskPanel = rootNode->getChildByName("taskbg");
  if (taskPanel == nullptr) return;
  iconRow = taskPanel->getChildByName("lianzi");
  progressPanel = taskPanel->getChildByName("jingdutia");
  // A child that is missing or of another type gives null here and in the casts below, not a wrong
  // pointer.
  closeButton = dynamic_cast<engine::ui::Button*>(taskPanel->getChildByName("Button_x"));
  playButton = dynamic_cast<engine::ui::Button*>(taskPanel->getChildByName("Button_ok"));
  if (progressPanel != nullptr) {
    progressBar = dynamic_cast<engine::ui::LoadingBar*>(progressPanel->getChildByName("LoadingBar"));
    progressText = dynamic_cast<engine::ui::Text*>(progressPanel->getChildByName("Text_6"));
    taskIcon = dynamic_cast<engine::Sprite*>(progressPanel->getChildByName("mubiao"));
    previewButton = dynamic_cast<engine::ui::Button*>(progressPanel->getChildByName("Button_get"));
  }
  onTap(closeButton, Feedback::Popup, [this] {
    // Taps do nothing while a reward is being given, so the popup cannot be closed in the middle
    // of it.
    if (LevelScene::rewarding) return;
    closeButton->setTouchEnabled(false);
    close();
  });
  onTap(playButton, Feedback::Popup, [this] {
    if (LevelScene::rewarding) return;
    playButton->setTouchEnabled(false);
    // The pre-level popup opens from leave's callback, after this layout has been hidden and just
    // before this popup is removed.
    leave([] { metapopups::openPreLevel(LevelScene::myLevelScene); });
  });

  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  taskIndex = tasks::storedIndex();
  // Read before the flag is set further down; the rest of initUi must go by the value from before
  // this opening.
  const bool tipSeen = store.getBool(kTipSeenKey, false);
  if (tipSeen) {
    // Lights the finished tasks and the current one: index 3 lights icons 1, 2 and 3. An index
    // past the last task lights the whole row, as the loop stops at kTaskCount.
    for (int task = 1; task <= tasks::kTaskCount && task <= taskIndex; ++task) setIconFrame(task, "");
  }

  if (tasks::isTaskIndex(taskIndex)) {
    // The chest is noted, not started, because the tutorial may have to run first.
    if (showProgress(taskIndex)) due_ = DueChest::Task;
  } else {
    // With the index past the tasks there is no current one, so shownTask picks the task whose
    // progress fills the panel while the final chest is due.
    showProgress(tasks::shownTask(taskIndex));
    due_ = DueChest::Final;
    if (playButton != nullptr) playButton->setVisible(false);
  }

  onTap(previewButton, Feedback::Popup, [this] {
    if (LevelScene::rewarding) return;
    showRewardBubble();
  });
  addTouchListen2();

  if (!tipSeen) {
    // Stored as the tutorial starts, not when it ends, so a popup closed halfway does not play it
    // again next time.
    store.setBool(kTipSeenKey, true);
    holdRewarding(true);
    if (progressPanel != nullptr) {
      progressPanel->setVisible(false);
      progressPanel->setScale(0.1f);
    }
    tutorialRuns_ = true;
    task_tips1();
  } else {
    startDueChest();
  }
}

void TaskLayer::startDueChest() {
  const DueChest due = due_;
  // Cleared before the chest starts, so a second call finds nothing due and cannot start the same
  // chest twice.
  due_ = DueChest::None;
  if (due == DueChest::Task) showxiangzi();
  if (due == DueChest::Final) initdabaoxiang();
}

// Besides the widgets this fills the members progress and goal, which refreshMapButton shows on
// the map later.
bool TaskLayer::showProgress(int task) {
  const bool known = rewards::readTaskGoal(task, &goal);
  progress = engine::KeyValueStore::instance().getInt(tasks::progressKey(task), 0);
  if (progressBar != nullptr) progressBar->setPercent(static_cast<float>(tasks::progressPercent(progress, goal)));
  if (progressText != nullptr) progressText->setString(tasks::progressText(progress, goal));
  if (taskIcon != nullptr) taskIcon->setTexture("task/yuansu" + std::to_string(task) + "_2.png");
  // Without a goal from the table, `known` keeps a chance match with whatever goal holds from
  // making a chest due.
  return known && progress == goal;
}

engine::Sprite* TaskLayer::taskIconSprite(int task) const {
  // The range test keeps the name built below within the row: task 1 is "Sprite_31" and task 8 is
  // "Sprite_38".
  if (iconRow == nullptr || !tasks::isTaskIndex(task)) return nullptr;
  return dynamic_cast<engine::Sprite*>(iconRow->getChildByName("Sprite_3" + std::to_string(task)));
}

void TaskLayer::setIconFrame(int task, const char* suffix) {
  if (engine::Sprite* icon = taskIconSprite(task)) {
    icon->setTexture("task/yuansu" + std::to_string(task) + suffix + ".png");
  }
}

void TaskLayer::flashIcon(int task, const engine::Vec2& offset, float scale, float stay) {
  engine::Sprite* icon = taskIconSprite(task);
  if (icon == nullptr) return;
  engine::Armature* hit = engine::Armature::create(taskparts::kHitArmature);
  if (hit == nullptr) return;
  // The icon's position can be used unchanged because the flash becomes a child of the same row. A
  // found icon also proves that iconRow is not null.
  hit->setPosition(icon->getPosition() + offset);
  hit->setScale(scale);
  iconRow->addChild(hit);
  hit->getAnimation()->playWithIndex(0);
  hit->runAction(engine::Sequence::create({engine::DelayTime::create(stay), engine::RemoveSelf::create()}));
}

engine::Vec2 TaskLayer::inPopup(const engine::Node* node) const {
  const engine::Node* parent = node->getParent();
  // A node's position is given in its parent's space, so the parent converts it to world space; a
  // node without a parent is taken to lie in world space already.
  const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  return convertToNodeSpace(world);
}

void TaskLayer::showRewardBubble() {
  // The old bubble goes before the new one is made, so repeated taps restart the preview and do
  // not stack bubbles.
  if (rewardBubble != nullptr) {
    rewardBubble->removeFromParent();
    rewardBubble = nullptr;
  }
  if (progressPanel == nullptr || previewButton == nullptr) return;
  engine::Sprite* bubble =
      engine::Sprite::create("task/jiangli" + std::to_string(tasks::shownTask(taskIndex)) + ".png");
  if (bubble == nullptr) return;
  const engine::Vec2 at = previewButton->getPosition() + kBubbleLift;
  bubble->setAnchorPoint(kBubbleAnchor);
  bubble->setPosition(at);
  bubble->setScale(kBubbleStartScale);
  progressPanel->addChild(bubble);
  // The steps take 0.15 + 0.1 + 3 + 0.1 + 0.3 = 3.65 s. They end at scale 0 without removing the
  // bubble, so rewardBubble still points to a live node until a touch or the next preview takes it
  // away.
  bubble->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(kBubbleGrow, kBubbleOver), engine::MoveTo::create(kBubbleGrow, at)}),
       engine::ScaleTo::create(kBubbleSettle, 1.0f), engine::DelayTime::create(kBubbleStay),
       engine::ScaleTo::create(kBubbleSwell, kBubbleOver),
       engine::Spawn::create(
           {engine::ScaleTo::create(kBubbleShrink, 0.0f), engine::MoveTo::create(kBubbleShrinkMove, at)})}));
  rewardBubble = bubble;
}

void TaskLayer::addTouchListen2() {
  if (taskPanel == nullptr) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
    // While the card screen is up the touch is declined, so this listener does not claim touches
    // meant for that screen.
    if (cardScreenUp != 0) return false;
    if (rewardBubble != nullptr) {
      rewardBubble->removeFromParent();
      rewardBubble = nullptr;
    }
    return true;
  };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, taskPanel);
}

void TaskLayer::close() {
  leave(nullptr);
}

void TaskLayer::leave(std::function<void()> then) {
  // The hide takes time, and a second tap or close during it must not start another removal.
  if (leaving_) return;
  leaving_ = true;
  settle();
  float seconds = 0;
  if (rootNode != nullptr) {
    auto* hide = dynamic_cast<engine::FiniteTimeAction*>(MyUtils::hideLayer(kHideDelay));
    if (hide != nullptr) {
      // The removal waits exactly as long as the hide lasts. With no layout or no usable action it
      // stays 0 and the popup goes without a wait.
      seconds = hide->getDuration();
      rootNode->runAction(hide);
    }
  }
  // Runs on the popup and not on rootNode, because the hide takes rootNode away and its actions
  // would go with it.
  runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create([this, then] {
                                        // The hide has removed the layout with every node of it.
                                        rootNode = nullptr;
                                        timeline = nullptr;
                                        taskPanel = nullptr;
                                        iconRow = nullptr;
                                        progressPanel = nullptr;
                                        rewardBubble = nullptr;
                                        if (then) then();
                                        // Last: the parent may hold the popup's only reference.
                                        removeFromParent();
                                      })}));
}
