// The booster purchase popup: one booster kind for coins, as a gift pack bought with money or for coins won with a
// video, in its in-level form (opened by an empty in-level booster button, on the level controller) and its
// pre-level form (opened by an empty pre-level slot, which hands it a callback for the purchase). Both forms show
// a coin bar with its own counter and, when a video is ready, a 30-coin video offer, usable once.
//
// The popup settles (its buttons go off, a late video answer grants nothing) at its first step that ends it: the
// close, a coin purchase, the start of the gift pack's display. Every grant is one store write. The popup reports
// nothing back: the level's booster bar follows PropSystem's counters. Main thread only.
//
// PropLayer.cpp: the two forms, the close and the coin purchases; PropLayer_Top.cpp: the coin bar and its
// counter; PropLayer_Rewards.cpp: the gift pack and the video offer with their reward displays.
#pragma once

#include "app/BaseLayer.h"
#include "popups/level/PropRules.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

class PropLayer : public BaseLayer {
 public:
  // The popup's node name, for finding it in the scene.
  static constexpr const char* kName = "prop_layer";

  // A new, empty purchase popup (autoreleased); null when it cannot be made. One of the setTools calls builds it.
  static PropLayer* create();

  // The popup base, then the "VideoCallback" observer; false when the base fails.
  bool init();

  // The in-level form for in-level booster `tool` (0..2); the caller has added the popup to the level controller.
  // A tool outside 0..2 is logged and the popup leaves on its next frame.
  void setTools(int tool);
  // The pre-level form for pre-level slot `slot` (0..2); `purchased` runs with the slot after a coin purchase,
  // just before the popup goes. The caller adds the popup afterwards.
  void setTools(int slot, std::function<void(int)> purchased);

  // Builds the coin bar (z 501): the bar, its coin, its plus sign and the count, taking taps from "maxlevel" 8 on.
  void initTop();
  // One tick of the coin counter (every 0.05 s): the shown count one step towards the wallet's.
  void updataCoin(float dt);
  // Adds the video offer ("video_free", z 5) when `ready` is 1.
  void hasVideo(int ready);
  // Opens the coin shop on the live level scene, else on the live map (tag 10001).
  void showShop();
  // The gift pack's reward display, once the pack of `product` has been credited (result 1): settles the popup,
  // shows the booster, the coins and the lives one after another and leaves about 4.3 s later.
  void getReward(int product, int result);
  // The "VideoCallback" observer: videoResult() when the post answers this popup's video.
  void videoResult(engine::Ref* sender);
  // The video was watched: 30 coins are granted in one store write, the offer goes and the coins are shown.
  void videoResult();

  int toolIndex = 0;                           // the booster sold, 0..2
  std::function<void(int)> purchaseCallback;   // run with toolIndex after a pre-level purchase; empty in-level
  engine::Node* panel = nullptr;               // the layout's "bg" (not owned)
  engine::ui::Button* coinBar = nullptr;       // the coin bar, a child of the popup (not owned)
  engine::Label* coinLabel = nullptr;          // the coin bar's count (not owned; null when it cannot be made)
  int shownCoins = 0;                          // the coins coinLabel shows
  std::string boosterIcon, coinIcon, lifeIcon; // the pictures of the gift pack being shown

 private:
  // The steps both forms share: the coin bar and its counter, the layout with its opening, the close button, the
  // shown event, the booster's picture and price art. False (logged, the popup leaving) when it cannot be built.
  bool build(proprules::Form form, int tool);
  // Leaves on the next frame: the popup cannot be used.
  void giveUp();
  // The close button.
  void close();
  // The coin purchase of `amount` boosters of this form.
  void buyWithCoins(int amount);
  // The gift pack's button: the purchase through the bridge.
  void buyGiftPack();
  // Puts the gift pack of `product` into the wallet in one store write (also when its popup has gone).
  static void creditGiftPack(int tool, int product);
  // One icon of the gift display with its text.
  void showPackItem(const std::string& picture, const std::string& text);

  proprules::Form form_ = proprules::Form::InLevel;
};
