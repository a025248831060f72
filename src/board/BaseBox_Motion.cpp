// Tile motion: the fall played from its planned steps, and the small animations other parts run on tiles.
#include <cstdlib>
#include <vector>

#include "app/AudioUtils.h"
#include "board/BoardGrid.h"
#include "board/BaseBox.h"
#include "board/BoardLooks.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/assert.h"
#include "engine/particle.h"

namespace {

// Builds the actions that carry a tile through its fall and the short effects played on it. move()
// has the pending steps planned, turns the plan's segments into actions through playSegment() and
// runs them as one sequence ending in a landing squash. The fall scales the tile node while the
// hint and neighbour squashes scale its child sprite, so the two multiply instead of overwriting
// each other. Both light effects get their clipping node from lightMask().
constexpr float kCell = board::kCellSize;

engine::FiniteTimeAction* playSegment(const board::FallSegment& s) {
  using Kind = board::FallSegment::Kind;
  switch (s.kind) {
    case Kind::Straight: {
      // Fade and scale together fill s.duration, so both halves of the spawn end at once: 0.3 s
      // with a 0.1 s fade leaves 0.2 s for the scale. A fade longer than the move leaves 0, not a
      // negative time.
      const float rest = s.duration > s.fadeIn ? s.duration - s.fadeIn : 0.0f;
      return engine::Spawn::create(
          {engine::MoveBy::create(s.duration, engine::Vec2(0.0f, -kCell * static_cast<float>(s.cells))),
           engine::Sequence::create({engine::FadeIn::create(s.fadeIn), engine::ScaleTo::create(rest, 1.0f)})});
    }
    case Kind::Diagonal:
      return engine::MoveBy::create(s.duration, engine::Vec2(s.dx * kCell, -kCell));
    case Kind::Teleport:
      // The three moves add up to dy rows, as -1 + (dy + 2) - 1 = dy. For dy = -5 the tile sinks 1
      // cell fading out, jumps 3 down unseen and sinks 1 more fading in.
      return engine::Sequence::create(
          {engine::Spawn::create({engine::FadeOut::create(0.1f), engine::MoveBy::create(0.1f, engine::Vec2(0, -kCell))}),
           engine::MoveBy::create(0.0f, engine::Vec2(s.dx * kCell, (s.dy + 2.0f) * kCell)),
           engine::Spawn::create({engine::FadeIn::create(0.1f), engine::MoveBy::create(0.1f, engine::Vec2(0, -kCell))})});
  }
  return nullptr;
}

}  // namespace

float BaseBox::move() {
  if (steps.empty()) return 0.0f;
  const board::FallPlan plan = board::planFall(steps);
  // Emptied once planned, so a second call returns 0 instead of playing the same fall again.
  steps.clear();
  std::vector<engine::FiniteTimeAction*> moves;
  for (const board::FallSegment& s : plan.segments) {
    if (engine::FiniteTimeAction* a = playSegment(s)) moves.push_back(a);
  }
  const float j = static_cast<float>(std::rand() % 10) / 100.0f;
  std::vector<engine::FiniteTimeAction*> whole;
  whole.push_back(engine::DelayTime::create(plan.delay));
  // The ease wraps the joined segments, so speed changes over the whole fall and not anew in each
  // segment.
  if (!moves.empty()) whole.push_back(engine::EaseOut::create(engine::Sequence::create(moves), 1.2f));
  whole.push_back(engine::CallFunc::create([] { AudioUtils::playLandingSound(); }));
  // The landing offsets -15, +20 and -5 cancel out, leaving the tile where the fall put it;
  // changing one means rebalancing the others. j is 0 to 0.09, so the first squash varies from
  // 1.25 x 0.75 to 1.34 x 0.66.
  whole.push_back(engine::Spawn::create(
      {engine::MoveBy::create(0.15f, engine::Vec2(0, -15)), engine::ScaleTo::create(0.15f, 1.25f + j, 0.75f - j)}));
  whole.push_back(engine::Spawn::create(
      {engine::MoveBy::create(0.2f, engine::Vec2(0, 20)), engine::ScaleTo::create(0.2f, 0.9f, 1.1f)}));
  whole.push_back(engine::Spawn::create({engine::MoveBy::create(0.1f, engine::Vec2(0, -5)), engine::ScaleTo::create(0.1f, 1.0f)}));
  runAction(engine::Sequence::create(whole));
  // This is the plan's own figure; the 0.45 s landing squash is not added here.
  return plan.reported;
}

void BaseBox::click() {
  runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
}

void BaseBox::willBomb() {
  // Set before the lookup, so a tile without a "boom" child is armed too, just without the pulse.
  armed = true;
  engine::Node* boom = getChildByName("boom");
  if (boom == nullptr) return;
  boom->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.05f), engine::ScaleTo::create(0.3f, 1.2f),
       engine::ScaleTo::create(0.2f, 1.05f), engine::DelayTime::create(0.5f)})));
}

void BaseBox::daiji() {
  if (sprite == nullptr) return;
  // The last step returns to 0.98, the resting scale of a plain tile's picture; ending at 1 would
  // leave it enlarged.
  sprite->runAction(board::scaleChain({{0.8f, 1.2f, 0.2f}, {1.2f, 0.8f, 0.2f}, {0.98f, 0.98f, 0.2f}}));
}

void BaseBox::jump() {
  if (sprite == nullptr) return;
  sprite->runAction(board::scaleChain({{1.2f, 0.8f, 0.15f}, {0.9f, 1.1f, 0.15f}, {0.98f, 0.98f, 0.1f}}));
}

void BaseBox::hudiefei() { board::addBurst(this, "lizi/hudiefei.plist", 20, engine::Vec2()); }

namespace {

// A clipping node shaped like the tile's picture (scaled 0.9) holding the light sprite "grade/guang_4.png".
engine::ClippingNode* lightMask(const std::string& picture, engine::Sprite*& light) {
  engine::Sprite* stencil = engine::Sprite::create(picture);
  light = engine::Sprite::create("grade/guang_4.png");
  // `light` may be set even when null is returned, so callers test the clip before they use it.
  if (stencil == nullptr || light == nullptr) return nullptr;
  stencil->setScale(0.9f);
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.5f);
  light->setBlendFunc(engine::BlendFunc::additive());
  light->setOpacity(0);
  clip->addChild(light, 1);
  return clip;
}

}  // namespace

void BaseBox::guangxiao() {
  engine::Sprite* light = nullptr;
  engine::ClippingNode* clip = lightMask(imageName, light);
  if (clip == nullptr) return;
  addChild(clip);
  light->runAction(engine::Sequence::create({engine::FadeTo::create(0.3f, 130), engine::DelayTime::create(0.6f),
                                             engine::FadeTo::create(0.3f, 0),
                                             engine::CallFunc::create([clip] { clip->removeFromParent(); })}));
}

void BaseBox::light() {
  if (lightClip == nullptr && !imageName.empty()) {
    engine::Sprite* glow = nullptr;
    // Only the clip is kept in a member; later calls find the light in it by the name "guang". A
    // failed build leaves lightClip null, so the next call tries again.
    lightClip = lightMask(imageName, glow);
    if (lightClip == nullptr) return;
    glow->setName("guang");
    addChild(lightClip);
  }
  if (lightClip == nullptr) return;
  engine::Node* glow = lightClip->getChildByName("guang");
  if (glow == nullptr) return;
  glow->runAction(engine::Sequence::create(
      {engine::FadeTo::create(0.1f, 150), engine::DelayTime::create(0.2f), engine::FadeTo::create(0.1f, 0)}));
}
