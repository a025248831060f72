// The loss popup of a normal level: a life taken, the streak reset and the failure counted once per lost play of
// the level; then a retry through the pre-level popup (or the lives pack), a replay with free boosters for a
// video, or the map. The task and coin bars are the win popup's (resultbar::build), without the complete-task mark
// and without counting up.
#pragma once

#include "app/BaseLayer.h"
#include "popups/level/LoseRules.h"
#include "popups/level/ResultTopBar.h"

#include <functional>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

class LoseLayer : public BaseLayer {
 public:

  // A new loss popup (autoreleased); null when it cannot be made (the popup base or its layout). The opener adds
  // it at z 100 (over the level controller's dim, or on the level scene).
  static LoseLayer* create();

  // Loads the layout, records the loss (once for the level scene that lost it, in one store write), then builds
  // the popup. False, with nothing recorded, when the base or the layout fails.
  bool init();

  // On the loaded layout: its opening range, the mourning mascot, the three buttons, the video offer, the interstitial.
  void initUi();
  // The task bar and the coin bar.
  void initTop();
  // 1: offers the replay for a video on "Button_3" beside "Button_1"; anything else hides "Button_3".
  void hasVideo(int show);
  // The "VideoCallback" observer: the replay when the post answers this popup's replay video.
  void videoResult(engine::Ref* posted);
  // The replay (the video was watched): curtain, a new level scene for the same level with free boosters.
  void videoResult();

  // The step the retry hands to the pre-level popup over this one: it shows this popup again, usable, when that
  // popup closes without starting the level. It holds a link, not the popup: once this popup has gone it does
  // nothing.
  std::function<void()> backHere() const;

  // True while the popup is faded away under a pre-level popup it opened.
  bool isAway() const { return away_; }

 private:
  void retry();
  void toMap();
  void watchVideo();
  // Fades the popup away under a new pre-level popup, its buttons and its listener off; `choice` (a retry's way to
  // the pre-level popup) says whether the retry is reported.
  void leaveForPreLevel(loserules::Retry choice);
  void openPreLevelOver(loserules::Retry choice);
  // Shows the popup again after the pre-level popup over it closed.
  void comeBack();
  void addMascot();
  void runShowcase(engine::ui::Button* video);

  resultbar::Bars bars_;
  engine::ui::Button* retryButton_ = nullptr;  // "Button_1" (owned by the layout)
  engine::ui::Button* mapButton_ = nullptr;    // "Button_2"
  engine::ui::Button* videoButton_ = nullptr;  // "Button_3"
  engine::SkeletonAnimation* mascot_ = nullptr;  // null when the "girl" skeleton is not loaded
  bool away_ = false;
  unsigned droppedRequest_ = 0;  // the bridge's request that was latest at the retry (0: none); its answer is void
  std::vector<engine::ui::Widget*> switchedOff_;  // the buttons the retry switched off, to switch on again
};
