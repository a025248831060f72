// The coin shop: six coin packs and six offer packs sold through the store, on two pages of one layout (the first
// page and the full list behind "Button_more"), under a top bar that counts the coins and shows the lives.
// Opened by every coin bar and by the screens that find the coins too few. Main thread only.
//
// What a purchase pays is the player's once the store answers: it is credited then, in one store write, also when
// the answer comes after the shop has gone; the display that follows only shows it. Defined by concern in
// ShopLayer.cpp (set-up, close, the switch to the full list), ShopLayer_Pages.cpp (the offer rows of both pages),
// ShopLayer_Purchases.cpp (the buys, their credits and displays) and ShopLayer_TopBar.cpp (the counters).
#pragma once

#include "app/BaseLayer.h"

#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

class ShopLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up (no layout). Autoreleased.
  static ShopLayer* create();
  bool init();
  // Builds the popup on its layout (called by init).
  void initUi();

  // The display of a coin pack bought (products 1 to 6, already credited); an answer for any other product is
  // logged and shows nothing. Always true.
  bool buySuccess(int productIndex, int result);
  // The display of an offer pack bought (products 7, 8, 13, 14, 15, 16, already credited): both pages brought to
  // the one-time offers' keys and one icon per reward paid, 1.4 s apart. Always true.
  bool getReward(int productIndex, int result);

  // The lives display (at set-up, then every 1 s).
  void updataTime(float dt);
  // The coin counter (every 0.05 s): up towards the wallet's coins, never down.
  void updataCoin(float dt);

  std::string typeName() const override { return "ShopLayer"; }

  // What a coin pack's answer puts into the store, in one write: the pack's coins; any product but 1 to 6 is
  // logged and credits nothing.
  static void creditCoinPack(int product);
  // What an offer pack's answer puts into the store, in one write: its pack entry's rewards with the one-time key
  // of the Super Sale or the Special Sale; then the map's offer button follows the keys.
  static void creditOfferPack(int product);

  int shownCoins = 0;                      // the coin count the top bar shows
  engine::Node* rewardArmature = nullptr;  // the shine of a coin pack's display, hidden otherwise (not owned)
  engine::ui::Text* coinText = nullptr;       // "Text_2" of the top bar
  engine::ui::Text* lifeCountText = nullptr;  // "Text_3" inside the heart
  engine::ui::Text* lifeTimerText = nullptr;  // "Text_4" of the top bar
  engine::Sprite* heart = nullptr;            // "aixin" of the top bar

 private:
  void close();
  void showFullList();
  // The pages' offer rows as the one-time offers' keys stand now.
  void showFirstPageOffer(int position);
  void layOutFullList();
  // The taps on the rows.
  void buyPack(int position);
  void buyFirstPageOffer(int position);
  void buyOffer(int product, const std::string& event);
  // One reward icon of an offer pack's display.
  void showRewardIcon(int key, int value);

  engine::ui::ScrollView* firstPage_ = nullptr;  // "ScrollView_1"
  engine::ui::ScrollView* fullList_ = nullptr;   // "ScrollView_2"
  engine::ui::Button* moreButton_ = nullptr;     // "Button_more"
  engine::ui::Button* closeButton_ = nullptr;    // "Button_x"
  float fullListHeight_ = 0;  // the full list's container height as the layout has it
  float superRowY_ = 0;       // the full list's "Super_Sale" row height as the layout has it
  int heldCoins_ = 0;         // coins credited that a running display has not shown yet
};
