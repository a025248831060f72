// The target panel: a plate on the target plank for each target, with the target's picture and its count; the
// flight of a counted copy from its cell to its target's plate, where the plate's count goes down; and the tick
// and the mascot's cheer when a target is met. The counts kept here are what the win test reads.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_ease.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "level/ScreenRules.h"
#include "level/TargetRules.h"
#include "scenes/GameScene.h"

namespace {

// The plates start left of the screen and slide in one after the other at the start's end step.
constexpr int kPlateZ = -1;
constexpr float kPlateStartX = -100.0f;
constexpr float kPlateStagger = 0.3f;
constexpr float kPlateSlide = 1.0f;
constexpr float kPlateElasticPeriod = 0.5f;
// The count label sits this far in from the plate's right and bottom edges.
constexpr float kLabelInset = 18.0f;
constexpr float kLabelFontSize = 25.0f;
constexpr int kLabelOutlineWidth = 2;
// The flight: a lift, then the curve of 0.7 s plus 0.05 s for each of up to nine random steps, eased in.
constexpr float kFlightLift = 0.3f;
constexpr float kFlightCurve = 0.7f;
constexpr float kFlightStep = 0.05f;
constexpr int kFlightSteps = 10;
constexpr float kFlightEaseRate = 1.1f;
// The collect sound plays at most once in this many seconds.
constexpr float kCollectSoundLock = 0.2f;
// The arrival's burst over the plate.
constexpr int kArrivalZ = 999;
constexpr float kArrivalSeconds = 0.2f;
// The tick on a met plate, and the mascot's cheer after it.
constexpr int kTickZ = 10;
constexpr float kCheerWait = 2.0f;

// Where the count label (and, once the target is met, the tick) stands on a plate.
engine::Vec2 labelPlace(const engine::Node& plate) {
  return engine::Vec2(plate.getContentSize().width - kLabelInset, kLabelInset);
}

}  // namespace

void GameKernel::initTarget() {
  const int count = activeTargetCount();
  float plankY = static_cast<float>(screen.topBarBottom);
  float plankHeight = 0;
  if (screen.targetPlank != nullptr) {
    plankY = screen.targetPlank->getPositionY();
    plankHeight = screen.targetPlank->getContentSize().height;
  } else if (count > 0) {
    engine::log("GameKernel: no target plank; the target plates stand at y %d", screen.topBarBottom);
  }
  const float y = flow::plateY(plankY, plankHeight);
  for (std::size_t t = 0; t < targetPanel.targetPlates.size(); ++t) {
    // A second build replaces the plates of the first.
    if (engine::Node* old = targetPanel.targetPlates[t]) old->removeFromParent();
    targetPanel.targetPlates[t] = nullptr;
    targetPanel.targetLabels[t] = nullptr;
  }
  for (int i = 0; i < count; ++i) {
    const std::size_t t = static_cast<std::size_t>(i);
    const CollectTarget& target = levelTargets[t];
    targetPanel.remainingTargets[t] = target.count;
    targetPanel.targetShown[t] = target.count;
    targetPanel.targetSlots[t] = engine::Vec2(flow::aimX(i, count, screen.mascotX), y);
    engine::Sprite* plate = engine::Sprite::create(flow::kPlatePicture);
    if (plate == nullptr) continue;
    const engine::Size size = plate->getContentSize();
    const std::string picture = flow::platePicture(target.id);
    if (engine::Sprite* shown = picture.empty() ? nullptr : engine::Sprite::create(picture)) {
      shown->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
      shown->setPosition(size.width / 2, size.height / 2);
      shown->setScale(flow::plateScale(target.id));
      plate->addChild(shown);
    } else {
      engine::log("GameKernel: target %d (code %d) has no picture for its plate", i, target.id);
    }
    plate->setPosition(kPlateStartX, y);
    addChild(plate, kPlateZ);
    targetPanel.targetPlates[t] = plate;
    plate->runAction(engine::Sequence::create(
        {engine::DelayTime::create(flow::kStartEnd + kPlateStagger * static_cast<float>(i)),
         engine::CallFunc::create([] { AudioUtils::playSound("music/panzijinchang.mp3"); }),
         engine::EaseElasticOut::create(
             engine::MoveTo::create(kPlateSlide, engine::Vec2(flow::plateRestX(i, count, screen.mascotX), y)),
             kPlateElasticPeriod)}));
    if (engine::Label* label =
            screenLabel(std::to_string(target.count), kLabelFontSize, kLabelOutlineWidth)) {
      label->setPosition(labelPlace(*plate));
      plate->addChild(label);
      targetPanel.targetLabels[t] = label;
    }
  }
  if (flow::offersCoinVideo(level, GameScene::isEventLevel()) && SDKUtil::getInstance()->hasVideo()) hasVideocoin(1);
}

void GameKernel::boxCollect(int target, int column, int row, int /*unused*/, engine::Node* copy, float delay) {
  if (!isPlayedTarget(target)) {
    engine::log("GameKernel: no target %d to fly to (the level has %d)", target, activeTargetCount());
    if (copy != nullptr) copy->removeFromParent();
    return;
  }
  const std::size_t t = static_cast<std::size_t>(target);
  const engine::Node* plate = targetPanel.targetPlates[t];
  const engine::Vec2 slot = targetPanel.targetSlots[t];
  const engine::Vec2 end = slot + engine::Vec2(0.0f, plate != nullptr ? plate->getContentSize().height / 2 : 0.0f);
  targetPanel.remainingTargets[t] -= 1;
  if (copy == nullptr) {
    // Nothing to show (a missing picture): the count still reaches its plate, as on the shortest flight.
    kernelplay::after(this, delay + kFlightLift + kFlightCurve, [this, target, end] { arriveAtPlate(target, end); });
    return;
  }
  if (copy->getParent() == nullptr) addChild(copy, flow::kCopyZ);
  engine::BezierConfig path;
  // The first control point is the cell's point unscaled, as the board node's space has it.
  path.controlPoint_1 = getPoint(column, row) + engine::Vec2(-80.0f, 150.0f);
  path.controlPoint_2 = engine::Vec2(slot.x + 50.0f, end.y + 200.0f);
  path.endPosition = end;
  const engine::Size size = copy->getContentSize();
  const float landing = flow::fitScale(size.width, size.height) * uiScale;
  const float curve = kFlightCurve + kFlightStep * static_cast<float>(std::rand() % kFlightSteps);
  auto* flight = engine::Spawn::create(
      {engine::Sequence::create({engine::DelayTime::create(kFlightLift), engine::BezierTo::create(curve, path)}),
       engine::JumpBy::create(0.3f, engine::Vec2(0.0f, 5.0f), 30.0f, 1),
       engine::Sequence::create({engine::RotateTo::create(0.1f, 10.0f), engine::RotateTo::create(0.1f, -10.0f),
                                 engine::RotateTo::create(0.1f, 8.0f), engine::RotateTo::create(0.1f, -8.0f),
                                 engine::RotateTo::create(0.05f, 0.0f)}),
       engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.5f * uiScale),
                                 engine::ScaleTo::create(0.05f, 1.4f * uiScale), engine::DelayTime::create(0.1f),
                                 engine::ScaleTo::create(0.6f, landing)})});
  copy->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::EaseIn::create(flight, kFlightEaseRate),
       engine::CallFunc::create([this, target, end] { arriveAtPlate(target, end); }), engine::RemoveSelf::create()}));
}

void GameKernel::arriveAtPlate(int target, const engine::Vec2& aim) {
  if (!isPlayedTarget(target)) return;
  const std::size_t t = static_cast<std::size_t>(target);
  int& shown = targetPanel.targetShown[t];
  shown -= 1;
  kernelplay::playCooled(this, targetPanel.collectSoundLock, kCollectSoundLock, "music/CollectTarget.mp3");
  if (engine::Label* label = targetPanel.targetLabels[t]) label->setString(std::to_string(shown));
  if (engine::Node* plate = targetPanel.targetPlates[t]) {
    plate->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.12f, 1.25f), engine::ScaleTo::create(0.1f, 1.0f)}));
  }
  if (shown == 0) Targetlizi(target);
  kernelplay::playArmature(this, "dorsk5mubiao", 0, aim, kArrivalZ, kArrivalSeconds);
}

void GameKernel::Targetlizi(int target) {
  if (!isPlayedTarget(target)) return;
  const std::size_t t = static_cast<std::size_t>(target);
  engine::Label* label = targetPanel.targetLabels[t];
  if (label != nullptr) label->setVisible(false);
  if (mascot != nullptr) {
    mascot->setMix(flow::kMascotRest, flow::kMascotCheer, flow::kMascotMix);
    mascot->setMix(flow::kMascotCheer, flow::kMascotRest, flow::kMascotMix);
  }
  if (engine::Node* plate = targetPanel.targetPlates[t]) {
    const engine::Vec2 at = label != nullptr ? label->getPosition() : labelPlace(*plate);
    kernelplay::playArmature(plate, "candygou", 0, at, kTickZ, 0.0f);
  }
  kernelplay::after(this, kCheerWait, [this] {
    if (bonusMode || mascot == nullptr) return;
    mascot->setAnimation(0, flow::kMascotCheer, false);
    mascot->addAnimation(0, flow::kMascotRest, true);
  });
}

void GameKernel::collectAdd1(int /*unused1*/, int /*unused2*/) {}

int GameKernel::activeTargetCount() const {
  return levelMode == 1 ? std::clamp(targetCount, 0, board::kMaxLevelTargets) : 0;
}

bool GameKernel::isPlayedTarget(int target) const { return target >= 0 && target < activeTargetCount(); }
