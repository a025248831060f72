// The win popup of a normal level: the stars, 10 coins a new star (doubled for a video), the better stars saved,
// the next level unlocked and the rank-mode counters kept; collecting flies the coins into the coin bar, then
// gotoNext decides where the player goes.
//
// The reward is credited and saved in one store write when collecting starts; the flying coins only count the coin
// label up. A doubling is taken only before collecting; while its flight runs, taps do not collect (the next tap
// after it does). Spread over files by concern: WinLayer.cpp (building, recording, the celebration, the offers
// button, the closing stars), WinLayer_Collect.cpp (collecting and the doubling video), WinLayer_Next.cpp (gotoNext
// and the decision).
#pragma once

#include "app/BaseLayer.h"
#include "popups/level/ResultTopBar.h"
#include "popups/level/WinCoins.h"

namespace engine {
class Armature;
class Label;
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class WinLayer : public BaseLayer {
 public:
  // A new win popup (autoreleased); null when it cannot be made. The opener adds it, then calls setData.
  static WinLayer* create();

  // The popup's initialiser: the base, the win music, the layout and the top bar, the level's analytics, the
  // collecting listener, the 2 s lock and the video observer. False only when the base fails.
  bool init();

  // Shows and records the win of LevelScene::curLevel with `stars` (0..3) and `score` (not used): the better
  // stars, "maxlevel", the win streak, the rank-mode counters and the failure count in one store write; then the
  // star animation, the reward text, the double offer and the celebration.
  void setData(int stars, int score);

  // Built by initUi: the layout's widgets (owned by the layout; null when the layout lacks them).
  void initUi();
  // Built by initTop: the task bar and the coin bar (owned by the popup).
  void initTop();
  // The collecting listener on the layout: the end of any touch on the popup collects.
  void addTouchListen();
  // One tick of the celebration and the coin label (every 1/60 s, at most once a frame).
  void updataani(float dt);
  // Arms the double button (1: shown, with its handler) or hides it (any other value).
  void hasVideo(int show);
  // The "VideoCallback" handler: the doubling, when the answer is this popup's double video.
  void videoResult(engine::Ref* sender);
  // The doubling: the reward doubled and its flight into the coin text.
  void videoResult();
  // Collecting: the reward credited, then its flight into the coin bar, then close (at once without a reward).
  void collect();
  // The closing star animation, then gotoNext (0.6 s for one star, 1 s for more, at once for none).
  void close();
  // The closing frames, then the decision of where the player goes.
  void gotoNext();

  // What the tests read: the layout's widgets (owned by the layout; null when the layout lacks them), the bars'
  // (owned by the popup), the reward, the shown coins, the stars and the task goal.
  engine::ui::Button* offersButton() const { return offersButton_; }
  engine::ui::Button* doubleButton() const { return doubleButton_; }
  engine::ui::Button* nextButton() const { return nextButton_; }
  engine::ui::Button* coinBar() const { return coinBar_; }
  engine::Label* coinLabel() const { return coinLabel_; }
  engine::Armature* starArmature() const { return starArmature_; }
  engine::Node* coinPanel() const { return coinPanel_; }
  engine::ui::Text* coinText() const { return coinText_; }
  int coinReward() const { return coinReward_; }
  int shownCoins() const { return shownCoins_; }
  int stars() const { return stars_; }
  int taskGoal() const { return taskGoal_; }

 private:
  // The decision at the end of the closing frames.
  void decideNext();
  // The reward panel the coin flights start from or end in.
  wincoins::Panel rewardPanel() const { return wincoins::Panel{rootNode, coinPanel_, coinText_}; }

  engine::ui::Button* offersButton_ = nullptr;  // "Button_1"
  engine::ui::Button* doubleButton_ = nullptr;  // "Button_5"
  engine::ui::Button* nextButton_ = nullptr;    // "Button_next"
  engine::ui::Button* taskBar_ = nullptr;       // null when not shown
  engine::ui::Button* coinBar_ = nullptr;
  engine::Label* coinLabel_ = nullptr;          // the coin bar's count
  engine::Label* taskLabel_ = nullptr;          // "progress/goal"
  engine::Sprite* taskIcon_ = nullptr;
  engine::Armature* starArmature_ = nullptr;    // "winstar" (null before setData or without the export)
  engine::Node* coinPanel_ = nullptr;           // "zuanbg_17"
  engine::ui::Text* coinText_ = nullptr;        // its "Text_1_0": the reward as "x%d"
  int coinReward_ = 0;       // coins paid on collecting: 10 a new star, doubled by the video
  int shownCoins_ = 0;       // the count the coin label shows; counts up to the coins already landed
  int stars_ = 0;            // stars of this win, 0..3
  int frameCounter_ = -1;    // the celebration's tick; -1 until setData starts it
  int taskProgress_ = 0;     // the current task's stored progress
  int taskGoal_ = resultbar::kNoTaskGoal;  // its goal
  bool collectLock_ = true;  // no collecting: the first 2 s, and once collecting has begun
  int pendingCoins_ = 0;     // credited coins still in flight: the label stays this far below the wallet
  bool doubled_ = false;     // the doubling was granted (once)
  bool doubling_ = false;    // its flight runs: taps do not collect
};
