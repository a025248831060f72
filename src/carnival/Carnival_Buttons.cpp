// The event map's buttons; see Carnival.h: the coin counter's shop, Play with its one price (free after a win, 200
// coins for a retry in a run, else a ticket) and the free video retry. A level starts once, through one curtain,
// and only when it can be built; each charge is one store write.
#include "app/MyUtils.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "carnival/Carnival.h"
#include "carnival/EventLevels.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/PopupTags.h"

namespace {

constexpr const char* kRetryPicture = "jiannianhua/shouye/retry200.png";
constexpr const char* kTicketIcon = "menpiao";  // Play's child

constexpr float kPlayCentreX = 360;      // Play alone in the middle of the screen
constexpr float kPlayBesideFreeX = 175;  // Play beside the free retry
constexpr int kRetryShopZ = 100;         // the coin shop of a retry without the coins: no tag

}  // namespace

void Carnival::initTop() {
  MyUtils::onRelease2(ui.shop, [this] { metapopups::openCoinShop(this, PopupZ::kPopup, PopupTag::kLevelCoinShop); });
}

void Carnival::initBtn() {
  MyUtils::onRelease(ui.play, [this] { play(); });
  MyUtils::onRelease(ui.free, [this] { askFreeRetry(); });
  MyUtils::onRelease(ui.close, [this] {
    if (ui.close != nullptr) ui.close->setTouchEnabled(false);
    close();
  });

  if (ui.play != nullptr) {
    ui.play->setVisible(view.playShown);
    if (view.retryLook) ui.play->loadTextures(kRetryPicture, kRetryPicture);
    if (engine::Node* ticket = ui.play->getChildByName(kTicketIcon)) ticket->setVisible(view.ticketIcon);
  }
  // Play's place and the free retry as the view has them so far; a retry asks about the video afterwards.
  hasVideo(view.freeShown ? 1 : 0);
}

void Carnival::hasVideo(int ready) {
  carnivalrules::withVideo(view, ready != 0, m_isfree);
  if (ui.free != nullptr) ui.free->setVisible(view.freeShown);
  if (ui.play == nullptr) return;
  switch (view.playPlace) {
    case carnivalrules::PlayPlace::Layout:
      break;
    case carnivalrules::PlayPlace::Centre:
      ui.play->setPositionX(kPlayCentreX);
      break;
    case carnivalrules::PlayPlace::BesideFree:
      ui.play->setPositionX(kPlayBesideFreeX);
      break;
    case carnivalrules::PlayPlace::PanelMiddle:
      if (ui.bg1 != nullptr) ui.play->setPositionX(ui.bg1->getContentSize().width / 2);
      break;
  }
}

bool Carnival::canStart() const {
  if (leaving.started) {
    engine::log("Carnival: the event map is leaving already; no second start");
    return false;
  }
  if (!eventlevels::buildable(progress.count)) {
    engine::log("Carnival: event level %d cannot be built; nothing is charged", progress.count);
    return false;
  }
  return true;
}

void Carnival::play() {
  if (!canStart()) return;
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  switch (view.price) {
    case carnivalrules::Price::Ticket: {
      const int tickets = store.getInt(carnivalrules::kTicketKey, carnivalrules::kStoredTickets);
      if (tickets < 1) {
        engine::log("Carnival: no ticket left (%d) for a new run", tickets);
        return;
      }
      store.setInt(carnivalrules::kTicketKey, tickets - 1);
      break;
    }
    case carnivalrules::Price::Coins: {
      PropSystem* wallet = PropSystem::getInstance();
      if (wallet->coin < carnivalrules::kRetryCoins) {
        metapopups::openCoinShop(this, kRetryShopZ, engine::kInvalidTag);
        return;
      }
      engine::KeyValueStore::WriteScope one;
      wallet->coin -= carnivalrules::kRetryCoins;
      wallet->SaveData();
      break;
    }
    case carnivalrules::Price::Free:
      break;
  }
  startLevel();
}

void Carnival::askFreeRetry() {
  if (!canStart()) return;
  SDKUtil* bridge = SDKUtil::getInstance();
  bridge->addUserEvent("bonus", "Carnival_video_retry_click");
  bridge->playVideo(this, nullptr, videoCarnivalRetry);
  leaving.retryAsked = true;
  leaving.retryRequest = bridge->latestRequest();
}

void Carnival::onVideoAnswer() {
  // Only the answer to this map's own latest request counts, and only once.
  if (!leaving.retryAsked || SDKUtil::getInstance()->latestRequest() != leaving.retryRequest) return;
  leaving.retryAsked = false;
  videoResult();
}

void Carnival::videoResult() {
  if (!canStart()) return;
  SDKUtil::getInstance()->addUserEvent("bonus", "Carnival_video_retry_get");
  m_isfree = true;
  startLevel();
}

void Carnival::startLevel() {
  leaving.started = true;
  if (ui.play != nullptr) ui.play->setTouchEnabled(false);
  if (ui.free != nullptr) ui.free->setTouchEnabled(false);
  m_playNext = false;
  m_isPlay = true;
  g_curLevel = progress.count;
  JumpScene::leaveTo(GameScene::createScene);
}
