// The one-time bundle offers of the game, each a popup with a close and a buy button: SuperLayer sells the Super
// Sale (product 7), SpecialOffer the Special Sale (product 8). They are one popup, OfferLayer, over two
// configurations that differ only in their values. Opened at z 500 with tag 10005 on the map or the level scene.
//
// A purchase answered with success is the player's at once, whatever has become of the popup: the bundle and the
// offer's key in one store write, the map's offer button brought up to date. While the popup still waits for that
// answer it then shows the contents one icon after another and closes after the last. Its buttons go off at its
// first action that ends it (the buy answer, the close tap), so an offer is bought once and the popup closes once.
// Closed over a lost level (LevelScene::gameLose, a live level scene), it brings the loss popup back. Main thread
// only.
#pragma once

#include "app/BaseLayer.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace offers {

// What one offer popup is made of and what its purchase grants.
struct OfferConfig {
  const char* typeName;   // the popup's class name
  const char* layout;     // its layout file
  const char* panel;      // the layout child holding "Button_close" and "Button_1"
  int openFrom, openTo;   // the opening frames of the layout's timeline
  int closeFrom, closeTo; // the closing frames; the closing step runs on closeTo
  int product;            // the bridge's product
  const char* dataPoint;  // the data point sent on purchase before the user event, or null
  const char* buyEvent;   // the value of the "bonus" user event sent on purchase
  int livesSeconds;       // the unlimited-lives period started or lengthened, in seconds
  std::array<int, 3> boosters;  // added to in-level boosters 1 to 3 (0: none)
  int coins;              // added to the wallet, and the earned-currency event's amount
  const char* key;        // the store key set to true: the offer was bought
  std::vector<std::string> icons;  // the contents shown, in order, 1.5 s apart
  bool closeClearsRewarding;       // closing clears LevelScene::rewarding
};

// The Super Sale and the Special Sale.
const OfferConfig& superSale();
const OfferConfig& specialSale();

// Puts the bundle of `offer` into the store if `product` is its product (else logs and grants nothing): the
// purchase events, the lives period, the boosters, the coins and the offer's key in one store write, then the
// cloud copy, the map's offer button and the earned-currency event.
void credit(const OfferConfig& offer, int product);

}  // namespace offers

class OfferLayer : public BaseLayer {
 public:
  // A new popup of `offer` (which outlives it), or null when it cannot be set up. Autoreleased.
  static OfferLayer* create(const offers::OfferConfig& offer);

  // The base's initialiser, the opening sound, then initUi; false (logged) without the layout or its panel.
  bool init(const offers::OfferConfig& offer);
  // The layout with its opening frames, and the two buttons of its panel.
  void initUi();
  // Plays the closing frames, then the closing step (the loss popup over a lost level) and removes the popup.
  // Runs once.
  void close();
  // The purchase's display, while the popup waits for the answer of its product: the buttons off, the dim, the
  // icons 1.5 s apart, and close after the last. False when it does not show (another product, settled already).
  bool getReward(int productIndex, int result);

  const offers::OfferConfig& offer() const { return *offer_; }
  std::string typeName() const override { return offer_ != nullptr ? offer_->typeName : "OfferLayer"; }

  engine::Node* panel = nullptr;  // the layout's panel (owned by the layout)

 private:
  void buy();
  void showIcon(std::size_t index);
  // After the closing frames: over a lost level, a fresh dim and the loss popup on the level scene; then the popup
  // removes itself.
  void closingStep();

  const offers::OfferConfig* offer_ = nullptr;
  bool closing_ = false;
};

class SuperLayer : public OfferLayer {
 public:
  // A new Super Sale popup, or null when it cannot be set up. Autoreleased.
  static SuperLayer* create();
  bool init();
};

class SpecialOffer : public OfferLayer {
 public:
  // A new Special Sale popup, or null when it cannot be set up. Autoreleased.
  static SpecialOffer* create();
  bool init();
};
