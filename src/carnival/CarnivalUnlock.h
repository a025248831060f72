// The event's notice popup in two modes: the locked notice (the level map's event icon before the event opens) and
// the invitation into the event for a player out of lives (over the level scene, when the lives popup closes).
// Its opener adds it, then calls initUi with the mode. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

namespace engine {
class Sprite;
}

class CarnivalUnlock : public BaseLayer {
 public:
  static constexpr int kLocked = 1;      // the notice that the event is still locked
  static constexpr int kInvitation = 2;  // the invitation, with its claim button

  // A popup with the base only (autoreleased), or null when the base cannot be made.
  static CarnivalUnlock* create();

  bool init();
  // The panel popping in, its close button and, for kInvitation, the claim button (which leaves for the event map
  // behind the curtain); for any other mode the locked notice. Call it once, after the popup is added.
  void initUi(int mode);

  std::string typeName() const override { return "CarnivalUnlock"; }

  engine::Sprite* panel = nullptr;  // "jiannianhua/guanbi.png" (owned by the tree), null until initUi

 private:
  // The close button: the popup goes.
  void dismiss();
  // The claim button: once, the event map with the free retry offered again.
  void claim();
};
