// The level map scene: the scrolling road of levels under the top bar with the lives and the coins, and at most one
// popup that it opens by itself when it is shown. Screens pass nothing to each other as arguments: what the next
// screen must know travels through the statics below, which live for the whole process and are touched on the
// main thread only.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class Panel;
}  // namespace ui
}  // namespace engine

class LevelScroll;

class LevelScene : public engine::Layer {
 public:
  static int curLevel;           // the level to play (or being played); above 1750 the rank-mode slot
  static bool g_bringBoots[3];   // the pre-level boosters chosen for the coming level, by slot
  static int freeBoots;          // 1: the coming level starts with the free boosters of a rewarded video
  static bool playNext;          // the map is shown after a win and leads on to the next level
  static bool unlockNew;         // a win has just unlocked a new level; the map plays the unlocking once
  static bool gameLose;          // the loss popup was closed towards the map
  static bool g_gameRate;        // the rating prompt was offered since the app started
  static bool rewarding;         // a reward or transition animation runs; input that tests it is ignored
  static bool propshow;          // a popup is open on the map, or was opened during this map visit
  static int managelayer;        // map visits since the loading scene (plus coin shops closed by the back key)
  static int cur_task_num;       // task units gained in the level last played, not yet shown on the map
  static LevelScene* myLevelScene;  // the live map scene layer, or null; not owned
  static constexpr int kCoinShopLevel = 9;  // from this "maxlevel" on the coin bar takes taps

  // A new engine scene holding one new map layer (none when the layer cannot be set up). Autoreleased.
  static engine::Scene* createScene();

  // The set-up, in its order: the globals' resets, the rank-mode correction, the shield, the top bar, the buttons,
  // the map, the first-show choice, the narrow-screen step, the timers, the curtain and the back key.
  bool init();
  // Shown: the engine's default, then the curtain's cache release.
  void onEnter() override;
  // The back key (released).
  void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);

  // The set-up's parts.
  void initTop();
  void initJnh();
  void initButtonLeft();
  void initButtonRight();
  void initScroll();
  void initSetting();
  // The four first-show overlays, each called at most once, by the initialiser.
  void updatanewver();
  void bounsupdate();
  void showtask();
  void popJnhLayer();
  // Chooses the first-show popup or overlay of this visit and opens it (the daily reward 1 s later).
  void chooseFirstShow();
  // Builds the video-for-coins button when `show` is 1 (other values build nothing). Returns true.
  bool hasVideo(int show);
  // The timers: the lives display every 1 s, the coin counter and the automatic popups every 0.05 s.
  void updata(float dt);
  void updataCoin(float dt);
  // The prize-wheel clock, every 1 s while no spin is ready (also registered again by the prize wheel).
  void updataSpinTime(float dt);
  // The task button's full look: the chest is ready (also where the task reward animation ends).
  void taskFullLook();
  // The task reward animation: the units gained in the level just won (LevelScene::cur_task_num) counted into the
  // task's panel, which then jumps into the task button.
  void playTaskReward();
  // The touch shield swallows every touch while at least one holder (the unlocking of a new level, the task reward
  // animation) holds it; each holder gives it back once.
  void holdShield(bool on);

  std::string typeName() const override { return "LevelScene"; }

  // Nodes of the map (owned by the node tree; null until built).
  engine::Label* spinTimeLabel = nullptr;
  engine::ui::Button* coinBar = nullptr;
  engine::ui::Button* livesBar = nullptr;
  engine::ui::Panel* touchShield = nullptr;  // full screen, z 2000; swallows every touch while touch-enabled
  engine::Size winSize;
  engine::Label* livesLabel = nullptr;
  engine::Label* coinLabel = nullptr;
  engine::Label* livesTimeLabel = nullptr;
  engine::Label* panelLabel = nullptr;
  engine::Label* taskLabel = nullptr;
  int maxLevel = 1;     // "maxlevel" as read at set-up, after the rank-mode correction
  int shownCoins = 0;   // the coin count coinLabel shows now
  engine::ui::Button* streakButton = nullptr;
  engine::ui::Button* spinButton = nullptr;
  engine::ui::Button* taskButton = nullptr;
  engine::ui::Button* dailyButton = nullptr;
  engine::ui::Button* offerButton = nullptr;
  engine::ui::Panel* vipButton = nullptr;
  engine::Sprite* heartSprite = nullptr;
  engine::Sprite* tipSprite = nullptr;
  int spinPlayTime = 0;
  bool spinReady = false;
  int taskProgress = 0;
  int taskGoal = 999;
  int taskOldProgress = 0;
  int taskIndex = 1;
  // Set while the daily reward chosen at set-up waits for its 1 s. The automatic popups stay away while it is set,
  // as they do while LevelScene::propshow is set (openAutomaticPopup reads both).
  bool firstShowPending = false;
  LevelScroll* levelScroll = nullptr;  // the level map (owned by the tree), or null before initScroll
  engine::EventListenerKeyboard* backKeys = nullptr;  // the back key's listener (owned by the dispatcher), or null

 private:
  int shieldHolders_ = 0;  // see holdShield

  // ---- the buttons (LevelScene_Left.cpp, LevelScene_Right.cpp, LevelScene_Extras.cpp) -------------------------

  // The offer and task buttons' pulse, for ever (autoreleased).
  static engine::Action* pulseForever();
  // The one-time glow on `button` while the bool `key` (default true) is true; writes it false.
  void glowOnce(engine::Node* button, const char* key);
  // The VIP button's no-connection toast, replacing one still shown (tipSprite).
  void showNoConnectionToast();
  // The task button's glow, bar, label and element icon, first at the goal minus the units just gained.
  void buildTaskContents();
  // The task button's label and bar at `value` of taskGoal.
  void showTaskProgress(int value);
  // The prize-wheel button with its badge and clock, shown from `level` 13.
  void initSpinButton(int level);
  // The event icon's tap (touch ended).
  void onEventIcon(engine::ui::Button* icon);

  // ---- the timers, the automatic popups, the back key and the task reward animation (LevelScene_Timers.cpp,
  // LevelScene_Policy.cpp, LevelScene_BackKey.cpp, LevelScene_TaskReward.cpp) ------------------------------------

  // The automatic popup policy, on every tick of the coin counter: opens at most one popup by itself per visit.
  void openAutomaticPopup();
  // The task panel has reached the window's centre: the units of `n` fly into `panel` one after another.
  void countTaskUnits(engine::Sprite* panel, int n, int goal);
  // The unit bringing in index `c` of `n` has landed on `panel`: the counts and bars show it; the last one sends
  // the panel into the task button.
  void landTaskUnit(engine::Sprite* panel, int n, int goal, int c);
  // The panel has landed on the task button: the burst and the button's bump.
  void landTaskPanel(engine::Sprite* panel);
  // The end of the task reward animation: the shield given back and the task button's full look.
  void finishTaskReward();
  // Gives back the task reward animation's hold on the touch shield, once (the finish, or the panel gone first).
  void releaseRewardShield();
  bool rewardHoldsShield_ = false;  // the task reward animation holds the touch shield

  // ---- the top bar, the first-show choice and its overlays -----------------------------------------------------

  // The daily reward's 1 s is up: it opens unless a popup came first (LevelScene::propshow) or the map still leads
  // on to the next level after a win (LevelScene::playNext).
  void openDailyWhenClear();
  // The version bonus's claim: its key and its 100 coins stored together, then the showcase and the flight.
  void claimVersionBonus(engine::ui::Button* claim, engine::Node* layout);
  // The ten coins that fly from `bigCoin` to the coin bar's icon; the last one ends the bonus.
  void flyBonusCoins(engine::Sprite* bigCoin, engine::Label* amount, engine::Node* layout);
  // The version overlays' dim and panel ("version/jiangli<n>.png" with "version/wenzi<n>.png"); the panel.
  engine::Sprite* versionPanel(engine::Node* layout, int n);
};
