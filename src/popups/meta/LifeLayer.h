// The lives popup: a refill to 5 lives for 270 coins (with fewer coins, the coin shop over it) or one life for a
// rewarded video. A refill or a watched video is granted in one store write at once, shown for 2.7 s, and closes
// the popup; the first of these or the close button switches every button off, so nothing is charged or closed
// twice. Closed by its button inside a level with no life left, a level above 45 unlocked and an event ticket, it
// invites to the event. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

class LifeLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up (no layout or no panel "bg"). Autoreleased.
  static LifeLayer* create();
  bool init();
  void initUi();
  // The pop-out; then the invitation when it is due, and the popup goes.
  void close();
  // The coin shop on the map when it is live, else on the level scene (z 500, tag 10001); the popup stays.
  void showShop();
  // The reward of the watched video: one life while there are 4 or less, shown, then the close.
  void videoResult();

  engine::Node* panel = nullptr;                // "bg" (not owned)
  engine::ui::Widget* videoButton = nullptr;    // "Button_2"
  engine::ui::Widget* buyButton = nullptr;      // "Button_1"
  engine::Node* notice = nullptr;               // the holder of the last "no video ready" notice, or null
  bool closedByButton = false;

  std::string typeName() const override { return "LifeLayer"; }

 private:
  void buy();
  void watchVideo();
  void showNotice();
  // The refill's or the video's display with `amount` under the lives' picture; the close at its end.
  void showLives(engine::Node* amount);
  // After the pop-out: the invitation when it is due, then the popup goes.
  void closed();
};
