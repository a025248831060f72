// The openers of the map's and the title's popups; see MetaPopups.h.
#include "popups/meta/MetaPopups.h"

#include "app/LifeSystem.h"
#include "carnival/Carnival.h"
#include "carnival/CarnivalUnlock.h"
#include "engine/action_instant.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/DailyLayer.h"
#include "popups/meta/LianShengLyaer.h"
#include "popups/meta/LibaoLayer.h"
#include "popups/meta/LifeLayer.h"
#include "popups/meta/OfferLayer.h"
#include "popups/meta/SetLayer.h"
#include "popups/meta/ShopLayer.h"
#include "popups/meta/SpinLayer.h"
#include "popups/meta/TaskLayer.h"
#include "popups/meta/VipLayer.h"
#include "popups/meta/WatchVideo.h"
#include "scenes/JumpScene.h"
#include "scenes/PopupTags.h"
#include "social/FBLoginLink.h"

namespace metapopups {

namespace {

// Whether an opener records its tag for levelpopups::wanted: the shop's and the rewards' popups do.
enum class Tagged { No, Yes };

// Adds the popup that `make` builds (null when it cannot be made) to `parent` at `z` with `tag`, recording it as
// `what`. Nothing is made without a parent.
template <typename Make>
bool addPopup(engine::Node* parent, Make make, int z, int tag, const char* what, Tagged tagged = Tagged::Yes) {
  engine::Node* popup = parent != nullptr ? make() : nullptr;
  if (popup == nullptr) {
    engine::log("the %s cannot be opened (%s)", what, parent == nullptr ? "no scene to open it on" : "not made");
    return false;
  }
  parent->addChild(popup, z, tag);
  levelpopups::recordOpened(what);
  if (tagged == Tagged::Yes) levelpopups::recordWanted(what, tag);
  return true;
}

// The event's notice (CarnivalUnlock) in `mode` on `parent` at `z` without a tag, recorded as `what`; it is set up
// once it stands in its parent.
void openEventNotice(engine::Node* parent, int z, int mode, const char* what) {
  CarnivalUnlock* notice = nullptr;
  const auto make = [&notice] { return notice = CarnivalUnlock::create(); };
  if (addPopup(parent, make, z, engine::kInvalidTag, what)) notice->initUi(mode);
}

// Records the event map as opened, without a tag, for the state line: "carnival".
void recordEventMap() {
  levelpopups::recordOpened("carnival");
  levelpopups::recordWanted("carnival", engine::kInvalidTag);
}

}  // namespace

void openPreLevel(engine::Node* parent) { levelpopups::openPreLevel(parent); }

bool openTasks(engine::Node* parent) {
  return addPopup(parent, TaskLayer::create, PopupZ::kPopup, PopupTag::kTasks, "tasks", Tagged::No);
}

bool openStreak(engine::Node* parent) {
  return addPopup(parent, LianShengLyaer::create, PopupZ::kPopup, PopupTag::kStreak, "streak", Tagged::No);
}

bool openSettings(engine::Node* parent) {
  return addPopup(parent, SetLayer::create, PopupZ::kPopup, PopupTag::kSettings, "settings", Tagged::No);
}

bool openCoinShop(engine::Node* parent, int z, int tag) { return addPopup(parent, ShopLayer::create, z, tag, "shop"); }

bool openSuperSale(engine::Node* parent) {
  return addPopup(parent, SuperLayer::create, PopupZ::kPopup, PopupTag::kOffer, "super_sale");
}

bool openSpecialSale(engine::Node* parent) {
  return addPopup(parent, SpecialOffer::create, PopupZ::kPopup, PopupTag::kOffer, "special_sale");
}

bool openLivesPack(engine::Node* parent, int tag) {
  return addPopup(parent, LibaoLayer::create, PopupZ::kPopup, tag, "lives_pack");
}

bool openLivesPopup(engine::Node* parent, int tag) {
  return addPopup(parent, LifeLayer::create, PopupZ::kPopup, tag, "lives");
}

bool openLives(engine::Node* parent) {
  return LifeSystem::lives() == 0 ? openLivesPack(parent, PopupTag::kLives) : openLivesPopup(parent, PopupTag::kLives);
}

bool openDaily(engine::Node* parent) {
  return addPopup(parent, DailyLayer::create, PopupZ::kPopup, PopupTag::kDailyReward, "daily");
}

bool openVip(engine::Node* parent) {
  return addPopup(parent, VipLayer::create, PopupZ::kPopup, PopupTag::kOffer, "vip");
}

bool openPrizeWheel(engine::Node* parent) {
  return addPopup(parent, SpinLayer::create, PopupZ::kPopup, PopupTag::kPrizeWheel, "wheel");
}

bool openVideoCoins(engine::Node* parent) {
  return addPopup(parent, WatchVideo::create, PopupZ::kPopup, PopupTag::kVideoCoins, "video_coins");
}

void openEventMap(FreeRetry retry) {
  recordEventMap();
  const bool clear = retry == FreeRetry::Clear;
  JumpScene::leaveUi(engine::CallFunc::create([clear] {
    if (clear) Carnival::m_isfree = false;
    if (engine::Scene* scene = Carnival::createScene()) engine::Director::instance().replaceScene(scene);
  }));
}

void showEventMap() {
  recordEventMap();
  if (engine::Scene* scene = Carnival::createScene()) engine::Director::instance().replaceScene(scene);
}

void openEventUnlock(engine::Node* parent) {
  openEventNotice(parent, PopupZ::kPopup, CarnivalUnlock::kLocked, "event_unlock");
}

void openEventInvitation(engine::Node* parent) {
  openEventNotice(parent, PopupZ::kEventInvitation, CarnivalUnlock::kInvitation, "event_invite");
}

void openAccountLink(engine::Node* parent) {
  addPopup(parent, FBLoginLink::create, PopupZ::kPopup, engine::kInvalidTag, "account_link", Tagged::No);
}

}  // namespace metapopups
