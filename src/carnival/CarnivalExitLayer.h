// The confirmation of leaving an event run in progress: stay, or leave for the level map, which resets the run's
// progress to level 1 (the run's ticket is spent). The event map's close button opens it during a run. Main thread
// only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class CarnivalExitLayer : public BaseLayer {
 public:
  // A set-up popup (autoreleased), or null when the base cannot be made.
  static CarnivalExitLayer* create();

  // BaseLayer::init, then initUi.
  bool init();
  // The quit layout at z 121 (frames 0 to 30 once), its stay and leave buttons, the ticket and the turning glow.
  // False (logged) without the layout or its panel "quitbg": a dim with no way out would hold the event map.
  bool initUi();
  // Resets the run's progress ("carnival-level" = 1) and leaves for the level map behind the curtain.
  static void close();

  std::string typeName() const override { return "CarnivalExitLayer"; }

  engine::Node* board = nullptr;     // "quitbg", the layout's panel (owned by the tree), or null
  engine::Sprite* ticket = nullptr;  // the ticket on the panel (owned by the tree), or null

 private:
  // "Button_1": the layout hides and then the whole popup goes; the run goes on.
  void stay();
  // "Button_2": once, close().
  void leave();
  // The ticket in place of the heart, popping in, and the glow's endless turn.
  void decorate();
};
