// The celebrations of a win: the fruit throw that both share (fifteen pictures thrown up from below the screen
// under a darkened board; the draws are a rule, level/OutcomeRules.h) and the versus win, which flashes the
// screen, throws, and hands the win on to the hard-level gift or the win popup.
#include <cstdlib>

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "level/OutcomeRules.h"

namespace {

// Z-orders on the level layer: the thrown pictures, the black layer under them, the versus flash.
constexpr int kFruitZ = 22;
constexpr int kDarkZ = 21;
constexpr int kFlashZ = 200;
// The thrown pictures start and land this far below the screen, points.
constexpr float kThrowY = -100.0f;

}  // namespace

void GameKernel::celebrate(bool versusWin, std::function<void()> then) {
  const flow::ThrowLook& look = versusWin ? flow::kVersusWinThrow : flow::kLevelCompleteThrow;
  AudioUtils::playSound("music/paoshuiguo.mp3");
  const std::vector<flow::FruitThrow> throws = flow::fruitThrows(look, [] { return std::rand(); });
  for (const flow::FruitThrow& t : throws) {
    engine::Sprite* fruit = engine::Sprite::create(t.picture);
    if (fruit == nullptr) continue;
    fruit->setScale(t.scale);
    fruit->setPosition(t.startX, kThrowY);
    addChild(fruit, kFruitZ);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(t.delay),
        engine::Spawn::create({engine::RotateBy::create(look.flight, 180.0f),
                               engine::JumpTo::create(look.flight, engine::Vec2(t.endX, kThrowY), t.height, 1)})};
    if (look.removeAtEnd) steps.push_back(engine::RemoveSelf::create());
    fruit->runAction(engine::Sequence::create(steps));
  }
  engine::LayerColor* dark = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0});
  addChild(dark, kDarkZ);
  dark->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::FadeTo::create(0.1f, 100)}));
  const engine::RefPtr<engine::LayerColor> held(dark);
  kernelplay::after(this, flow::throwWait(throws), [held, then] {
    held->removeFromParent();
    then();
  });
}

void GameKernel::pkShowWin() {
  AudioUtils::playSound("music/pk_win.mp3");
  // The flash is meant to add to the screen (source alpha, one); the engine's colour layers keep no blending.
  engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0});
  addChild(flash, kFlashZ);
  flash->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::FadeTo::create(0.2f, 220),
                                             engine::DelayTime::create(0.1f), engine::FadeOut::create(0.2f),
                                             engine::CallFunc::create([this] {
                                               celebrate(true, [this] {
                                                 AudioUtils::playWinMusic();
                                                 SDKUtil::getInstance()->FirePostScore("1", level, score);
                                                 handOnVersusWin();
                                               });
                                             }),
                                             engine::RemoveSelf::create()}));
}

// The versus win takes the win's hand-off step without the rating prompt and without computing stars.
void GameKernel::handOnVersusWin() {
  outcomeHandedOn = true;
  handOnWin(true);
}
