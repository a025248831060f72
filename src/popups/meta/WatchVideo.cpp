// The video-for-coins popup; see WatchVideo.h.
//
// Both buttons ignore taps while LevelScene::rewarding is set. The popup's first ending action settles it: the
// watched video (its buttons then stay off through the display and the flight) or the close. A video answer that
// comes once the popup has settled grants nothing. However the popup goes, the coin bar comes down (CoinBarLift) and
// LevelScene::rewarding is given back (BaseLayer).
#include "popups/meta/WatchVideo.h"

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/SaturatingAdd.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/CoinFlight.h"
#include "scenes/LevelScene.h"

namespace {

constexpr const char* kLayout = "csb/watch_layer.csb";
constexpr const char* kPanel = "bg";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 40;
constexpr int kCloseFrom = 55;
constexpr int kCloseTo = 75;

constexpr const char* kCoinSound = "music/get_coin.mp3";

// The reward display: an invisible shield over the popup for 2.3 s, the shine growing from 0.2 and resting 2 s,
// the coin picture with its amount popping from 0.4 to 1.45 and 1.25 and resting 1.9 s before the flight.
constexpr int kShieldZ = 520;
constexpr float kShieldStay = 2.3f;
constexpr int kShineZ = 521;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineStay = 2.0f;
constexpr float kShineFade = 0.2f;
constexpr int kPictureZ = 521;
constexpr const char* kPicture = "level/jinbi.png";
constexpr float kPictureScale = 0.4f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.45f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSettleScale = 1.25f;
constexpr float kPictureRest = 1.9f;

SDKUtil* sdk() { return SDKUtil::getInstance(); }


}  // namespace

WatchVideo* WatchVideo::create() { return engine::createWith<WatchVideo>(); }

bool WatchVideo::init() {
  if (!BaseLayer::init()) return false;
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  if (!initUi()) return false;
  sdk()->addUserEvent("bonus", "video_show");
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

bool WatchVideo::initUi() {
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  playRange(kOpenFrom, kOpenTo);
  bg = rootNode->getChildByName(kPanel);
  if (bg == nullptr) {
    engine::log("WatchVideo: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return false;
  }
  closeButton = bg->getChildByName<engine::ui::Widget>("Button_2");
  videoButton = bg->getChildByName<engine::ui::Widget>("Button_1");
  onTap(closeButton, Feedback::Popup, [this] {
    if (LevelScene::rewarding) return;
    close();
  });
  onTap(videoButton, Feedback::Popup, [this] {
    if (LevelScene::rewarding || requestWaiting()) return;
    sdk()->addUserEvent("bonus", "map_coin_click");
    askVideo(videoMapCoins);
  });
  if (sdk()->hasVideo()) {
    sdk()->addUserEvent("bonus", "map_coin_show");
  } else if (videoButton != nullptr) {
    videoButton->setVisible(false);
  }
  coinBar_.lift();
  return true;
}

void WatchVideo::close() {
  if (closing_) return;
  closing_ = true;
  settle();
  coinBar_.lower();
  holdRewarding(true);
  playClosing(kCloseFrom, kCloseTo, [this] {
    holdRewarding(false);
    removeFromParent();
  });
}

void WatchVideo::videoResult(engine::Ref* /*sender*/) {
  if (takeVideoAnswer(videoMapCoins)) videoResult();
}

void WatchVideo::videoResult() {
  if (!settle()) return;
  // The coins are the player's from here on, in one store write: the display below only shows them.
  PropSystem* wallet = PropSystem::getInstance();
  {
    engine::KeyValueStore::WriteScope oneWrite;
    wallet->coin = counters::saturatingAdd(wallet->coin, kCoins);
    wallet->SaveData();
  }
  sdk()->FireEarnCurrency("coin", kCoins);
  sdk()->addUserEvent("bonus", "map_coin_video");
  sdk()->dataPointVideo("video_watch", "map");
  AudioUtils::playSound(kCoinSound);
  if (videoButton != nullptr) videoButton->setVisible(false);
  holdRewarding(true);
  showReward();
}

void WatchVideo::showReward() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  if (engine::ui::Panel* shield = rewardshow::addDim(this, window, kShieldZ, kShieldStay)) shield->setOpacity(0);
  rewardshow::addShine(this, rewardshow::windowCentre(), kShineZ, kShineStartScale, 0, kShineStay, kShineFade);
  engine::Label* amount = engine::Label::createWithBMFont(fonts::kVideoAmount, rewardshow::amountText(kCoins));
  engine::Sprite* picture = rewardshow::addPicture(this, kPicture, amount, 0, rewardshow::windowCentre(), kPictureZ, kPictureScale);
  if (picture == nullptr) {
    startFlight(nullptr, nullptr);
    return;
  }
  picture->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kPopSeconds, kPopScale), engine::ScaleTo::create(kSettleSeconds, kSettleScale),
       engine::DelayTime::create(kPictureRest),
       engine::CallFunc::create([this, picture, amount] { startFlight(picture, amount); })}));
}

void WatchVideo::startFlight(engine::Node* picture, engine::Label* amount) {
  engine::RefPtr<PopupLink> self = link();
  coinflight::fly(LevelScene::myLevelScene, coinflight::Flight{picture, amount, kCoins, [self] {
                                              auto* popup = static_cast<WatchVideo*>(self->popup());
                                              if (popup == nullptr) return;
                                              popup->holdRewarding(false);
                                              popup->close();
                                            }});
}
