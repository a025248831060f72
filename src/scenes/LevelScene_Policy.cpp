// The automatic popups: what the map opens by itself during a visit in which no popup has opened yet (the lives
// pack with no life left; otherwise, by the parity of the visit counter, the VIP daily reward or an offer, the
// video-for-coins popup first when the player is short of coins). Asked on every tick of the coin counter.
#include "scenes/LevelScene.h"

#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "engine/kvstore.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/VipRules.h"
#include "scenes/MapTimerRules.h"
#include "scenes/PopupTags.h"

void LevelScene::openAutomaticPopup() {
  maptimers::PolicyFacts facts;
  facts.maxLevel = maxLevel;
  facts.playNext = playNext;
  facts.propshow = propshow;
  facts.firstShowPending = firstShowPending;
  // The rest is read only on the ticks on which something may open.
  if (!maptimers::policyAwake(facts)) return;

  SDKUtil* bridge = SDKUtil::getInstance();
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  facts.lives = LifeSystem::lives();
  facts.livesCounted = LifeSystem::livesCounted();
  facts.blockerOpen = getChildByTag(PopupTag::kPrizeWheel) != nullptr || getChildByTag(PopupTag::kLives) != nullptr ||
                      getChildByTag(PopupTag::kPreLevel) != nullptr;
  facts.networkDate = bridge->networkDate;
  facts.vipLastDate = viprules::storedLastDate();
  facts.managelayer = managelayer;
  facts.coins = PropSystem::getInstance()->coin;
  facts.videoButton = getChildByName("video_free") != nullptr;
  facts.videoReady = [bridge] { return bridge->hasVideo(); };
  facts.superOffer = store.getBool(offers::kSuperOfferKey, false);
  facts.easterOffer = store.getBool(offers::kEasterOfferKey, false);

  switch (maptimers::choosePopup(facts)) {
    case maptimers::AutoPopup::LivesPack:
      propshow = true;
      metapopups::openLivesPack(this, PopupTag::kLives);
      break;
    case maptimers::AutoPopup::Vip:
      propshow = true;
      metapopups::openVip(this);
      break;
    case maptimers::AutoPopup::VideoCoins:
      propshow = true;
      metapopups::openVideoCoins(this);
      break;
    case maptimers::AutoPopup::SuperSale:
      propshow = true;
      metapopups::openSuperSale(this);
      break;
    case maptimers::AutoPopup::SpecialSale:
      propshow = true;
      metapopups::openSpecialSale(this);
      break;
    case maptimers::AutoPopup::None:
      break;
  }
}
