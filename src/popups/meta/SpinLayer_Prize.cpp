// The prize wheel's prize display at the end of the turn: the dim, the shine and the prize's picture with its
// label, then for coins the flight into the map's coin bar. The prize was stored at the draw: the display and the
// flight only show it. See SpinLayer.h.
#include "popups/meta/SpinLayer.h"

#include "app/AudioUtils.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/CoinFlight.h"
#include "scenes/LevelScene.h"

#include <cstdint>

namespace {

constexpr const char* kRewardSound = "music/reward.mp3";

// The dim: z 20, tag 800, opacity 130, 2.3 s before its fade.
constexpr int kDimZ = 20;
constexpr int kDimTag = 800;
constexpr std::uint8_t kDimOpacity = 130;
constexpr float kDimStay = 2.3f;

// The showcase, 100 points above the window's centre: the shine (z 21, tag 801) from 0.2, 2 s at full size, 0.2 s
// of fade; the picture (z 21) from 0.4 up to 1.25 in 0.2 s, back to 1 in 0.1 s and 2.3 s at rest; its label at 25.
constexpr float kShowcaseRise = 100;
constexpr int kShowcaseZ = 21;
constexpr int kShineTag = 801;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineStay = 2;
constexpr float kShineFade = 0.2f;
constexpr float kPictureScale = 0.4f;
constexpr int kLabelZ = 25;
constexpr float kPictureGrow = 0.2f;
constexpr float kPicturePeak = 1.25f;
constexpr float kPictureSettle = 0.1f;
constexpr float kPictureStay = 2.3f;

}  // namespace

void SpinLayer::getReward() {
  lastAngle = spinrules::lastAngle(wheel->getRotation());
  AudioUtils::playSound(kRewardSound);
  SDKUtil::getInstance()->addUserEvent("bonus", "map_spin_video");

  const engine::Size window = engine::Director::instance().getVisibleSize();
  engine::ui::Panel* dim = rewardshow::addDim(this, window, kDimZ, kDimStay);
  dim->setTag(kDimTag);
  dim->setBackGroundColorOpacity(kDimOpacity);

  const engine::Vec2 at(window.width / 2, window.height / 2 + kShowcaseRise);
  if (engine::Node* shine = rewardshow::addShine(this, at, kShowcaseZ, kShineStartScale, 0, kShineStay, kShineFade)) {
    shine->setTag(kShineTag);
  }
  const spinrules::Prize& shown = spinrules::prize(prize);
  prizeLabel = rewardshow::amountLabel(shown.label);
  engine::Sprite* picture = rewardshow::addPicture(this, shown.icon, prizeLabel, kLabelZ, at, kShowcaseZ, kPictureScale);
  if (picture == nullptr) {
    prizeLabel = nullptr;
    endDisplay();
  } else {
    const bool coins = shown.grant == spinrules::Grant::Coins;
    const int amount = shown.amount;
    picture->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPictureGrow, kPicturePeak),
        engine::ScaleTo::create(kPictureSettle, 1),
        engine::DelayTime::create(kPictureStay),
        engine::CallFunc::create([this, picture, coins, amount] {
          if (!coins) {
            picture->removeFromParent();
            endDisplay();
            return;
          }
          engine::RefPtr<PopupLink> popup = link();
          coinflight::fly(LevelScene::myLevelScene, {picture, prizeLabel, amount, [popup] {
                            if (auto* wheelPopup = static_cast<SpinLayer*>(popup->popup())) wheelPopup->endDisplay();
                          }});
        }),
    }));
  }
  SDKUtil::getInstance()->addInterstitialEvent(interSpinPrize);
}

void SpinLayer::endDisplay() {
  prizeLabel = nullptr;
  if (coinButton != nullptr) coinButton->setTouchEnabled(true);
  holdRewarding(false);
  if (videoSpinDue) {
    videoSpinDue = false;
    videoResult();
  }
}
