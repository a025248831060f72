// The event map's box tips: pictures of what each box holds, over the box. Outside a run they pop up by themselves
// one after another when the map is shown; afterwards a touch on a box, or on the level whose win opens it, pops up
// that box's tip. While the automatic tips play, touches on the map show no tip and are not taken, so they reach
// nothing below the map either.
#include "carnival/Carnival.h"

#include "app/AudioUtils.h"
#include "carnival/BoxRules.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

#include <vector>

namespace {

constexpr int kTipZ = 1000;

// An automatic tip: from a hundredth of its size, 75 points below its box, hidden, until its box's delay.
constexpr float kAutoDrop = 75;
constexpr float kAutoStartScale = 0.01f;
constexpr float kAutoGrowSeconds = 0.3f;
constexpr float kAutoPeak = 1.2f;
constexpr float kAutoSettleSeconds = 0.1f;
constexpr float kAutoStay = 3.0f;
constexpr float kAutoShrinkSeconds = 0.3f;

// A touched tip: from a tenth of its size, 20 points above its box.
constexpr float kTouchRise = 20;
constexpr float kTouchStartScale = 0.1f;
constexpr float kTouchGrowSeconds = 0.15f;
constexpr float kTouchPeak = 1.1f;
constexpr float kTouchSettleSeconds = 0.1f;
constexpr float kTouchStay = 3.0f;
constexpr float kTouchSwellSeconds = 0.1f;
constexpr float kTouchShrinkSeconds = 0.2f;

// The box whose tip ends the automatic tips.
constexpr int kLastBox = boxrules::kBoxes;

// The tip picture of `box` in "bg2" at `z` 1000, anchored at its box's tip anchor, `rise` points above (below when
// negative) the box node, at `scale`. A missing picture (logged) stands as an empty sprite, so the tips keep their
// timing. Null without "bg2".
engine::Sprite* addTip(Carnival& map, const boxrules::Box& box, float rise, float scale) {
  if (map.ui.bg2 == nullptr) return nullptr;
  engine::Sprite* tip = engine::Sprite::create(box.tip);
  if (tip == nullptr) {
    engine::log("Carnival: no tip picture \"%s\"", box.tip);
    tip = engine::Sprite::create();
  }
  const engine::Node* node = map.boxNode(box);
  const engine::Vec2 at = node != nullptr ? node->getPosition() : engine::Vec2();
  tip->setAnchorPoint(engine::Vec2(box.tipAnchorX, 0));
  tip->setPosition(at.x, at.y + rise);
  tip->setScale(scale);
  map.ui.bg2->addChild(tip, kTipZ);
  return tip;
}

// The step that ends the automatic tips (also run at the end of the last box's touched tip).
engine::CallFunc* endAutoTips(Carnival& map) {
  // The tips are the map's grandchildren: the map outlives their actions.
  Carnival* held = &map;
  return engine::CallFunc::create([held] { held->tips.autoRunning = false; });
}

// Whether `point` (in "bg2"'s space) lies on the box node of `box` or on the node of the level that opens it.
bool onBoxOrItsLevel(const Carnival& map, const boxrules::Box& box, const engine::Vec2& point) {
  for (const engine::Node* node :
       {map.boxNode(box), map.ui.levels[static_cast<std::size_t>(box.afterLevel)]}) {
    if (node != nullptr && node->getBoundingBox().containsPoint(point)) return true;
  }
  return false;
}

// A touch began at `world`: false (not taken) while the automatic tips play; otherwise the tip an earlier touch
// left goes, the tip of the first visible box under the touch (or under its level) pops up, and the touch is
// taken.
bool touchTip(Carnival& map, const engine::Vec2& world) {
  if (map.tips.autoRunning) return false;
  if (map.tips.touched != nullptr) {
    map.tips.touched->removeFromParent();
    map.tips.touched = nullptr;
  }
  if (map.ui.bg2 == nullptr) return true;
  const engine::Vec2 point = map.ui.bg2->convertToNodeSpace(world);
  for (const boxrules::Box& box : boxrules::boxes()) {
    const engine::Node* node = map.boxNode(box);
    if (node == nullptr || !node->isVisible() || !onBoxOrItsLevel(map, box, point)) continue;
    AudioUtils::playClickSound();
    engine::Sprite* tip = addTip(map, box, kTouchRise, kTouchStartScale);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::ScaleTo::create(kTouchGrowSeconds, kTouchPeak), engine::ScaleTo::create(kTouchSettleSeconds, 1),
        engine::DelayTime::create(kTouchStay), engine::ScaleTo::create(kTouchSwellSeconds, kTouchPeak),
        engine::ScaleTo::create(kTouchShrinkSeconds, 0)};
    if (box.number == kLastBox) steps.push_back(endAutoTips(map));
    tip->runAction(engine::Sequence::create(steps));
    map.tips.touched = tip;
    break;
  }
  return true;
}

}  // namespace

void Carnival::initGift() {
  if (m_isPlay) return;
  tips.autoRunning = true;
  for (const boxrules::Box& box : boxrules::boxes()) {
    engine::Sprite* tip = addTip(*this, box, -kAutoDrop, kAutoStartScale);
    if (tip == nullptr) {
      tips.autoRunning = false;
      return;
    }
    tip->setVisible(false);
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(box.autoTipDelay),
                                                 engine::Show::create(),
                                                 engine::ScaleTo::create(kAutoGrowSeconds, kAutoPeak),
                                                 engine::ScaleTo::create(kAutoSettleSeconds, 1),
                                                 engine::DelayTime::create(kAutoStay),
                                                 engine::ScaleTo::create(kAutoShrinkSeconds, 0)};
    if (box.number == kLastBox) steps.push_back(endAutoTips(*this));
    tip->runAction(engine::Sequence::create(steps));
  }
}

void Carnival::addTouchListen() {
  if (ui.root == nullptr) return;
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The listener goes with the layout root, a child of this layer, so it never outlives the layer.
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    return touchTip(*this, touch->getLocation());
  };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, ui.root);
}
