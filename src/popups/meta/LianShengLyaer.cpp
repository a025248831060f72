// The win-streak popup; see LianShengLyaer.h. What it shows is decided by streakrules::decide on the two keys as
// read at opening; the step is stored as seen before any animation runs, so closing early still counts it. Without
// the "jiangpai" skeleton the medal is left out and the rest plays as it would.
#include "popups/meta/LianShengLyaer.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/StreakRules.h"
#include "popups/meta/WinStreak.h"
#include "scenes/LevelScene.h"

namespace {

constexpr const char* kLayout = "csb/LiansLayer.csb";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 50;
constexpr int kCloseFrom = 60;
constexpr int kCloseTo = 80;

constexpr const char* kPanel = "bg";

constexpr const char* kMedalSkeleton = "jiangpai";
constexpr const char* kMedalGlow = "liansheng/guangxiao.png";
constexpr float kGlowScale = 0.8f;
constexpr float kGlowTurn = 4.0f;  // seconds a turn
constexpr const char* kMedalStars = "lizi/jinbi_star.plist";
constexpr const char* kStepStars = "lizi/xingxing02.plist";
constexpr const char* kGrowSound = "music/ui_win_streak_grow.mp3";

constexpr const char* kBarTimer = "LianShengLyaer.bar";
constexpr float kBarTick = 0.05f;         // seconds
constexpr float kFirstStepDelay = 1.0f;   // seconds after opening
constexpr float kHiddenScale = 0.4f;      // the bar, marker and frame before the first step
constexpr float kMedalWait = 0.5f;        // seconds before the medal of the first step shows
constexpr float kMedalPop = 0.2f;         // seconds
constexpr float kGrowthDelay = 1.0f;      // seconds
constexpr float kMarkerRise = 0.5f;       // seconds
constexpr float kStepShrink = 0.5f;       // seconds
constexpr float kMedalGrow = 0.5f;        // seconds
constexpr float kFrameGrow = 0.2f;        // seconds
constexpr float kMarkerWait = 0.1f;       // seconds
constexpr float kMarkerGrow = 0.2f;       // seconds

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// The result is in the node's own coordinates, so it suits children added to `node`, not its
// siblings.
engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return engine::Vec2{size.width / 2, size.height / 2};
}

// A particle burst at the centre of `node` that removes itself when it ends.
void addStars(engine::Node* node, const char* file) {
  if (node == nullptr) return;
  if (engine::ParticleSystem* stars = engine::ParticleSystem::create(file)) {
    stars->setPosition(centreOf(node));
    stars->setAutoRemoveOnFinish(true);
    node->addChild(stars);
  }
}

void showNode(engine::Node* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}

}  // namespace

// The step tables are filled before init, because init runs initUi, which may start the growth at
// once, and startGrowth reads its targets from them. A popup that fails init was never
// autoreleased, so it is deleted here directly.
LianShengLyaer* LianShengLyaer::create() {
  auto* popup = new LianShengLyaer();
  for (int i = 0; i < streakrules::kSteps; ++i) {
    popup->barPercent[i] = streakrules::kBarPercent[i];
    popup->markerLift[i] = streakrules::kMarkerLift[i];
  }
  if (popup->init()) {
    popup->autorelease();
    return popup;
  }
  delete popup;
  return nullptr;
}

bool LianShengLyaer::init() {
  if (!BaseLayer::init()) return false;
  barValue = 0;
  barTarget = 0;
  // Both keys are read before initUi, which hands them to streakrules::decide and then overwrites
  // the shown one in the store.
  streak = store().getInt(winstreak::kStreakKey, 0);
  shownStep = store().getInt(winstreak::kShownKey, 0);
  medal = nullptr;
  initUi();
  // Without its layout or its panel (the buttons' parent) the popup would be a dim with no way out.
  if (rootNode == nullptr || panel == nullptr) return false;
  SDKUtil::getInstance()->addUserEvent("bonus", "lianshengshow");
  return true;
}

engine::Node* LianShengLyaer::stepMedal(int step) const {
  return step >= 1 && step <= streakrules::kSteps ? stepMedals[step - 1] : nullptr;
}

void LianShengLyaer::initUi() {
  // Returning early here or at the missing panel leaves `panel` null, which init turns into a
  // failed creation.
  if (!loadLayout(kLayout, Fit::PopIn)) return;
  playRange(kOpenFrom, kOpenTo);
  panel = rootNode->getChildByName(kPanel);
  if (panel == nullptr) {
    engine::log("LianShengLyaer: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return;
  }
  for (const char* name : {"Button_x", "Button_get"}) {
    auto* button = panel->getChildByName<engine::ui::Button>(name);
    onTap(button, Feedback::Popup, [this, button] {
      if (LevelScene::rewarding) return;
      // The tapped button goes off before the closing range plays, so a second tap on it cannot
      // start the closing again.
      button->setTouchEnabled(false);
      close();
    });
  }
  bar = panel->getChildByName<engine::ui::LoadingBar>("LoadingBar");
  marker = panel->getChildByName("jiantou");
  barFrame = panel->getChildByName("jindu");
  highlight = panel->getChildByName("jiaodian");
  for (int i = 0; i < streakrules::kSteps; ++i) {
    stepMedals[i] = panel->getChildByName("jiangpai" + std::to_string(i + 1));
  }

  if (engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(kMedalSkeleton)) {
    medal = engine::SkeletonAnimation::createWithData(data);
  }
  if (medal != nullptr) {
    panel->addChild(medal);
    if (stepMedals[0] != nullptr) medal->setPosition(stepMedals[0]->getPosition());
    medal->setAnimation(0, streakrules::medalAnimation(1), true);
    // The medal waits hidden at scale 0, so that its later scaling to 1 shows it growing from
    // nothing. showStatic or medalArrives brings it out, depending on the display decided below.
    medal->setVisible(false);
    medal->setScale(0);
    // Two copies of the glow turn in opposite directions, one turn in 4 s each. As children of the
    // medal they share its position, scale and visibility, and z -1 draws them behind it.
    for (float turn : {360.0f, -360.0f}) {
      if (engine::Sprite* glow = engine::Sprite::create(kMedalGlow)) {
        glow->setPosition(centreOf(medal));
        glow->setScale(kGlowScale);
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurn, turn)));
        medal->addChild(glow, -1);
      }
    }
    addStars(medal, kMedalStars);
  }

  // The layout's marker position is taken before anything moves it. Both the resting place and the
  // growth's target are measured from it, so lifts do not add up: growing from lift 150 to 300
  // ends at origin + 300, not origin + 450.
  const engine::Vec2 markerOrigin = marker != nullptr ? marker->getPosition() : engine::Vec2{};
  const streakrules::Display display = streakrules::decide(streak, shownStep);
  shownStep = display.shownStep;
  store().setInt(winstreak::kShownKey, display.stored);
  switch (display.show) {
    case streakrules::Show::None:
      // The cast gives the list a single element type; `bar` is a LoadingBar pointer and the other
      // two are Node pointers, so the braces would not compile without it.
      for (engine::Node* node : {static_cast<engine::Node*>(bar), marker, barFrame}) showNode(node, false);
      break;
    case streakrules::Show::FirstStep:
      for (engine::Node* node : {static_cast<engine::Node*>(bar), marker, barFrame}) {
        if (node == nullptr) continue;
        node->setVisible(false);
        node->setScale(kHiddenScale);
      }
      // The delay runs on the popup itself, so the first step plays even when the bar, marker and
      // frame are all absent.
      runAction(engine::Sequence::create(engine::DelayTime::create(kFirstStepDelay),
                                         engine::CallFunc::create([this] { showone(); })));
      break;
    case streakrules::Show::Static:
    // Growth begins from the resting picture: the bar, marker and medal are first set for
    // firstStep exactly as in the static case, then startGrowth leads on to targetStep.
    case streakrules::Show::Grow:
      barValue = display.barPercent;
      if (bar != nullptr) bar->setPercent(static_cast<float>(barValue));
      if (marker != nullptr) marker->setPositionY(markerOrigin.y + static_cast<float>(display.markerLift));
      showStatic(display.firstStep);
      if (display.show == streakrules::Show::Grow) startGrowth(display.firstStep, display.targetStep, markerOrigin);
      break;
  }
}

// The animated medal takes the place of the step's static one, which is hidden so that the two do
// not overlap.
void LianShengLyaer::showStatic(int step) {
  engine::Node* staticMedal = stepMedal(step);
  if (highlight != nullptr && staticMedal != nullptr) {
    highlight->setVisible(true);
    highlight->setPositionY(staticMedal->getPositionY());
  }
  showNode(staticMedal, false);
  if (medal == nullptr) return;
  if (staticMedal != nullptr) medal->setPosition(staticMedal->getPosition());
  medal->setAnimation(0, streakrules::medalAnimation(step), true);
  // The medal stays hidden for 0.5 s, then pops from scale 0 to 1 in 0.2 s. It is at full size
  // after 0.7 s, before a growth starts moving things at 1 s.
  medal->runAction(engine::Sequence::create(engine::DelayTime::create(kMedalWait), engine::Show::create(),
                                            engine::EaseBackOut::create(engine::ScaleTo::create(kMedalPop, 1))));
}

// `to` must be 1..3, as it indexes the tables unchecked. For step 2 the targets are 50 percent and
// a lift of 150. The bar and the marker both start after 1 s; at 1.5 s, when the marker arrives,
// changeStep swaps the medals. The two sequences keep in time only because they use the same
// delays.
void LianShengLyaer::startGrowth(int from, int to, const engine::Vec2& markerOrigin) {
  const float liftTo = static_cast<float>(markerLift[to - 1]);
  const int percentTo = barPercent[to - 1];
  // The growth runs on the popup, so that a layout without the marker still grows and changes step.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kGrowthDelay), engine::CallFunc::create([this, percentTo] {
        // The target is set before the timer starts, since each tick compares the bar's value with
        // it.
        barTarget = percentTo;
        schedule([this](float dt) { updata(dt); }, kBarTimer, kBarTick);
        AudioUtils::playSound(kGrowSound);
      }),
      engine::DelayTime::create(kMarkerRise), engine::CallFunc::create([this, from, to] { changeStep(from, to); })));
  if (marker != nullptr) {
    marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrowthDelay),
        engine::MoveTo::create(kMarkerRise, engine::Vec2{markerOrigin.x, markerOrigin.y + liftTo})));
  }
}

// The static medal of step `to` shrinks away first, for 0.5 s. Only then does the animated medal
// leave step `from`, whose static medal comes back in the same moment so that the place is not
// left empty. Without a static medal at `to` there is nothing to shrink and the change happens at
// once.
void LianShengLyaer::changeStep(int from, int to) {
  engine::Node* target = stepMedal(to);
  auto arrive = [this, from, to] {
    showNode(stepMedal(from), true);
    medalArrives(to);
  };
  if (target == nullptr) {
    arrive();
    return;
  }
  target->runAction(engine::Sequence::create(
      engine::EaseBackIn::create(engine::ScaleTo::create(kStepShrink, 0)), engine::CallFunc::create(arrive)));
}

// Ends both the first step and a growth. The highlight moves only vertically, and stays where it
// was when the step has no static medal to take a height from.
void LianShengLyaer::medalArrives(int step) {
  engine::Node* staticMedal = stepMedal(step);
  showNode(staticMedal, false);
  if (highlight != nullptr && staticMedal != nullptr) {
    highlight->setPositionY(staticMedal->getPositionY());
    highlight->setVisible(true);
  }
  if (medal == nullptr) return;
  if (staticMedal != nullptr) medal->setPosition(staticMedal->getPosition());
  // Needed for the first step, where showStatic has not run and the medal is still hidden from
  // initUi.
  medal->setVisible(true);
  medal->setAnimation(0, streakrules::medalAnimation(step), true);
  medal->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMedalGrow, 1)));
  addStars(medal, kStepStars);
}

void LianShengLyaer::showone() {
  if (barFrame != nullptr) {
    barFrame->runAction(engine::Sequence::create(engine::ScaleTo::create(kFrameGrow, 1), engine::CallFunc::create([this] {
      showNode(bar, true);
      showNode(barFrame, true);
    })));
  }
  if (marker != nullptr) {
    // The marker appears after 0.1 s at the scale of 0.4 that initUi gave it, and reaches full
    // size at 0.3 s.
    marker->runAction(engine::Sequence::create(engine::DelayTime::create(kMarkerWait), engine::Show::create(),
                                               engine::ScaleTo::create(kMarkerGrow, 1)));
  }
  engine::Node* first = stepMedal(1);
  if (first == nullptr) {
    medalArrives(1);
    return;
  }
  // medalArrives waits for the shrinking to end, so the animated medal appears in a place already
  // cleared.
  first->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kStepShrink, 0)),
                                            engine::CallFunc::create([this] { medalArrives(1); })));
}

// The elapsed time is ignored: the bar advances by one barTick a call, so its speed follows
// kBarTick. The timer stops itself under the name it was scheduled with, also when the layout has
// no bar.
void LianShengLyaer::updata(float /*dt*/) {
  const streakrules::BarTick tick = streakrules::barTick(barValue, barTarget);
  barValue = tick.value;
  if (bar != nullptr) bar->setPercent(static_cast<float>(barValue));
  if (tick.done) unschedule(kBarTimer);
}

void LianShengLyaer::close() {
  holdRewarding(true);
  playClosing(kCloseFrom, kCloseTo, [this] {
    // The hold is released before the removal, which may destroy the popup; nothing may touch its
    // members after removeFromParent.
    holdRewarding(false);
    removeFromParent();
  });
}
