// The revive gift: from the third out-of-moves on (level 7 and above), a paid pack of one pre-level booster, two
// in-level boosters of slot 0 and 300 coins that goes on with 5 more moves. Declining it leads to the loss. The
// pack is credited by its purchase (RevivePurchase), which a level that has gone or a gift already closed does
// not stop; this file shows the gift and, while it is still open, plays the pack's follow-up: the booster slot's
// refresh, the three displays and the moves.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/Products.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "engine/widgets.h"
#include "level/BoosterRules.h"
#include "level/HandOffRules.h"
#include "level/RevivePurchase.h"
#include "level/ReviveRules.h"
#include "level/ScreenRules.h"

namespace {

constexpr const char* kLayoutFile = "csb/fuhuo_gift.csb";
constexpr const char* kLayoutName = "fuhuo_layer";
// The gift's opening runs frames 0 to 40; the mascot's sad loop starts when the last one ends.
constexpr int kOpeningEnd = 40;
constexpr const char* kOpeningEndKey = "close";

constexpr const char* kPackSound = "music/get_prop.mp3";

// Calls `act` when a touch on `parent`'s child button `name` ends, with the press feedback on every stage; a
// missing button is logged.
void onRelease(engine::Node* parent, const char* name, std::function<void()> act) {
  auto* button = parent != nullptr ? parent->getChildByName<engine::ui::Button>(name) : nullptr;
  if (button == nullptr) {
    engine::log("GameKernel: revive gift: %s has no button %s", kLayoutFile, name);
    return;
  }
  MyUtils::onRelease(button, std::move(act));
}

}  // namespace

void GameKernel::fuhuogift(int /*available*/) {
  engine::Node* layout = openLossOffer(OfferPanel::Kind::Revive, kLayoutFile);
  if (layout == nullptr) {
    engine::log("GameKernel: revive gift: no layout %s; the level is lost", kLayoutFile);
    return;
  }
  layout->setName(kLayoutName);
  layout->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  layout->setScale(MyUtils::widthFactor());
  addChild(layout, OfferPanel::kLayoutZ);

  if (mascot != nullptr) {
    mascot->setMix(flow::kMascotSad, flow::kMascotSadLoop, flow::kMascotMix);
    mascot->setAnimation(0, flow::kMascotSad, false);
  }
  if (engine::Timeline* opening = engine::LayoutLoader::createTimeline(kLayoutFile)) {
    layout->runAction(opening);
    opening->addFrameEndCallFunc(kOpeningEnd, kOpeningEndKey, [this] {
      if (mascot != nullptr) mascot->setAnimation(0, flow::kMascotSadLoop, true);
    });
    opening->gotoFrameAndPlay(0, kOpeningEnd, false);
  }

  engine::Node* bg = layout->getChildByName("bg");
  onRelease(bg, "Button_1", [this] { declineReviveGift(); });
  onRelease(bg, "Button_2", [this] { buyReviveGift(); });
}

void GameKernel::declineReviveGift() {
  if (offerOpen(OfferPanel::Kind::Revive)) declineOffer();
}

void GameKernel::buyReviveGift() {
  if (!offerOpen(OfferPanel::Kind::Revive)) return;
  // The purchase holds the controller's link, not the controller: its answer may come after the level has gone.
  SDKUtil::getInstance()->buyCoin(RevivePurchase::create(link.get()), &RevivePurchase::delivered,
                                  products::productRevivePack);
}

bool GameKernel::buySuccess(int /*sku*/, int /*result*/) {
  if (!offerOpen(OfferPanel::Kind::Revive)) {
    engine::log("GameKernel: revive gift is not open; the pack brings no display and no moves");
    return false;
  }
  settleOffer();
  SDKUtil::getInstance()->addUserEvent("bonus", "fuhuo_gift_pay");
  rewardingHold.take();

  addRewardDim(visibleSize, OfferPanel::kDisplayDimZ, flow::kReviveDimStay);

  refreshRevivedSlot();
  for (int item = 0; item < flow::kRevivePackItems; ++item) {
    kernelplay::after(this, flow::reviveDisplayStart(item), [this, item] { showRevivePackItem(item); });
  }
  return true;
}

void GameKernel::refreshRevivedSlot() {
  const int slot = flow::kReviveToolSlot;
  const auto s = static_cast<std::size_t>(slot);
  const bool wasLocked = boosterCounts[s] < 0;
  boosterCounts[s] = PropSystem::getInstance()->tool0;
  if (!wasLocked) {
    showToolCount(slot);
    return;
  }
  // The slot was locked: it opens as the unlock opens it, the lock giving way to the count badge in the lock's
  // place in the bar.
  const engine::Sprite* lock = boosterBar.toolBadges[s];
  const int z = lock != nullptr ? lock->getLocalZOrder() : 0;
  const float scale = lock != nullptr ? lock->getScale() : 1.0f;
  if (engine::Sprite* badge = openToolSlot(slot, z)) badge->setScale(scale);
}

void GameKernel::showRevivePackItem(int item) {
  if (item < 0 || item >= flow::kRevivePackItems) return;
  const auto i = static_cast<std::size_t>(item);
  AudioUtils::playSound(kPackSound);
  const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
  addRewardShine(centre, OfferPanel::kDisplayShineZ, flow::kReviveShineScale, 0.0f, flow::kReviveShineStay,
                 flow::kReviveShineFade);
  engine::Node* amount = rewardAmountLabel(flow::amountText(flow::revivePackAmounts[i]));
  engine::Sprite* picture = addRewardPicture(flow::revivePackPictures[i], amount, 0, centre, OfferPanel::kDisplayItemZ,
                                             flow::kReviveItemScale);
  if (picture == nullptr) {
    // Without its picture the display still reaches its end step, so that the level goes on.
    const float endStep = flow::reviveDisplayEndStep(item) - flow::reviveDisplayStart(item);
    kernelplay::after(this, endStep, [this, item] { endRevivePackItem(item); });
    return;
  }
  picture->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(flow::kReviveItemGrow, flow::kReviveItemPeak),
       engine::ScaleTo::create(flow::kReviveItemBack, 1.0f), engine::DelayTime::create(flow::kReviveItemStay),
       engine::CallFunc::create([this, item] { endRevivePackItem(item); }),
       engine::FadeOut::create(flow::kReviveItemFade), engine::RemoveSelf::create()}));
}

void GameKernel::endRevivePackItem(int item) {
  if (!flow::reviveDisplayCloses(item)) return;
  raiseCoinBar(false);
  if (offer.kind == OfferPanel::Kind::Revive) {
    if (engine::Node* dim = offer.dim.get()) dim->removeFromParent();
    if (engine::Node* layout = offer.layout.get()) layout->removeFromParent();
    forgetOffer();
  }
  rewardingHold.release();
  add5Step();
}
