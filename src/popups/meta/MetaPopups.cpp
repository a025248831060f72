// The openers of the map's and the title's popups; see MetaPopups.h.
#include "popups/meta/MetaPopups.h"

#include "engine/log.h"
#include "engine/node.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/LianShengLyaer.h"
#include "popups/meta/SetLayer.h"
#include "popups/meta/TaskLayer.h"
#include "scenes/PopupTags.h"

namespace metapopups {

namespace {

// Adds `popup` (null when it could not be made) to `parent` at z 500 with `tag`, recording it as `what`.
bool addPopup(engine::Node* parent, engine::Node* popup, int tag, const char* what) {
  if (parent == nullptr || popup == nullptr) {
    engine::log("the %s cannot be opened (%s)", what, parent == nullptr ? "no scene to open it on" : "not made");
    return false;
  }
  parent->addChild(popup, PopupZ::kPopup, tag);
  levelpopups::recordOpened(what, nullptr);
  return true;
}

// A popup still to come: what it would be, and its tag.
void want(const char* what, int tag, const char* popup) {
  levelpopups::recordOpened(what, popup);
  levelpopups::recordWanted(what, tag);
}

}  // namespace

void openPreLevel(engine::Node* parent) { levelpopups::openPreLevel(parent); }

bool openTasks(engine::Node* parent) {
  return addPopup(parent, parent != nullptr ? TaskLayer::create() : nullptr, PopupTag::kTasks, "tasks");
}

bool openStreak(engine::Node* parent) {
  return addPopup(parent, parent != nullptr ? LianShengLyaer::create() : nullptr, PopupTag::kStreak, "streak");
}

bool openSettings(engine::Node* parent) {
  return addPopup(parent, parent != nullptr ? SetLayer::create() : nullptr, PopupTag::kSettings, "settings");
}

void openCoinShop(engine::Node* /*parent*/, int tag) { want("shop", tag, "coin shop"); }

void openSuperSale(engine::Node* /*parent*/, int /*z*/, int tag) { want("super_sale", tag, "Super Sale offer"); }

void openSpecialSale(engine::Node* /*parent*/, int /*z*/, int tag) {
  want("special_sale", tag, "Special Sale offer");
}

void openLives(engine::Node* /*parent*/, bool pack) {
  want(pack ? "lives_pack" : "lives", PopupTag::kLives, pack ? "lives pack" : "lives popup");
}

void openDaily(engine::Node* /*parent*/) { want("daily", PopupTag::kDailyReward, "daily reward"); }

void openVip(engine::Node* /*parent*/) { want("vip", PopupTag::kOffer, "VIP daily reward"); }

void openPrizeWheel(engine::Node* /*parent*/) { want("wheel", PopupTag::kPrizeWheel, "prize wheel"); }

void openVideoCoins(engine::Node* /*parent*/) { want("video_coins", PopupTag::kVideoCoins, "video-for-coins popup"); }

void openEventMap() { want("carnival", engine::kInvalidTag, "event map"); }

void openEventUnlock(engine::Node* /*parent*/) { want("event_unlock", engine::kInvalidTag, "event unlock popup"); }

void openAccountLink(engine::Node* /*parent*/) { want("account_link", engine::kInvalidTag, "account link dialog"); }

}  // namespace metapopups
