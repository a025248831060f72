// The pre-level popup's unlock tutorial: after a booster's unlock a spotlight asks for a tap on its slot (the tap
// goes through the hole once the hole has shrunk), then a second one asks for the play button, which starts the
// level at once. Also what the popup's tips are built of (PlayLayerTips.h).
#include <cstdint>
#include <string>

#include "app/DesignSize.h"
#include "app/MyUtils.h"
#include "app/Spotlight.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/frame_animation.h"
#include "engine/scene.h"
#include "board/GameKernel.h"
#include "popups/level/PlayLayer.h"
#include "popups/level/PlayLayerTips.h"
#include "scenes/LevelScene.h"

namespace playlayer {

engine::Sprite* addHand(engine::Node* parent, const engine::Vec2& at, int z) {
  engine::Sprite* hand = engine::Sprite::create();
  hand->setPosition(at);
  parent->addChild(hand, z, flow::kLessonHand);
  // Without its frames the hand still takes its time, so that its loop is no busy one.
  engine::FiniteTimeAction* tap = GameKernel::handTap();
  if (tap == nullptr) tap = engine::DelayTime::create(flow::kHandFrameSeconds * flow::kHandFrames);
  hand->runAction(
      engine::RepeatForever::create(engine::Sequence::create({engine::DelayTime::create(flow::kHandTapWait), tap})));
  return hand;
}

std::string boosterFrame(int slot) { return "play/out_tool" + std::to_string(slot + 1) + ".png"; }

}  // namespace playlayer

namespace {

constexpr int kTipNodeZ = 110;
constexpr int kSpotClipZ = 100;
constexpr int kSpotRingZ = 200;
constexpr int kHandOnPanelZ = 100;
constexpr int kHandOnButtonZ = 120;
constexpr std::uint8_t kSlotDimAlpha = 150;
constexpr std::uint8_t kPlayDimAlpha = 160;
constexpr float kDimFade = 0.2f;
constexpr float kSpotGrowth = 6.0f;  // the hole starts this many times its size
constexpr float kSpotShrink = 0.5f;
const engine::Vec2 kHandFromSlot(30, -30);
const engine::Vec2 kHandOnPlay(260, 30);

// A listener on `node` that claims every touch and keeps it from the nodes below.
engine::EventListenerTouchOneByOne* swallowOn(engine::Node* node) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, node);
  return listener;
}

}  // namespace

engine::Vec2 PlayLayer::inRootSpace(const engine::Node& node) const {
  const engine::Size size = panel->getContentSize();
  return panel->getPosition() - engine::Vec2(size.width / 2, size.height / 2) + node.getPosition();
}

void PlayLayer::gradeTip(int slot) {
  engine::Sprite* back = slotBack[static_cast<std::size_t>(slot)];
  if (back == nullptr) {
    // Nothing to point at: the tutorial ends here and leaves the popup usable, as its second step would.
    holdRewarding(false);
    if (playButton != nullptr) playButton->setTouchEnabled(true);
    if (closeButton != nullptr) closeButton->setTouchEnabled(true);
    return;
  }
  const engine::Vec2 at = inRootSpace(*back);
  tipReady = false;

  engine::Node* tip = engine::Node::create();
  tip->setPosition(rootNode->getPosition());
  const float narrow = MyUtils::widthFactor();
  const float s = 2.0f * narrow;
  tip->setScale(narrow);
  addChild(tip, kTipNodeZ, playlayer::kTipNodeName);

  const spotlight::Spot spot = spotlight::makeSpot(at);
  if (spot.clip != nullptr) {
    spot.shade->runAction(engine::FadeTo::create(kDimFade, kSlotDimAlpha));
    if (narrow < 1) {
      spot.shade->setPosition(engine::Director::instance().getVisibleSize().width - design::kWidth,
                              (1 - narrow) * -design::kHeight);
    }
    spot.stencil->setScale(kSpotGrowth * s);
    spot.stencil->runAction(engine::ScaleTo::create(kSpotShrink, s));
    tip->addChild(spot.clip, kSpotClipZ, flow::kLessonVeil);
  }

  engine::Node* ringHolder = engine::Node::create();
  tip->addChild(ringHolder, kSpotRingZ, flow::kLessonRing);
  if (engine::Sprite* ring = spotlight::makeRing(at)) {
    ring->setScale(kSpotGrowth * s);
    ring->runAction(engine::Spawn::create(
        {engine::FadeTo::create(kDimFade, kSlotDimAlpha), engine::ScaleTo::create(kSpotShrink, s)}));
    ringHolder->addChild(ring, kSpotRingZ);
  }
  // The hole is ready once it has shrunk (timed on the ring's holder, with or without the ring's picture).
  ringHolder->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kSpotShrink), engine::CallFunc::create([this] { tipReady = true; })}));

  playlayer::addHand(panel, back->getPosition() + kHandFromSlot, kHandOnPanelZ);

  if (spot.clip == nullptr) return;
  // Once the hole has shrunk, a touch inside it reaches the slot beneath; from then on the dim lets every touch
  // through (the slot's tap removes it).
  engine::EventListenerTouchOneByOne* listener = swallowOn(spot.shade);
  engine::ClippingNode* clip = spot.clip;
  engine::RefPtr<engine::Sprite> stencil(spot.stencil);
  listener->onTouchBegan = [this, listener, clip, stencil](engine::Touch* touch, engine::Event*) {
    if (tipReady && stencil->getBoundingBox().containsPoint(clip->convertToNodeSpace(touch->getLocation()))) {
      listener->setSwallowTouches(false);
    }
    return true;
  };
}

void PlayLayer::gradeTip2() {
  if (playButton == nullptr) {
    holdRewarding(false);
    return;
  }
  const engine::Vec2 at = inRootSpace(*playButton);
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  dim->setScale(2.0f);
  dim->runAction(engine::FadeTo::create(kDimFade, kPlayDimAlpha));
  addChild(dim, kSpotClipZ, flow::kLessonVeil);
  swallowOn(dim);
  playButton->setVisible(false);

  engine::Node* holder = engine::Node::create();
  holder->setPosition(rootNode->getPosition());
  holder->setScale(MyUtils::widthFactor());
  addChild(holder, kTipNodeZ);
  // Named as the play button it stands for, so that a tester presses it by the same name.
  engine::ui::Button* play = engine::ui::Button::create(playlayer::kPlayTwo);
  play->setName("Button_1");
  play->setPosition(at);
  holder->addChild(play, kTipNodeZ);
  holdRewarding(false);
  playlayer::addHand(play, kHandOnPlay, kHandOnButtonZ);

  play->addTouchEventListener([this, play](engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || !settle()) return;
    play->setTouchEnabled(false);
    startLevel();
  });
}
