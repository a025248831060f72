// The purchases, analytics, network date and cloud copy of the bridge.
//
// Every waiting purchase holds its target (retained) until its answer, so a late answer never touches freed
// memory; a target that is a node and has left the running scene by then is not called back, as its screen is
// gone. A purchase asked while an earlier one still waits (its overlay gave up after 3 s) waits beside it, and
// each answer is matched by its product to the oldest purchase of that product, so a late answer of the first
// purchase never takes the second's handler and leaves the second's own answer with nobody. Answers for products
// the store does not sell are refused.
#include "app/SDKUtil.h"

#include "app/CloudCopy.h"
#include "app/DataManager.h"
#include "app/DayStamp.h"
#include "app/Products.h"
#include "app/PropSystem.h"
#include "app/SDKInterface.h"
#include "app/TimeRecorder.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/node.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string decimal(int value) { return std::to_string(value); }

}  // namespace

void SDKUtil::startPurchase(engine::Ref* target, BuyHandler handler, int product) {
  externalActivity = true;
  waitingPurchases_.push_back(WaitingPurchase{engine::RefPtr<engine::Ref>(target), std::move(handler), product});
  ++requestSerial_;
  latestIsVideo_ = false;
  showOverlay();
  SDKInterface::buyGoods(product);
}

bool SDKUtil::isWaitingFor(int product) const {
  for (const WaitingPurchase& waiting : waitingPurchases_) {
    if (waiting.product == product) return true;
  }
  return false;
}

bool SDKUtil::takeWaitingPurchase(int product, WaitingPurchase& taken) {
  for (auto it = waitingPurchases_.begin(); it != waitingPurchases_.end(); ++it) {
    if (it->product != product) continue;
    taken = std::move(*it);
    waitingPurchases_.erase(it);
    return true;
  }
  engine::log("purchase answer for product %d: no purchase waits for it", product);
  return false;
}

void SDKUtil::OnGetBuyResponse(int result, int product) { getBuyResult(product, result); }

void SDKUtil::getBuyResult(int product, int result) {
  removeOverlay();
  engine::log("buy-----sku : %d , result : %d", product, result);
  WaitingPurchase purchase;
  if (result != 1) {
    engine::log("fail");
    takeWaitingPurchase(product, purchase);
    return;
  }
  if (!products::isKnownProduct(product)) {
    engine::log("purchase answer for unknown product %d refused", product);
    return;
  }
  // Taken out first: the handler may start the next purchase.
  if (!takeWaitingPurchase(product, purchase) || !purchase.handler) return;
  const auto* node = dynamic_cast<const engine::Node*>(purchase.target.get());
  if (node != nullptr && !node->isRunning()) {
    engine::log("purchase of product %d: its screen is gone, not called back", product);
    return;
  }
  purchase.handler(product, 1);
}

void SDKUtil::OnGetHasResponse(int first, int /*second*/) {
  engine::log("here here here");
  engine::log("getHasResult : %d", first);
}

void SDKUtil::OnAdCallback() {
  engine::log("AdCallBack OK");
  externalActivity = true;
}

void SDKUtil::startLevel(int level) { SDKInterface::startLevel(level); }
void SDKUtil::finishLevel(int level) { SDKInterface::finishLevel(level); }
void SDKUtil::failLevel(int level) { SDKInterface::failLevel(level); }

void SDKUtil::addUserEvent(const char* event, const char* value) { SDKInterface::umUserEvent(event, value); }

void SDKUtil::gotoRate() {
  externalActivity = true;
  addUserEvent("rate", "rate");
}

void SDKUtil::dataPoint(const char* name) {
  auto& store = engine::KeyValueStore::instance();
  char point[32];
  std::snprintf(point, sizeof point, store.getBool("new-player", false) ? "new-%s" : "old-%s",
                name != nullptr ? name : "");
  const int days = TimeRecorder::getLastDate("new-login-time");
  const int level = store.getInt("maxlevel", 1);
  if (days >= 0) SDKInterface::dataPoint(point, days + 1, level);
}

void SDKUtil::dataPointVideo(const char* name, const char* place) { SDKInterface::dataPointVideo(name, place); }

void SDKUtil::FireLevelUp(const char* name, int level) {
  SDKInterface::firebaselogEvent("level_up", name, decimal(level).c_str(), "");
}

void SDKUtil::FireEarnCurrency(const char* currency, int amount) {
  SDKInterface::firebaselogEvent("earn_virtual_currency", currency, decimal(amount).c_str(), "");
}

void SDKUtil::FireSpendCurrency(const char* item, const char* currency, int amount) {
  SDKInterface::firebaselogEvent("spend_virtual_currency", item, currency, decimal(amount).c_str());
}

void SDKUtil::FireTutorialBegan(const char* step) { SDKInterface::firebaselogEvent("tutorial_begin", step, "", ""); }

void SDKUtil::FireTutorialComplete(const char* step) {
  SDKInterface::firebaselogEvent("tutorial_complete", step, "", "");
}

void SDKUtil::FireSelectContent(const char* type, const char* item) {
  SDKInterface::firebaselogEvent("select_content", type, item, "");
}

void SDKUtil::FirePostScore(const char* name, int first, int second) {
  SDKInterface::firebaselogEvent("post_score", name, decimal(first).c_str(), decimal(second).c_str());
}

void SDKUtil::getNetworkTime() { SDKInterface::getDate(); }

void SDKUtil::getDateResult(std::int64_t date) {
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(date)));
  if (!daystamp::isValid(low)) {
    engine::log("network date %lld refused: not a day stamp", static_cast<long long>(date));
    return;
  }
  networkDate = low;
}

bool SDKUtil::isUpDate() { return SDKInterface::isUpDate(); }

void SDKUtil::firebaseSaveDate() {
  const int level = engine::KeyValueStore::instance().getInt("maxlevel", 1);
  const PropSystem* wallet = PropSystem::getInstance();
  cloudcopy::Boosters boosters;
  boosters.outTool1 = wallet->outTool1;
  boosters.outTool2 = wallet->outTool2;
  boosters.outTool3 = wallet->outTool3;
  boosters.tool0 = wallet->tool0;
  boosters.tool1 = wallet->tool1;
  boosters.tool2 = wallet->tool2;
  const DataManager* stars = DataManager::getInstance();
  const std::string starText =
      cloudcopy::starText(level, [stars](int l) { return stars->getStarLv(l); });
  SDKInterface::firebaseSaveDate(level, wallet->coin, cloudcopy::boosterText(boosters).c_str(), starText.c_str());
}

void SDKUtil::firebaseGetDate() { SDKInterface::firebaseGetDate(); }
