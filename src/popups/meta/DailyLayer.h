// The daily reward: the 7-day sign-in of the map, collected by itself 0.8 s after the popup opens on a day whose
// reward is due, and up to five rewarded videos a day for 50 coins each. Opened on the map at z 500 with tag 10003.
//
// Every grant is written in one store write before anything shows it: the day's serial, date and reward at the
// claim; the video's count and its coins at the answer. The sign-in animation, the showcase and the coin flight
// only show what was granted. While the claim waits or a display runs, the close and video buttons wait, so that
// no day is stored without its reward and no coin flies to a picture that has gone. The map's coin bar is lifted
// above the popup while it is open and put back however it leaves. Main thread only.
#pragma once

#include "app/BaseLayer.h"
#include "popups/meta/MapCoinBar.h"

#include <string>

namespace engine {
class Armature;
class Label;
class Node;
namespace ui {
class Panel;
class Widget;
}  // namespace ui
}  // namespace engine

namespace dailyparts {
struct Showcase;
}  // namespace dailyparts

class DailyLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static DailyLayer* create();
  // The base's initialiser, the cycle, the layout with its boxes and the waiting claim, then the video observer;
  // false (logged) without the layout or its panel "daily_bang".
  bool init();

  // Reads the cycle and the video allowance, storing a restarted serial and a refilled allowance in one write.
  void initData();
  // Builds the popup from its layout and, on a day whose reward is due, starts the claim's wait.
  bool initUi();
  // Collects the due day: the grant in one write, the sign-in animation, and the payout 1 s later.
  void getReward();
  // Plays the closing range and removes the popup; runs once.
  void close();
  // The observer of "VideoCallback": the video bonus for this popup's own answered request.
  void videoResult(engine::Ref* sender);
  // The video bonus: the count and its coins in one write, the showcase and the flight, then the popup closes.
  void videoResult();

  // The back key removes the popup at once; the coin bar goes back first.
  void closeByBackKey() override;

  bool claimedToday = false;  // today's reward was collected (at opening, or by the claim)
  int daySerial = 0;          // days collected in the running cycle as read at opening, 0..7
  int videosLeft = 0;         // video bonuses still allowed today
  engine::ui::Widget* videoButton = nullptr;      // "Button_free"
  engine::ui::Widget* closeButton = nullptr;      // "Button_x"
  engine::Node* panel = nullptr;                  // "daily_bang"
  engine::Node* messageHolder = nullptr;           // holder of the last "ADs is loading......" notice, or null
  engine::Armature* signInArmature = nullptr;     // "qiandaodonghua" on the collected day's box, or null

  // True from the opening until the waiting claim has run.
  bool claimPending() const { return claimPending_; }

  std::string typeName() const override { return "DailyLayer"; }

 private:
  // ---- the claim and its payout (DailyLayer_Claim.cpp) ----
  // The sign-in animation on day `day`'s box.
  void playSignIn(int day);
  // The payout of day `day` over the dim, 1 s after the claim.
  void payout(int day);
  // Day 1 to 6's one showcase, and day 7's three, the last of which flies its coins.
  void showDay(int day);
  void showLastDay();
  // The end of the payout: the dim goes and the buttons wait no longer.
  void payoutDone();
  // Flies the granted `amount` from the showcase into the map's coin bar; `then` runs on the popup at the end,
  // when it is still there.
  void flyCoins(const dailyparts::Showcase& show, int amount, void (DailyLayer::*then)());

  // ---- the video bonus (DailyLayer_Video.cpp) ----
  void videoTapped();
  void showLoadingNotice();
  // The end of the video bonus: the buttons wait no longer, and the popup closes.
  void videoDone();

  // The popup's buttons wait: a claim or a display runs, or the popup closes.
  bool busy() const;

  int dueDay_ = 0;  // the day the claim collects, 1..7, or 0 when today's was collected at opening
  bool claimPending_ = false;
  bool closing_ = false;
  engine::ui::Panel* payoutDim_ = nullptr;  // the payout's dim while shown (a child of the popup), or null
  CoinBarLift coinBar_;
};
