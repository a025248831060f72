// The map's left column: the VIP, offer, daily-reward and win-streak buttons, each under the one above, their
// handlers, and the VIP button's no-connection toast. A hidden button leaves its place to the ones below it.
// Also the two looks the columns share: the offer and task buttons' pulse and the one-time glow.
#include "app/DesignSize.h"
#include "app/MyLabel.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/OfferRules.h"
#include "scenes/LevelScene.h"
#include "scenes/MapButtonRules.h"
#include "scenes/PopupTags.h"

namespace {

constexpr float kLeftX = 80;
constexpr const char* kOfferPicture = "super/super_btn.png";
constexpr const char* kSpecialPicture = "super/special_btn.png";
constexpr const char* kToastText = "Can't connect! Please check your connection.";
constexpr float kToastFade = 0.2f;
constexpr float kToastHold = 1.5f;
constexpr int kToastZ = 10;

// A button of `picture` named `name` on `map` at z 2, `x` and a column step under `aboveY`.
engine::ui::Button* columnButton(engine::Node* map, const char* picture, const char* name, float x, float aboveY) {
  engine::ui::Button* button = engine::ui::Button::create(picture);
  button->setName(name);
  // The step is taken from the new button's own height, not from that of the button above it.
  button->setPosition(x, aboveY - mapbuttons::kColumnStep * button->getContentSize().height);
  map->addChild(button, mapbuttons::kButtonZ);
  return button;
}

}  // namespace

// One round lasts 4.8 s: four scalings of 0.35 s make two beats, then 3.4 s of rest. It ends at
// scale 1, so rounds join without a jump. Every call builds a new action, so the offer and the
// task button each run their own.
engine::Action* LevelScene::pulseForever() {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.35f, 1.1f), engine::ScaleTo::create(0.35f, 1), engine::ScaleTo::create(0.35f, 1.1f),
      engine::ScaleTo::create(0.35f, 1), engine::DelayTime::create(1), engine::DelayTime::create(2.4f)));
}

// `key` is both the stored flag and the glow's node name. A flag never written reads as true,
// meaning the glow is still due. The sprite turns for 4 s, fades in 0.3 s and then stays on the
// button, invisible.
void LevelScene::glowOnce(engine::Node* button, const char* key) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  if (button == nullptr || !store.getBool(key, true)) return;
  // Cleared before the picture is loaded, so the one chance is used up even if the picture is
  // missing.
  store.setBool(key, false);
  engine::Sprite* glow = engine::Sprite::create("quit/guang23.png");
  if (glow == nullptr) return;
  glow->setName(key);
  glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  glow->setScale(0.4f);
  button->addChild(glow, -1);
  glow->runAction(engine::Sequence::create(engine::RotateBy::create(4, 300), engine::FadeOut::create(0.3f)));
}

// Builds all four buttons at their full-column places first, each measured from the one above, and
// only then hides some and moves others up. The lives bar must already be in position, as the
// whole column hangs from it; without a bar it hangs from the top of the window.
void LevelScene::initButtonLeft() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const bool superOffer = store.getBool(offers::kSuperOfferKey, false);
  const bool easterOffer = store.getBool(offers::kEasterOfferKey, false);
  const mapbuttons::LeftColumn column = mapbuttons::leftColumn(maxLevel, superOffer, easterOffer);

  vipButton = engine::ui::Panel::create();
  vipButton->setName("vipButton");
  vipButton->setTouchEnabled(true);
  // Centred like the picture buttons, because the offer button takes its height from this
  // position.
  vipButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  vipButton->setContentSize(engine::Size(mapbuttons::kButtonSide, mapbuttons::kButtonSide));
  const float livesY = livesBar != nullptr ? livesBar->getPositionY() : winSize.height;
  vipButton->setPosition(kLeftX, livesY - mapbuttons::kColumnStep * mapbuttons::kButtonSide);
  addChild(vipButton, mapbuttons::kButtonZ);
  // Only the look depends on the armature: the panel is the touch area, so the button works
  // without it.
  if (engine::Armature* candy = engine::Armature::create("vipcandy")) {
    candy->setPosition(mapbuttons::kButtonSide / 2, mapbuttons::kButtonSide / 2);
    candy->getAnimation()->playWithIndex(0);
    candy->getAnimation()->setSpeedScale(0.8f);
    vipButton->addChild(candy, 10);
  }
  MyUtils::onRelease(vipButton, [this] {
    // Set before the connection test, so the automatic popups stay away for this visit even when
    // the tap brings up nothing but the toast.
    propshow = true;
    if (SDKUtil::getInstance()->networkDate > 0) {
      metapopups::openVip(this);
    } else {
      showNoConnectionToast();
    }
  });

  offerButton = columnButton(this, kOfferPicture, "super_btn", kLeftX, vipButton->getPositionY());
  offerButton->runAction(pulseForever());
  engine::ParticleSystem* stars = engine::ParticleSystem::create(mapbuttons::kBoxStars);
  if (stars != nullptr) {
    stars->setScale(1.12f);
    stars->setPosition(50, 60);
    offerButton->addChild(stars, -1);
  }
  MyUtils::onRelease(offerButton, [this] {
    propshow = true;
    engine::KeyValueStore& keys = engine::KeyValueStore::instance();
    // The flags are read again at the tap, not kept from the set-up, so a change made while the
    // map is open decides which sale opens.
    if (mapbuttons::opensSpecialSale(keys.getBool(offers::kSuperOfferKey, false), keys.getBool(offers::kEasterOfferKey, false))) {
      metapopups::openSpecialSale(this);
    } else {
      metapopups::openSuperSale(this);
    }
  });

  dailyButton = columnButton(this, "level/btn_daily.png", "dailyButton", kLeftX, offerButton->getPositionY());
  MyUtils::onRelease(dailyButton, [this] {
    propshow = true;
    metapopups::openDaily(this);
  });
  streakButton = columnButton(this, "level/lianshengicon.png", "streakButton", kLeftX, dailyButton->getPositionY());
  MyUtils::onRelease(streakButton, [this] {
    propshow = true;
    metapopups::openStreak(this);
  });

  // The column's first positions, by place: VIP, offer, daily, streak.
  const engine::Vec2 places[] = {vipButton->getPosition(), offerButton->getPosition(), dailyButton->getPosition(),
                                 streakButton->getPosition()};

  // Swapped after the places were taken, so the size of the special picture cannot shift the
  // column.
  if (column.specialLook) offerButton->loadTextures(kSpecialPicture, kSpecialPicture);
  if (!column.offerShown) {
    offerButton->setVisible(false);
    // The particles go for good, while the hidden button itself stays a child of the map.
    if (stars != nullptr) stars->removeFromParent();
  }
  dailyButton->setVisible(column.dailyShown);
  // Asked only for a visible button; otherwise the one-time glow would be spent where the player
  // cannot see it.
  if (column.dailyShown) glowOnce(dailyButton, "first-show-daily");
  streakButton->setVisible(column.streakShown);
  // Index 1 is the offer's place, so a dailyPlace of 1 moves the daily button up into it. Both
  // indexes are used even for a hidden button, so they must stay within 0 to 3.
  dailyButton->setPosition(places[column.dailyPlace]);
  streakButton->setPosition(places[column.streakPlace]);
}

void LevelScene::showNoConnectionToast() {
  if (tipSprite != nullptr) tipSprite->removeFromParent();
  tipSprite = engine::Sprite::create("grade/grade_bg2.png");
  // An empty sprite takes over when the picture is missing, so the text still appears.
  if (tipSprite == nullptr) tipSprite = engine::Sprite::create();
  // The closing callback needs this toast, while tipSprite may point to a newer one by then.
  engine::Sprite* toast = tipSprite;
  toast->setName("tipSprite");
  toast->setPosition(winSize.width / 2, winSize.height / 2);
  toast->setOpacity(99);
  if (MyLabel* label = MyLabel::create(kToastText)) {
    label->setPosition(toast->getContentSize().width / 2 + 50, toast->getContentSize().height / 2);
    toast->addChild(label, 2);
  }
  // Shrinks in proportion on a narrow window: at 0.9 of the design width the scale is 0.9. Wider
  // windows keep scale 1.
  if (winSize.width < design::kWidth) toast->setScale(winSize.width / design::kWidth);
  addChild(toast, kToastZ);
  toast->runAction(engine::Sequence::create(engine::FadeIn::create(kToastFade), engine::DelayTime::create(kToastHold),
                                            engine::FadeOut::create(kToastFade),
                                            engine::CallFunc::create([this, toast] {
                                              // Runs before RemoveSelf, since the removal may free
                                              // the sprite and the next tap would then call
                                              // removeFromParent on a dangling pointer. The
                                              // comparison keeps an old toast from clearing the
                                              // pointer to a newer one.
                                              if (tipSprite == toast) tipSprite = nullptr;
                                            }),
                                            engine::RemoveSelf::create()));
}
