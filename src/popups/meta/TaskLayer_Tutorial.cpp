// The first-opening tutorial of the task popup: the bubble with its text, a spotlight on the icon row, the eight
// icons lit one after another, then the icons of the tasks reached lit together, the progress panel back and the
// current task's reward preview. A chest that was due at opening starts at the tutorial's end. The steps are timed
// on the popup itself, so a missing armature or picture leaves its look out and never the tutorial's end.
#include <cstdint>
#include <functional>
#include <string>

#include "app/AudioUtils.h"
#include "app/MyLabel.h"
#include "app/Spotlight.h"
#include "app/MyUtils.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/TaskLayer.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace {

constexpr const char* kTipText = "Try to collect the orange candies!";
constexpr const char* kBubbleName = "grade_bg";
constexpr const char* kClipName = "grade_clip";
constexpr const char* kRingName = "grade_cicle";
constexpr const char* kVeilName = "task_tip_layout";
constexpr int kBubbleZ = 200;
constexpr int kVeilZ = 100;
constexpr int kClipZ = 100;
constexpr int kRingZ = 101;
constexpr int kTextZ = 2;
constexpr float kBubbleLift = 300;
constexpr float kBubbleStartScale = 0.4f;
constexpr float kEaseRate = 1.5f;
constexpr std::uint8_t kShadeOpacity = 99;
constexpr float kSpotStartScale = 20;
constexpr float kSpotEndScale = 4;
constexpr float kSpotShrink = 0.4f;

// The icons' round: the first lights this long after the start, each next one later by the step; each stays lit
// a while, its flash a while.
constexpr float kFirstLight = 0.5f;
constexpr float kLightStep = 0.2f;
constexpr float kLitFor = 0.3f;
constexpr float kRoundFlash = 0.5f;
constexpr float kFinalFlash = 1.0f;
const engine::Vec2 kFlashBelow(0, -30);
constexpr float kPanelGrow = 0.3f;

engine::FiniteTimeAction* after(float seconds, std::function<void()> step) {
  return engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))});
}

}  // namespace

void TaskLayer::task_tips1() {
  holdRewarding(true);
  tipBubble = engine::Sprite::create("grade/grade_bg2.png");
  if (tipBubble == nullptr) tipBubble = engine::Sprite::create();
  tipBubble->setName(kBubbleName);
  tipBubble->setPosition(winSize.width / 2, winSize.height / 2 + kBubbleLift);
  tipBubble->setScale(kBubbleStartScale);
  tipBubble->setVisible(false);
  addChild(tipBubble, kBubbleZ);
  tipBubble->runAction(engine::EaseIn::create(
      engine::Sequence::create({engine::DelayTime::create(0.5f), engine::Show::create(), engine::ScaleTo::create(0.2f, 1.1f),
                                engine::ScaleTo::create(0.1f, 1.0f)}),
      kEaseRate));
  task_tips2();
}

void TaskLayer::task_tips2() {
  holdRewarding(true);
  engine::ui::Panel* veil = MyUtils::dimPanel(winSize, 0);
  veil->setName(kVeilName);
  addChild(veil, kVeilZ);

  MyLabel* text = MyLabel::create(kTipText);
  if (text != nullptr) {
    const engine::Size bubble = tipBubble->getContentSize();
    text->setPosition(bubble.width / 2 + 50, bubble.height / 2);
    text->setVisible(false);
    tipBubble->addChild(text, kTextZ);
  }
  engine::RefPtr<MyLabel> typed(text);
  tipBubble->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.2f), engine::CallFunc::create([this] {
         tipBubble->setScale(kBubbleStartScale);
         tipBubble->setVisible(true);
       }),
       engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f), engine::DelayTime::create(0.4f),
       engine::CallFunc::create([typed] {
         if (!typed) return;
         typed->setVisible(true);
         typed->typeType();
       })}));

  // The spotlight on the icon row.
  const engine::Vec2 spot = iconRow != nullptr ? inPopup(iconRow) : engine::Vec2(winSize.width / 2, winSize.height / 2);
  const spotlight::Spot hole = spotlight::makeSpot(spot);
  if (hole.clip != nullptr) {
    hole.shade->setOpacity(kShadeOpacity);
    hole.stencil->setScale(kSpotStartScale);
    hole.clip->setName(kClipName);
    addChild(hole.clip, kClipZ);
    hole.stencil->runAction(engine::ScaleTo::create(kSpotShrink, kSpotEndScale));
  }
  if (engine::Sprite* ring = spotlight::makeRing(spot)) {
    ring->setScale(kSpotStartScale);
    ring->setOpacity(kShadeOpacity);
    ring->setName(kRingName);
    addChild(ring, kRingZ);
    ring->runAction(engine::ScaleTo::create(kSpotShrink, kSpotEndScale));
  }

  AudioUtils::playSound("music/teskyuansudianliang.mp3");
  for (int task = 1; task <= tasks::kTaskCount; ++task) {
    const float lit = kFirstLight + kLightStep * static_cast<float>(task - 1);
    runAction(after(lit, [this, task] {
      setIconFrame(task, "");
      flashIcon(task, kFlashBelow, 1.0f, kRoundFlash);
    }));
    runAction(after(lit + kLitFor, [this, task] {
      setIconFrame(task, "_3");
      if (task < tasks::kTaskCount) return;
      // The round is over: the tasks reached so far light together.
      holdRewarding(false);
      for (int reached = 1; reached <= tasks::kTaskCount && reached <= taskIndex; ++reached) {
        setIconFrame(reached, "");
        flashIcon(reached, engine::Vec2(), 1.0f, kFinalFlash);
      }
      runAction(after(kFinalFlash, [this] { endTutorial(); }));
    }));
  }
}

void TaskLayer::endTutorial() {
  if (tipBubble != nullptr) {
    tipBubble->setVisible(false);
    tipBubble->removeFromParent();
    tipBubble = nullptr;
  }
  for (const char* name : {kVeilName, kClipName, kRingName}) {
    if (engine::Node* node = getChildByName(name)) node->removeFromParent();
  }
  task_tips3();
}

void TaskLayer::task_tips3() {
  if (progressPanel == nullptr) {
    holdRewarding(false);
    tutorialRuns_ = false;
    startDueChest();
    return;
  }
  progressPanel->setVisible(true);
  progressPanel->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kPanelGrow, 1.0f), engine::CallFunc::create([this] {
         holdRewarding(false);
         tutorialRuns_ = false;
         showRewardBubble();
         startDueChest();
       })}));
}
