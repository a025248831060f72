// The coin shop: six coin packs and six offer packs sold through the store, on two pages of one layout (the first
// page and the full list behind "Button_more"), under a top bar that counts the coins and shows the lives.
// Opened by every coin bar and by the screens that find the coins too few. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class ShopLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static ShopLayer* create();
  bool init();

  std::string typeName() const override { return "ShopLayer"; }
};
