// The unlock of an in-level booster at its level (7, 14 and 34): three of it go into the inventory for good; the
// gift is shown over a dark layer at the screen's centre and flies to its button, whose lock gives way to its
// count. The level's start bonuses follow the unlock, and the board takes input once they have been placed.
#include <cstddef>
#include <string>

#include "app/AudioUtils.h"
#include "app/PropSystem.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "level/HandOffRules.h"

namespace {

constexpr int kGift = 3;
constexpr int kShadeZ = 200;
constexpr int kDisplayZ = 221;
constexpr int kAmountZ = 25;
constexpr int kNewBadgeZ = 222;
// The shine behind the gift grows from a fifth of its size, stays 2 s and fades out in 0.3 s.
constexpr float kShineStartScale = 0.2f;
constexpr float kShineStay = 2.0f;
constexpr float kShineFade = 0.3f;
constexpr float kGiftScale = 0.4f;
// The gift grows in (0.3 s) and is shown 2.3 s before its first step; then it flies 0.6 s to its button.
constexpr float kFirstStepAt = 2.6f;
constexpr float kFlight = 0.6f;
constexpr float kAboveButton = 200.0f;

// A dark layer over the screen that swallows every touch until it fades after 2.1 s.
void addShade(GameKernel& k) {
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100));
  if (shade == nullptr) return;
  shade->setScale(2.0f);
  k.addChild(shade, kShadeZ);
  auto* swallow = engine::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(swallow, shade);
  shade->runAction(engine::Sequence::create(
      {engine::DelayTime::create(2.1f), engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
}

}  // namespace

void GameKernel::unlockFirstStep(int booster) {
  const std::size_t s = static_cast<std::size_t>(booster);
  // The count label is the lock's child and goes with it.
  if (engine::Sprite* lock = boosterBar.toolBadges[s]) lock->removeFromParent();
  boosterBar.toolBadges[s] = nullptr;
  boosterBar.toolCountLabels[s] = nullptr;
  AudioUtils::playSound("music/daoju_2.mp3");
}

engine::Sprite* GameKernel::openToolSlot(int slot, int badgeZ) {
  const std::size_t s = static_cast<std::size_t>(slot);
  engine::Vec2 at;
  if (engine::ui::Button* button = boosterBar.toolButtons[s]) {
    const std::string picture = flow::toolButtonPicture(slot);
    button->loadTextures(picture, picture);
    button->setVisible(true);
    button->setTouchEnabled(true);
    at = button->getPosition();
  }
  return makeToolBadge(slot, flow::kToolCountBadge, at + engine::Vec2(flow::kToolBadgeOffset, -flow::kToolBadgeOffset),
                       badgeZ, std::to_string(boosterCounts[s]));
}

void GameKernel::unlockSecondStep(int booster) {
  openToolSlot(booster, kNewBadgeZ);
  showGrade();
  initFreeBoots();
  initBringTools();
  kernelplay::after(this, levelStart.startBonusWait, [this] {
    startInputOn = true;
    inputEnabled = true;
  });
}

void GameKernel::openTools(int booster) {
  if (booster < 0 || booster >= flow::kToolSlots) {
    engine::log("GameKernel: no booster %d to unlock", booster);
    return;
  }
  const std::size_t s = static_cast<std::size_t>(booster);
  // The unlock holds input until it ends: no hand-back of the turn switches it on meanwhile.
  inputEnabled = false;
  startInputOn = false;
  if (screen.pauseButton != nullptr) screen.pauseButton->setTouchEnabled(false);
  // The other buttons stay without touches until a booster is used.
  for (std::size_t other = 0; other < boosterBar.toolButtons.size(); ++other) {
    if (other != s && boosterBar.toolButtons[other] != nullptr) boosterBar.toolButtons[other]->setTouchEnabled(false);
  }

  PropSystem* props = PropSystem::getInstance();
  props->addTool(booster, kGift);
  boosterCounts[s] = props->tool(booster);
  props->SaveData();
  AudioUtils::playSound("music/daoju_1.mp3");

  const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
  addShade(*this);
  addRewardShine(centre, kDisplayZ, kShineStartScale, 0, kShineStay, kShineFade);

  engine::Sprite* gift = addRewardPicture(flow::toolButtonPicture(booster), rewardAmountLabel(flow::amountText(kGift)),
                                          kAmountZ, centre, kDisplayZ, kGiftScale);
  if (gift == nullptr) {
    // Without its picture the unlock still ends, on the controller's clock.
    kernelplay::after(this, kFirstStepAt, [this, booster] { unlockFirstStep(booster); });
    kernelplay::after(this, kFirstStepAt + kFlight, [this, booster] { unlockSecondStep(booster); });
    return;
  }
  gift->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(flow::kItemGrowSeconds, flow::kItemGrowScale),
       engine::ScaleTo::create(flow::kItemSettleSeconds, flow::kItemSettleScale), engine::DelayTime::create(2.3f),
       engine::CallFunc::create([this, gift, booster] {
         gift->removeAllChildren();
         unlockFirstStep(booster);
         const engine::ui::Button* button = boosterBar.toolButtons[static_cast<std::size_t>(booster)];
         const engine::Vec2 to =
             button != nullptr ? button->getPosition() + engine::Vec2(0, kAboveButton) : gift->getPosition();
         gift->runAction(
             engine::Sequence::create({engine::MoveTo::create(kFlight, to),
                                       engine::CallFunc::create([this, booster] { unlockSecondStep(booster); }),
                                       engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
       })}));
}
