// The prize wheel of the map: eight prizes under a pointer, a spin for 300 coins or for a rewarded video (the first
// of a day at once, then after every 3000 s of play). A spin draws its prize before the wheel turns and stores what
// it costs together with what it pays in one store write; the turn and the prize's display only show it. Opened
// on the map by the wheel button (z 500, tag 10004); it updates that button's badge and countdown and lifts the
// map's coin bar while it is open. Main thread only.
#pragma once

#include "app/BaseLayer.h"
#include "popups/meta/MapCoinBar.h"
#include "popups/meta/SpinRules.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class SkeletonAnimation;
class Sprite;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

class SpinLayer : public BaseLayer {
 public:
  // A new popup, or null (logged) when it cannot be set up: its layout, the layout's "spin_bg" or the wheel
  // "zhuanquan" is missing. Autoreleased.
  static SpinLayer* create();

  // The base's initialiser, the opening sound, the video spin's readiness, the popup, then the "VideoCallback"
  // observer; false without the layout, its panel or its wheel.
  bool init();
  // The video spin's readiness at opening (the play-time counter restarts on a day without a video spin).
  void initData();
  // The layout and its widgets, the pointer, the video spin's state on the popup and on the map's wheel button,
  // and the lifted coin bar; false without the panel or the wheel.
  bool initUi();
  // The countdown, every 1 s while the video spin is not ready: ready once the counter reaches 3000 s.
  void updateTime(float dt);
  // The "VideoCallback" observer: the video spin for an answer to this popup's own request.
  void videoResult(engine::Ref* sender);
  // The watched video: the countdown starts again from 50:00 on the popup and on the map, then the spin.
  void videoResult();

  // How a spin is paid.
  enum class Payment { Coins, Video };
  // Draws the prize, stores the payment with the prize in one store write and turns the wheel onto it.
  void spin(Payment payment);
  // The end of the turn: the wheel's angle kept, the dim and the showcase of the prize.
  void getReward();

  // Leaving the scene, however it leaves: the coin bar goes back (LevelScene::rewarding goes back with the popup).
  void onExit() override;

  engine::Node* panel = nullptr;                    // "spin_bg"
  engine::Node* wheel = nullptr;                    // "zhuanquan", the part that turns
  engine::ui::Widget* coinButton = nullptr;         // "Button_1"
  engine::ui::Widget* videoButton = nullptr;        // "Button_3"
  engine::ui::Text* countdownText = nullptr;        // "Text_1" in "Button_3", or null
  engine::Label* prizeLabel = nullptr;              // the showcase's label, or null
  engine::Node* pointerMark = nullptr;              // "zhizhen", hidden: where the pointer goes
  engine::SkeletonAnimation* pointer = nullptr;     // the "zhizhen" skeleton, or null when it is not loaded
  int prize = 0;                                    // the prize drawn last, 0 to 7
  int playTime = 0;                                 // play seconds when last read
  bool videoReady = false;                          // the video spin may be used
  int lastAngle = 0;                                // the wheel's rotation after the last spin, 0 to 359
  bool videoSpinDue = false;  // a watched video's spin waits for the spin and display running to end

  std::string typeName() const override { return "SpinLayer"; }

 private:
  // The layout's timeline: the opening once, the idle and spinning loops, the closing once (frames).
  static constexpr int kOpenFrom = 0;
  static constexpr int kOpenTo = 40;
  static constexpr int kIdleFrom = 340;
  static constexpr int kIdleTo = 400;
  static constexpr int kSpinningFrom = 300;
  static constexpr int kSpinningTo = 310;
  static constexpr int kCloseFrom = 60;
  static constexpr int kCloseTo = 80;
  static constexpr int kLayoutZ = 1;  // the layout over the dim

  // ---- the popup (SpinLayer.cpp) ----
  // The coin spin's tap: the spin for 300 coins, or the coin shop over the wheel with fewer.
  void coinTap();
  // The video spin's tap: asks for the video.
  void videoTap();
  // The close button's tap: the closing range, then the popup goes.
  void close();
  // The video spin's button and countdown: usable, or showing the time still to play.
  void showVideoReady(bool ready);

  // ---- the spin and the prize (SpinLayer_Spin.cpp, SpinLayer_Prize.cpp) ----
  // Puts the payment and the prize drawn into the wallet.
  void pay(Payment payment, const spinrules::Prize& drawn);
  // The prize's display is over: the coin spin usable again and LevelScene::rewarding given back.
  void endDisplay();

  CoinBarLift coinBar_;
};
