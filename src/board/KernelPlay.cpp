// The controller's shared playing helpers.
#include "board/KernelPlay.h"

#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "engine/action_ease.h"
#include "engine/armature.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace kernelplay {

namespace {

// The task's tick stands above the icon's other children.
constexpr int kTaskTickZ = 10;

}  // namespace

// Capturing the sound name by reference is enough because the other overload calls the lambda
// before it returns and never stores it.
void playCooled(engine::Node* owner, bool& cooling, float seconds, const std::string& sound) {
  playCooled(owner, cooling, seconds, [&sound] { AudioUtils::playSound(sound); });
}

void playCooled(engine::Node* owner, bool& cooling, float seconds, const std::function<void()>& play) {
  // A call during the cooldown is dropped, not queued, and does not lengthen it: with 0.15 s,
  // calls at 0, 0.1 and 0.2 s play the first and the third.
  if (cooling) return;
  play();
  cooling = true;
  // The flag lives in the owner, which the action keeps alive until it runs.
  after(owner, seconds, [&cooling] { cooling = false; });
}

engine::Node* playSkeletonOnce(engine::Node* parent, const std::string& name, const std::string& animation,
                               const engine::Vec2& at, int z, float seconds) {
  engine::SkeletonAnimation* skeleton = board::cachedSkeleton(name);
  if (skeleton == nullptr || parent == nullptr) return nullptr;
  skeleton->setPosition(at);
  parent->addChild(skeleton, z);
  skeleton->setAnimation(0, animation, false);
  // The removal follows the caller's `seconds`, not the animation's own length, so the two have to
  // be matched by the caller.
  skeleton->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
  return skeleton;
}

engine::Node* playArmature(engine::Node* parent, const std::string& name, int index, const engine::Vec2& at, int z,
                           float seconds) {
  engine::Armature* armature = engine::Armature::create(name);
  if (armature == nullptr || parent == nullptr) return nullptr;
  armature->setPosition(at);
  parent->addChild(armature, z);
  armature->getAnimation()->playWithIndex(index);
  // Zero leaves the armature without a removal action; playOnce relies on this to add its own, and
  // playTaskTick to keep the tick standing.
  if (seconds > 0) {
    armature->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
  }
  return armature;
}

engine::Node* playOnce(engine::Node* parent, const std::string& name, const engine::Vec2& at, int z) {
  // The length is known only once the armature exists, so it is created with 0 seconds and its
  // removal is scheduled below. The cast also turns a null result into null.
  auto* armature = dynamic_cast<engine::Armature*>(playArmature(parent, name, 0, at, z, 0.0f));
  if (armature == nullptr) return nullptr;
  const std::vector<engine::ArmatureAnimation>& animations = armature->data().animations;
  // Without animation data the delay is 0, so the node goes at once instead of staying forever.
  const float seconds = animations.empty() ? 0.0f : animations.front().duration;
  armature->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
  return armature;
}

engine::Node* playTaskTick(engine::Node* icon) {
  if (icon == nullptr) return nullptr;
  const engine::Size size = icon->getContentSize();
  // An icon of 80 by 40 gets its tick at (60, 10).
  return playArmature(icon, "candygou", 0, engine::Vec2(size.width * 0.75f, size.height * 0.25f), kTaskTickZ, 0.0f);
}

void squashJelly(engine::Node* jelly, float wait, float sx, float sy, const engine::Vec2& away) {
  if (jelly == nullptr) return;
  // The two moves are relative and cancel out, so the jelly ends where it began, `wait` + 0.5 s
  // later. The last scale is absolute: it ends at 1, whatever it was before.
  jelly->runAction(engine::Sequence::create({engine::DelayTime::create(wait), moveScale(0.2f, away, sx, sy),
                                             engine::DelayTime::create(0.1f), moveScale(0.2f, -away, 1.0f, 1.0f)}));
}

engine::Node* playLandingFlash(engine::Node* layer, const engine::Vec2& at, int z) {
  engine::Sprite* flash = engine::Sprite::create("lizi/r.png");
  if (flash == nullptr || layer == nullptr) return nullptr;
  flash->setPosition(at);
  flash->setOpacity(220);
  layer->addChild(flash, z);
  auto* burst = engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 2.0f),
       engine::Spawn::create({engine::ScaleTo::create(0.2f, 0.2f), engine::FadeOut::create(0.2f)})});
  // The ease wraps the whole 0.4 s burst, so the turn from growing to shrinking comes somewhat
  // later than 0.2 s. The removal stays outside the ease and runs after it.
  flash->runAction(engine::Sequence::create({engine::EaseIn::create(burst, 1.2f), engine::RemoveSelf::create()}));
  return flash;
}

engine::FiniteTimeAction* moveScale(float seconds, const engine::Vec2& by, float scaleX, float scaleY) {
  // The move adds to the current position while the scale is a final value, so undoing it takes
  // `-by` and the old scale.
  return engine::Spawn::create({engine::MoveBy::create(seconds, by), engine::ScaleTo::create(seconds, scaleX, scaleY)});
}

}  // namespace kernelplay
