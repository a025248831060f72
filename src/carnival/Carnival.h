// The event map scene: the daily carnival's row of eight event levels with the marker on the level to play next,
// the three reward boxes that open after levels 3, 5 and 8, the day's tickets, the countdown to local midnight, the
// coin counter with the coin shop, and the Play, free-retry and close buttons. Its statics carry the event run
// between the event map, the event level and its popups; main thread only.
//
// One class, several files by concern: Carnival.cpp (the scene, the day rule, the screen, the coin counter and the
// countdown, the way out), Carnival_Buttons.cpp (the top bar, Play and the free retry), Carnival_Marker.cpp (the
// level marks, the marker, the after-win sequence and the celebration), Carnival_Layout.cpp (the layout and its
// named nodes), Carnival_Boxes.cpp (the reward boxes: the opening, the popup and the claim), Carnival_Tips.cpp (the
// boxes' tips). The rules are plain functions in CarnivalRules.h and BoxRules.h; the marker's hop and bob are in
// MarkerMoves.h.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "carnival/BoxRules.h"
#include "carnival/CarnivalRules.h"
#include "engine/scene.h"

namespace engine {
class Armature;
class Node;
class Sprite;
namespace ui {
class Button;
class Panel;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

class Carnival : public engine::Layer {
 public:
  static int g_curLevel;    // the event level being played, or the one just won
  static bool m_isPlay;     // an event run is in progress
  static bool m_playNext;   // an event level was just won; the event map plays the after-win sequence
  static bool m_isfree;     // the free video retry of the current event level was used

  static constexpr int kLevels = carnivalrules::kLevels;  // event levels of a run, 1 to 8
  static constexpr int kBoxes = boxrules::kBoxes;          // reward boxes, 1 to 3

  // A new engine scene holding a new event map layer (a scene without it when the layer cannot be set up).
  // Autoreleased; every caller replaces the running scene with it.
  static engine::Scene* createScene();

  ~Carnival() override;
  // Clears the live-scene pointers, enters the event mode, uncovers the curtain, builds the screen and starts the
  // coin counter and the free retry's video observer.
  bool init();

  // ---- The scene (Carnival.cpp) --------------------------------------------------------------------------------
  // The day rule and the tickets, the progress count and the seconds to midnight.
  void initData();
  // The touch blocker, the layout, the countdown and tickets, the top bar, the buttons, the level marks and the
  // marker (with the after-win sequence).
  void initUi();
  // The coin counter's button "Button_shop", which opens the coin shop.
  void initTop();
  // Play, free retry and close.
  void initBtn();
  // Shows the free-retry button when `ready` (a video is ready) and the free retry is unused, else hides it.
  void hasVideo(int ready);
  // The celebration on the level Carnival::g_curLevel: its mark, then g_curLevel = the progress count.
  void jump();
  // The close button: the exit confirmation during a run, else back to the level map.
  void close();
  // The coin counter's step, every 0.05 s.
  void updataCoin(float dt);
  // The free retry's video was watched: the level starts again for free.
  void videoResult();

  // ---- The layout (Carnival_Layout.cpp) ------------------------------------------------------------------------
  // Loads "jiannianhua/shouye.csb" into the layer, plays its timeline's frames 0 to 125 once, finds its named
  // nodes (into `ui`) and fits it to the screen. False when the layout is missing (logged); nodes the layout lacks
  // stay null.
  bool loadLayout();

  // ---- The boxes' tips (Carnival_Tips.cpp) ---------------------------------------------------------------------
  // The automatic tips, outside a run.
  void initGift();
  // The touch tips.
  void addTouchListen();

  // ---- The reward boxes (Carnival_Boxes.cpp) -------------------------------------------------------------------
  // The box of the progress count opens (its armature plays, the box hides): right after a win at 4, 6 or 9.
  void openGift();
  // The box popup over the event map, whose claim grants the box and moves the marker on.
  void getReward();
  // Fills the box popup's contents node for the progress count.
  void getReward1(engine::Node* contents);
  // The layout node of `box`, or null when the layout lacks it.
  engine::Node* boxNode(const boxrules::Box& box) const { return ui.boxes[static_cast<std::size_t>(box.number)]; }

  // ---- The scene's own steps (Carnival.cpp, Carnival_Buttons.cpp, Carnival_Marker.cpp) -------------------------
  // Play: charges what the set-up decided (a ticket, 200 coins or nothing) and starts the level; a retry with too
  // few coins opens the coin shop instead. A level that cannot be built costs nothing and starts nothing (logged).
  void play();
  // The free retry's button: asks for its rewarded video (VideoType 19) when the level can be built.
  void askFreeRetry();
  // The "VideoCallback" observer: the free retry's answer, taken once and only for the request this map asked.
  void onVideoAnswer();
  // Whether event level progress.count may start now: false (logged) when the map is leaving already or the level
  // cannot be built, so that nothing is charged for it.
  bool canStart() const;
  // The event map is on its way out (to a level or to the level map): no level starts any more, and an answer to
  // the free retry's video still to come does nothing.
  void markLeaving();
  // Starts event level progress.count behind the curtain: the run's statics for it, then a new level scene. The
  // map takes no second start or exit after it.
  void startLevel();
  // The countdown's tick, every 1 s.
  void updateCountdown(float dt);
  // Shows the countdown and the coin and ticket labels.
  void showCounts();
  // The level marks and the marker as the set-up's view decides, with the after-win sequence.
  void initMarks();
  // Level `level`'s node shows its mark (nothing for a level outside 1..8 or without a node).
  void markLevel(int level);
  // The marker on top of level `level`'s node in "bg2" (made at the first call); null without the node or picture.
  engine::Sprite* putMarker(int level);
  // The after-win sequence: the celebration, then the box opening or the marker's jump on.
  void playAfterWin();

  std::string typeName() const override { return "Carnival"; }

  // The layout's nodes, owned by the node tree; null where the layout lacks one.
  struct Ui {
    engine::Node* root = nullptr;          // the layout root
    engine::ui::Widget* bg1 = nullptr;     // "bg1": countdown, background, the buttons
    engine::ui::Widget* bg2 = nullptr;     // "bg2": tickets, boxes, levels, marker
    engine::ui::Text* countdown = nullptr;     // "shijian"'s "Text"
    engine::Node* background = nullptr;        // "beijing1231"
    engine::ui::Button* shop = nullptr;        // "Button_shop"
    engine::ui::Text* coinLabel = nullptr;     // "Button_shop"'s "Text"
    engine::ui::Button* play = nullptr;        // "Button_play"
    engine::ui::Button* free = nullptr;        // "Button_free"
    engine::ui::Button* close = nullptr;       // "Button_x"
    engine::ui::Text* tickets = nullptr;       // "Text_1"
    std::array<engine::Node*, kBoxes + 1> boxes{};   // [1..3]: "lihe1_121", "lihe3_122", "lihe2_123"
    std::array<engine::Node*, kLevels + 1> levels{};  // [1..8]: "guanqia_%d"
  };
  // What the event map counts.
  struct Progress {
    int count = 1;         // the number of the next event level to play, 1 to 9 ("carnival-level")
    int ticketsShown = 0;  // the tickets the label shows
    int secondsLeft = 0;   // seconds to local midnight
    int coinsShown = 0;    // the coin counter
  };
  // The box tips.
  struct Tips {
    bool autoRunning = false;           // the automatic tips are playing; touches show none
    engine::Sprite* touched = nullptr;  // the tip picture last shown by a touch, or null
  };

  Ui ui;
  Progress progress;
  Tips tips;
  engine::ui::Panel* touchBlocker = nullptr;  // the full-screen blocker at z 2000
  engine::Sprite* marker = nullptr;            // "level/map_tip.png" on the level to play, or null
  engine::Armature* boxOpening = nullptr;      // "candyhezidakai" while a box opens, or null

  // The screen as the set-up decided it for the run's state; Play charges by its price.
  carnivalrules::MapView view;
  // The way out of the event map: a level starts (or the map leaves) once.
  struct Leaving {
    bool started = false;       // a level start or the way back to the level map has begun
    bool retryAsked = false;    // the free retry asked for a video and has not taken an answer
    unsigned retryRequest = 0;  // the bridge's number of that request
  };
  Leaving leaving;
  std::time_t midnight = 0;  // the local midnight the countdown runs to (seconds since the epoch)
};
