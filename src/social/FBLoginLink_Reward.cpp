// The first-link reward: 200 coins, once ever. The coins and the key that says they are paid go into the store in
// one write at the answer, before the celebration, so that a game ended during it neither loses the coins nor pays
// them again; the celebration (a dim, the shine and the "200" picture) only animates.
#include "social/FBLoginLink.h"

#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SaturatingAdd.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "social/SocialKeys.h"

namespace {


// The dim over the dialog: opacity 100 for 2.1 s, then its fade.
constexpr int kDimZ = 20;
constexpr std::uint8_t kDimOpacity = 100;
constexpr float kDimStay = 2.1f;
// The shine from 0.4 to full size, 2 s at rest, a fade of 0.3 s.
constexpr int kShowZ = 21;
constexpr float kShineStart = 0.4f;
constexpr float kShineStay = 2.0f;
constexpr float kShineFade = 0.3f;
// The amount's picture: up to 1.45 in 0.2 s, back to 1.25 in 0.1 s, 2.3 s at rest, a fade of 0.2 s, 1 s unseen.
constexpr const char* kAmountPicture = "facebook/x200.png";

}  // namespace

void FBLoginLink::reward() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  if (!store.getBool(socialkeys::kFirstLink, socialkeys::kFirstLinkDefault)) return;
  engine::log("get 200 coin!");
  {
    engine::KeyValueStore::WriteScope oneWrite;
    store.setBool(socialkeys::kFirstLink, false);
    PropSystem* wallet = PropSystem::getInstance();
    wallet->coin = counters::saturatingAdd(wallet->coin, kFirstLinkCoins);
    wallet->SaveData();
  }
  showReward();
}

void FBLoginLink::showReward() {
  rewardshow::addDim(this, engine::Director::instance().getVisibleSize(), kDimZ, kDimStay, kDimOpacity);
  const engine::Vec2 centre = rewardshow::windowCentre();
  rewardshow::addShine(this, centre, kShowZ, kShineStart, 0, kShineStay, kShineFade);
  engine::Sprite* amount = rewardshow::addPicture(this, kAmountPicture, nullptr, 0, centre, kShowZ, 1.0f);
  if (amount == nullptr) return;
  amount->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 1.45f), engine::ScaleTo::create(0.1f, 1.25f), engine::DelayTime::create(2.3f),
       engine::FadeOut::create(0.2f), engine::DelayTime::create(1.0f), engine::RemoveSelf::create()}));
}
