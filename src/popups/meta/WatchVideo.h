// The video-for-coins popup of the map: 50 coins for a rewarded video, flown into the map's coin bar, which the popup
// lifts above itself while it is open. The coins are the player's once the video was watched: they are saved at
// the answer, and the display and the flight only show them. Main thread only.
#pragma once

#include "app/BaseLayer.h"
#include "popups/meta/MapCoinBar.h"

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

class WatchVideo : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static WatchVideo* create();
  bool init();

  std::string typeName() const override { return "WatchVideo"; }

  // Builds the popup from "csb/watch_layer.csb"; false (logged) without its layout or its panel "bg".
  bool initUi();
  // Leaves once, however it is asked: the buttons off, the coin bar lowered, the closing range, then removal.
  void close();
  // The "VideoCallback" observer: the reward when the post answers this popup's own map-coins video.
  void videoResult(engine::Ref* sender);
  // The reward of a watched video: the 50 coins saved, then the display and the flight.
  void videoResult();

  static constexpr int kCoins = 50;

  engine::Node* bg = nullptr;                        // the layout's panel (not owned)
  engine::ui::Widget* videoButton = nullptr;         // "Button_1"
  engine::ui::Widget* closeButton = nullptr;         // "Button_2"

 private:
  // The reward's coin picture with its amount, popped in; the flight starts from it when its rest is over.
  void showReward();
  void startFlight(engine::Node* picture, engine::Label* amount);

  CoinBarLift coinBar_;
  bool closing_ = false;
};
