// The lives pack: 5 lives and 500 coins sold through the store (product 12). Bought, it credits both in one store
// write at the answer, then shows the lives and the coins 1.5 s apart and closes; closed without a purchase it
// hands over to the lives popup (on the map with tag 10002 when the map is live, else on the level scene without
// a tag). Its close runs once: the close button and the display's end each settle the popup first. Main thread
// only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

namespace engine {
class Node;
}  // namespace engine

class LibaoLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up (no layout or no panel "bg_1"). Autoreleased.
  static LibaoLayer* create();
  bool init();
  void initUi();
  // The closing range (frames 60 to 80); on its "close" the hand-over to the lives popup when nothing was bought,
  // then the popup goes.
  void close();
  // The purchase's follow-up while the popup waits on it: the display, then the close.
  void getReward(int productIndex, int result);

  // Puts the pack into the store in one write: "life" = 5, 500 more coins. Runs on the answer whatever has become
  // of the popup; marks `popup` (when still there) as bought.
  static void credit(const engine::RefPtr<PopupLink>& popup);

  engine::Node* panel = nullptr;  // "bg_1" (not owned)
  bool bought = false;            // the pack was bought while this popup was open

  std::string typeName() const override { return "LibaoLayer"; }

 private:
  void showIcon(int index);
  void handOver();
};
