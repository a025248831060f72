// The VIP daily reward: 450 coins and 30 minutes of unlimited lives once a day of the network date (the bridge's,
// not the device's clock). Opened due, the player collects the bundle with one button, sees its two items and the
// popup goes by itself; opened collected, it only shows the bundle as taken. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class VipLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static VipLayer* create();
  bool init();

  std::string typeName() const override { return "VipLayer"; }

  // Builds the popup for its state from "csb/VipLayer.csb"; false (logged) without its layout or its panel "bg".
  bool initUi();
  // Grants the bundle (the date, the unlimited lives and the coins in one store write) and presents its items;
  // the popup removes itself 2.8 s later.
  void getReward();
  // Leaves once: the closing range when the popup opened collected, else the hide of the layout; then removal.
  void close();

  engine::Node* bg = nullptr;                      // the layout's panel (not owned)
  engine::ui::Widget* closeButton = nullptr;       // "Button_x"
  engine::ui::Widget* collectButton = nullptr;     // "Button_get"
  engine::ui::Widget* doneButton = nullptr;        // "Button_ok"
  bool collected = false;  // the bundle of the network day was already taken when the popup opened
  int networkDate = 0;     // the bridge's network date read at opening

 private:
  // The collect tap: the close buttons off for good, the button shrinks, then the grant.
  void collect();
  // Item `index` of the bundle (0 the lives, 1 the coins): a shine and its icon with its label.
  void presentItem(int index);
  // The panels' marks that show the bundle as taken, or their glows.
  void showMarks(const char* name, bool visible);

  bool collecting_ = false;
  bool closing_ = false;
};
