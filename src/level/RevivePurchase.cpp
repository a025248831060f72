// The revive pack's purchase; see RevivePurchase.h.
#include "level/RevivePurchase.h"

#include <cstddef>

#include "app/Products.h"
#include "app/PropSystem.h"
#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "level/ReviveRules.h"

namespace {

// Credits a paid revive pack, then lets the level show it if the level is still there. delivered
// first turns away other products, then has creditPack fill and save the wallet, and only
// afterwards looks for the controller through the link. That order matters: a level that has gone
// costs the player the display, not the goods.
int amountOf(int item) { return flow::revivePackAmounts[static_cast<std::size_t>(item)]; }

// Puts the pack into the wallet and saves it; a locked slot 0 ("grade_tool_0" not stored) is unlocked for good.
void creditPack() {
  PropSystem* wallet = PropSystem::getInstance();
  wallet->addOutTool1(amountOf(flow::kReviveOutTool));
  wallet->addTool1(amountOf(flow::kReviveTool));
  wallet->coin += amountOf(flow::kReviveCoins);
  wallet->SaveData();
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const char* unlocked = flow::kToolUnlockKeys[static_cast<std::size_t>(flow::kReviveToolSlot)];
  if (!store.getBool(unlocked, false)) store.setBool(unlocked, true);
  engine::log("revive gift: pack credited (pre-level booster 1 %d, booster 1 %d, coins %d)", wallet->outTool1,
              wallet->tool0, wallet->coin);
}

}  // namespace

RevivePurchase* RevivePurchase::create(KernelLink* link) {
  auto* purchase = new RevivePurchase(link);
  purchase->autorelease();
  return purchase;
}

bool RevivePurchase::delivered(int product, int /*result*/) {
  if (product != products::productRevivePack) {
    engine::log("revive gift: purchase answer for product %d grants nothing (the pack is product %d)", product,
                products::productRevivePack);
    return false;
  }
  creditPack();
  // Null covers both a purchase made without a link and a link already cut, so isRunning is asked
  // only of a live controller.
  GameKernel* kernel = link_ ? link_->kernel() : nullptr;
  if (kernel == nullptr || !kernel->isRunning()) {
    engine::log("revive gift: the level has gone; the pack is credited without its display and moves");
    // True although nothing is shown, since the pack is already in the wallet.
    return true;
  }
  return kernel->buySuccess(product, 1);
}
