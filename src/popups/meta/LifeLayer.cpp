// The lives popup; see LifeLayer.h.
#include "popups/meta/LifeLayer.h"

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/LifeSystem.h"
#include "app/MyLabel.h"
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "carnival/CarnivalRules.h"
#include "engine/action.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/meta/LivesRules.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

#include <cstdint>

namespace {

constexpr const char* kLayout = "csb/life_layer.csb";
constexpr const char* kPanel = "bg";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 50;
constexpr float kHideDelay = 0.01f;

// The glows turn 360 degrees every 3 s, "guang" clockwise, "guang23_1" the other way.
constexpr float kGlowTurn = 3.0f;

// The notice that no video is ready: 150 above the video button, over the panel.

// The display: the dim stays 2.1 s, the shine (z 21) 2 s; the lives' picture rests 2.1 s with its amount (z 25).
constexpr int kDimZ = 20;
constexpr std::uint8_t kDimOpacity = 150;
constexpr float kDimStay = 2.1f;
constexpr int kShineZ = 21;
constexpr float kShineStay = 2.0f;
constexpr float kLivesRest = 2.1f;
constexpr int kAmountZ = 25;
constexpr const char* kLivesPicture = "life/tili.png";
constexpr const char* kLifeSound = "music/get_life.mp3";

SDKUtil* sdk() { return SDKUtil::getInstance(); }

void turnForever(engine::Node* glow, float degrees) {
  if (glow == nullptr) return;
  glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurn, degrees)));
}

// The scene the lives popup opens further popups on: the map when it is live, else the level scene (or null).
engine::Node* liveScene() {
  if (LevelScene::myLevelScene != nullptr) return LevelScene::myLevelScene;
  return GameScene::vorpleScene;
}

}  // namespace

LifeLayer* LifeLayer::create() { return engine::createWith<LifeLayer>(); }

bool LifeLayer::init() {
  if (!BaseLayer::init()) return false;
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  panel = rootNode->getChildByName(kPanel);
  if (panel == nullptr) {
    engine::log("LifeLayer: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return false;
  }
  notice = nullptr;
  closedByButton = false;
  initUi();
  sdk()->addUserEvent("bonus", "life_show");
  observeVideo([this](engine::Ref* /*sender*/) {
    if (takeVideoAnswer(videoLifeBonus)) videoResult();
  });
  return true;
}

void LifeLayer::initUi() {
  playRange(kOpenFrom, kOpenTo);
  buyButton = panel->getChildByName<engine::ui::Widget>("Button_1");
  videoButton = panel->getChildByName<engine::ui::Widget>("Button_2");
  onTap(panel->getChildByName<engine::ui::Widget>("Button_3"), Feedback::Popup, [this] {
    if (!settle()) return;
    closedByButton = true;
    close();
  });
  onTap(buyButton, Feedback::Popup, [this] { buy(); });
  onTap(videoButton, Feedback::Popup, [this] { watchVideo(); });
  turnForever(panel->getChildByName("guang"), 360);
  turnForever(panel->getChildByName("guang23_1"), -360);
}

void LifeLayer::buy() {
  sdk()->addUserEvent("bonus", "life_buy");
  PropSystem* wallet = PropSystem::getInstance();
  if (!livesrules::paysRefill(wallet->coin)) {
    showShop();
    return;
  }
  if (!settle()) return;
  AudioUtils::playSound(kLifeSound);
  {
    engine::KeyValueStore::WriteScope oneWrite;
    wallet->coin -= livesrules::kRefillPrice;
    wallet->SaveData();
    LifeSystem::setLives(livesrules::kFullLives);
  }
  sdk()->FireSpendCurrency("item_life", "coin", livesrules::kRefillPrice);
  showLives(rewardshow::amountLabel(rewardshow::amountText(livesrules::kFullLives)));
}

void LifeLayer::showShop() { metapopups::openCoinShop(liveScene(), PopupZ::kPopup, PopupTag::kCoinShop); }

void LifeLayer::watchVideo() {
  if (requestWaiting()) return;
  if (sdk()->hasVideo()) {
    sdk()->addUserEvent("bonus", "map_live_click");
    askVideo(videoLifeBonus);
    return;
  }
  showNotice();
}

void LifeLayer::showNotice() { notice = MyLabel::showLoadingNotice(panel, videoButton, notice); }

void LifeLayer::videoResult() {
  if (!settle()) return;
  sdk()->dataPointVideo("video_watch", "life");
  AudioUtils::playSound(kLifeSound);
  sdk()->addUserEvent("bonus", "map_live_video");
  const int lives = LifeSystem::lives();
  const int after = livesrules::livesAfterVideo(lives);
  if (after != lives) LifeSystem::setLives(after);
  showLives(engine::Label::createWithBMFont(fonts::kVideoAmount, rewardshow::amountText(livesrules::kVideoLife)));
}

void LifeLayer::showLives(engine::Node* amount) {
  rewardshow::addDim(this, engine::Director::instance().getVisibleSize(), kDimZ, kDimStay, kDimOpacity);
  rewardshow::Item lives;
  lives.picture = kLivesPicture;
  lives.label = amount;
  lives.labelZ = kAmountZ;
  lives.shineZ = kShineZ;
  lives.shineStay = kShineStay;
  lives.rest = kLivesRest;
  // The popup closes once the picture has faded.
  const float shown = rewardshow::showItem(this, lives) + rewardshow::kItemFade;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(shown), engine::CallFunc::create([this] { close(); })}));
}

void LifeLayer::close() {
  // The hide removes the layout at its end: nothing of it is reached from then on.
  const float hiding = hideLayout(kHideDelay);
  panel = nullptr;
  buyButton = nullptr;
  videoButton = nullptr;
  notice = nullptr;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(hiding), engine::CallFunc::create([this] { closed(); })}));
}

void LifeLayer::closed() {
  GameScene* level = GameScene::vorpleScene;
  if (level != nullptr && closedByButton) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    livesrules::CloseFacts facts;
    facts.inLevel = true;
    facts.closedByButton = true;
    facts.lives = LifeSystem::lives();
    facts.maxLevel = store.getInt("maxlevel", 1);
    facts.tickets = store.getInt(carnivalrules::kTicketKey, 0);
    if (livesrules::invites(facts)) metapopups::openEventInvitation(level);
  }
  removeFromParent();
}
