// The lives popup's and the lives pack's reward display; see LivesShow.h.
#include "popups/meta/LivesShow.h"

#include "app/RewardShow.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

#include <cstdint>

namespace livesshow {

namespace {

constexpr int kDimZ = 20;
constexpr std::uint8_t kDimOpacity = 150;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineFade = 0.3f;
constexpr float kPictureScale = 0.4f;
constexpr float kPicturePeak = 1.2f;
constexpr float kPictureStep = 0.2f;

engine::Vec2 centre() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  return engine::Vec2(window.width / 2, window.height / 2);
}

}  // namespace

void addDim(engine::Node* popup, float stay) {
  engine::ui::Panel* dim = rewardshow::addDim(popup, engine::Director::instance().getVisibleSize(), kDimZ, stay);
  // The shared helper is called without an opacity, so the dim's opacity is set on the panel it
  // returns.
  dim->setBackGroundColorOpacity(kDimOpacity);
}

float showItem(engine::Node* popup, const Item& item) {
  rewardshow::addShine(popup, centre(), item.shineZ, kShineStartScale, 0, item.shineStay, kShineFade);
  engine::Sprite* picture =
      rewardshow::addPicture(popup, item.picture, item.label, item.labelZ, centre(), item.pictureZ, kPictureScale);
  // Without a picture nothing is animated, yet the time returned below stays the same, so a
  // follow-up timed on it still comes at its usual moment.
  if (picture != nullptr) {
    picture->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPictureStep, kPicturePeak), engine::ScaleTo::create(kPictureStep, 1),
         engine::DelayTime::create(item.rest), engine::FadeOut::create(kPictureFade), engine::RemoveSelf::create()}));
  }
  // The fade is left out: a rest of 2.1 s gives 2 * 0.2 + 2.1 = 2.5 s, while the picture is gone
  // only at 2.7 s. A caller that must wait until it has vanished adds kPictureFade.
  return 2 * kPictureStep + item.rest;
}

}  // namespace livesshow
