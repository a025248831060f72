// The revive pack's purchase as the bridge holds it. A purchase answered with success is paid for, so the pack is
// credited whatever has become of the level meanwhile; only the level's own follow-up (the pack's display and its
// 5 moves) needs the controller alive, on the screen and with its revive gift still open. The bridge calls back
// only a target that is not a node that has left the screen: this target is no node, and it holds the
// controller's link, never the controller.
#pragma once

#include "engine/ref.h"
#include "level/KernelLink.h"

class RevivePurchase : public engine::Ref {
 public:
  // A purchase for the controller behind `link` (may be null: credit only). Autoreleased, never null.
  static RevivePurchase* create(KernelLink* link);

  // The bridge's success answer (product, 1). Any product but the revive pack grants nothing (logged, false).
  // The pack is put into the wallet and saved (one pre-level booster 1, two in-level boosters of slot 0, 300
  // coins; a locked slot 0 is unlocked for good, as it now holds boosters), then the controller's follow-up
  // GameKernel::buySuccess runs when the controller is alive and running (else logged).
  bool delivered(int product, int result);

 private:
  explicit RevivePurchase(KernelLink* link) : link_(link) {}

  engine::RefPtr<KernelLink> link_;
};
