// The popup of a won event level: the stars reached, 20 coins that a video doubles, a top bar of lives and coins,
// and the collect button that flies the coins into the wallet and returns to the event map. It records the run's
// progress when its data is set ("carnival-level" = the won level + 1, Carnival::m_playNext), so that the event map
// after it always shows the next level. Main thread only.
//
// The reward is credited and saved in one store write when collecting starts, and the cloud copy follows it; the
// flying coins only count the top bar's coin label up. A doubling pays once, and only while the popup waits for the
// collect. No fireworks: the event's win shows none.
//
// Spread over files by concern: CarnivalWinLayer.cpp (building, the data, the offers button, the closing),
// CarnivalWinLayer_Top.cpp (the top bar of lives and coins), CarnivalWinLayer_Coins.cpp (the double video and the
// collect). The rules are plain functions in CarnivalWinRules.h.
#pragma once

#include "app/BaseLayer.h"
#include "popups/level/WinCoins.h"

#include <string>

namespace engine {
class Armature;
class Label;
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class CarnivalWinLayer : public BaseLayer {
 public:
  // A set-up popup (autoreleased), or null. The opener adds it and calls setData.
  static CarnivalWinLayer* create();

  // The base with its dim at opacity 100, the free retry made available again (Carnival::m_isfree cleared), the
  // layout, the top bar and the observer of the double video. False only when the base fails.
  bool init();
  // The stars reached (0 to 3) and the score (unused): the star armature and its sound, the reward "x20", the coin
  // roll, the run's progress with its user event, and the double button when a video is ready.
  void setData(int stars, int score);

  // ---- Building (CarnivalWinLayer.cpp) -----------------------------------------------------------------------
  // The layout "csb/win_layer.csb" with its opening frames 0 to 75 and its buttons' handlers; false without the
  // layout or its "Button_next".
  bool initUi();
  // The closing star animation of the stars, then gotoNext (at once for no stars).
  void close();
  // The closing frames 95 to 125, then the curtain and a new event map.
  void gotoNext();

  // ---- The top bar (CarnivalWinLayer_Top.cpp) ------------------------------------------------------------------
  // The lives button and the coin bar (which opens the coin shop over the popup), fitted to the window; the lives
  // shown at once and every 1 s.
  void initTop();
  // The lives display (every 1 s; `dt` unused).
  void updata(float dt);
  // The coin label's roll towards the coins that have landed (every 1/60 s, at most once a frame; `dt` unused).
  void updataani(float dt);

  // ---- The coins (CarnivalWinLayer_Coins.cpp) -----------------------------------------------------------------
  // Gives the double button its handler when `ready` (a video is ready), else hides it.
  void hasVideo(bool ready);
  // The double video was watched: the reward doubled and its flight into the reward text (once, before the collect).
  void videoResult();
  // The collect: the reward credited and saved, the cloud copy, then the flight into the coin bar and close.
  void collect();

  std::string typeName() const override { return "CarnivalWinLayer"; }

  // What the tests read: the layout's widgets (owned by the layout; null when it lacks them), the top bar's (owned
  // by the popup), the reward, the shown coins and the stars.
  engine::ui::Button* nextButton() const { return nextButton_; }
  engine::ui::Button* offersButton() const { return offersButton_; }
  engine::ui::Button* doubleButton() const { return doubleButton_; }
  engine::ui::Button* livesButton() const { return livesButton_; }
  engine::ui::Button* coinBar() const { return coinBar_; }
  engine::Label* coinLabel() const { return coinLabel_; }
  engine::Label* livesCount() const { return livesCount_; }
  engine::Label* livesTime() const { return livesTime_; }
  engine::Sprite* heart() const { return heart_; }
  engine::Armature* starArmature() const { return starArmature_; }
  engine::Node* rewardPanelNode() const { return panel_.node; }
  engine::ui::Text* rewardText() const { return panel_.text; }
  int reward() const { return reward_; }
  int shownCoins() const { return shownCoins_; }
  int stars() const { return stars_; }

 private:
  engine::ui::Button* nextButton_ = nullptr;     // "Button_next": collect
  engine::ui::Button* offersButton_ = nullptr;   // "Button_1": the offers
  engine::ui::Button* doubleButton_ = nullptr;   // "Button_5": double by video
  wincoins::Panel panel_;                        // "zuanbg_17" with its "Text_1_0"
  engine::Armature* starArmature_ = nullptr;     // "winstar" (null before setData or without the export)
  engine::ui::Button* livesButton_ = nullptr;
  engine::Sprite* heart_ = nullptr;              // on the lives button; null when its picture is missing
  engine::Label* livesCount_ = nullptr;          // on the heart
  engine::Label* livesTime_ = nullptr;           // the time to the next life, or "Full"
  engine::ui::Button* coinBar_ = nullptr;
  engine::Label* coinLabel_ = nullptr;
  int stars_ = 0;          // stars of this win, 0..3
  int reward_ = 0;         // coins paid on collecting: 20, 40 once doubled
  int shownCoins_ = 0;     // the coin label's count
  int pendingCoins_ = 0;   // credited coins still in flight: the label stays this far below the wallet
  bool doubled_ = false;   // the doubling was granted (once)
  bool doubling_ = false;  // its flight runs: the collect waits for it
};
