// The one-time bundle offers of the game, each a popup with a close and a buy button: SuperLayer sells the Super
// Sale (product 7), SpecialOffer the Special Sale (product 8). They are one popup over two configurations. Opened
// at z 500 with tag 10005. Main thread only.
#pragma once

#include "app/BaseLayer.h"

#include <string>

class OfferLayer : public BaseLayer {
 public:
  std::string typeName() const override { return "OfferLayer"; }
};

class SuperLayer : public OfferLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static SuperLayer* create();
  bool init();
  std::string typeName() const override { return "SuperLayer"; }
};

class SpecialOffer : public OfferLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static SpecialOffer* create();
  bool init();
  std::string typeName() const override { return "SpecialOffer"; }
};
