// The prize wheel's spin: the draw from the C library's generator seeded with the game clock (the same game time
// gives the same prize), the payment and the prize stored together in one store write before the wheel turns,
// then the three turns onto the drawn sector. A spin cut short (the game killed, the popup gone) has paid and
// granted already, once. See SpinLayer.h.
#include "popups/meta/SpinLayer.h"

#include "app/AudioUtils.h"
#include "app/GlobalSchedule.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "app/TimeRecorder.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clock.h"
#include "engine/kvstore.h"
#include "engine/layout.h"
#include "engine/skeleton.h"
#include "scenes/MapButtonRules.h"

#include <cstdlib>

namespace {

constexpr const char* kSpinSound = "music/spin_2.mp3";
constexpr const char* kPointerAnimation = "animation";

}  // namespace

void SpinLayer::spin(Payment payment) {
  if (timeline != nullptr) timeline->gotoFrameAndPlay(kSpinningFrom, kSpinningTo, true);
  SDKUtil* sdk = SDKUtil::getInstance();
  sdk->dataPoint("Spin_Tap");
  AudioUtils::playSound(kSpinSound);
  holdRewarding(true);
  sdk->addUserEvent("bonus", "spin_start");

  std::srand(static_cast<unsigned>(engine::clock::now()));
  const int first = std::rand();
  const int second = std::rand();
  const spinrules::Draw drawn = spinrules::draw(first, second);
  prize = drawn.prize;
  pay(payment, spinrules::prize(prize));

  const spinrules::Turn turn = spinrules::turn(drawn, lastAngle);
  wheel->runAction(engine::Sequence::create({
      engine::EaseSineIn::create(
          engine::RotateBy::create(spinrules::kSpeedUpSeconds, static_cast<float>(turn.speedUp))),
      engine::RotateBy::create(spinrules::kRunSeconds, static_cast<float>(turn.run)),
      engine::EaseSineOut::create(
          engine::RotateBy::create(spinrules::kSlowDownSeconds, static_cast<float>(turn.slowDown))),
      engine::CallFunc::create([this] {
        if (timeline != nullptr) timeline->gotoFrameAndPlay(kIdleFrom, kIdleTo, true);
        getReward();
      }),
  }));
  if (pointer != nullptr) pointer->setAnimation(0, kPointerAnimation, false);
}

void SpinLayer::pay(Payment payment, const spinrules::Prize& drawn) {
  PropSystem* wallet = PropSystem::getInstance();
  engine::KeyValueStore::WriteScope oneWrite;
  if (payment == Payment::Coins) {
    wallet->coin -= spinrules::kCost;
  } else {
    TimeRecorder::recordCurrentDate(mapbuttons::kSpinDateKey);
    GlobalSchedule::reset();
  }
  switch (drawn.grant) {
    case spinrules::Grant::Tool: wallet->addTool(drawn.amount, 1); break;
    case spinrules::Grant::OutTool: wallet->addOutTool(drawn.amount, 1); break;
    case spinrules::Grant::Coins: wallet->coin = counters::saturatingAdd(wallet->coin, drawn.amount); break;
    case spinrules::Grant::Lives:
      if (LifeSystem* lives = LifeSystem::getInstance()) lives->setTwoHour(drawn.amount);
      break;
  }
  wallet->SaveData();
}
