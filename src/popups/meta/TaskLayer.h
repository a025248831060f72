// The task popup: the row of the eight collection tasks, the current task's progress with its item, a preview of
// its rewards, a play button that opens the pre-level popup, and the close button. It pays the task chest when
// the current task is complete, runs the final chest once all eight are paid, and on its first opening plays a
// short tutorial. Opened on the map by the task button (z 500, tag 10010). Main thread only.
#pragma once

#include "app/BaseLayer.h"
#include "engine/types.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class SkeletonAnimation;
class Sprite;
namespace ui {
class Button;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

class TaskLayer : public BaseLayer {
 public:
  // A new popup, or null (logged) when it cannot be set up: its layout or the layout's "taskbg" is missing.
  // Autoreleased.
  static TaskLayer* create();
  ~TaskLayer() override;

  // The base's initialiser, the opening sound, the layout and the task's state, and the "VideoCallback" observer;
  // false without the layout or its "taskbg".
  bool init();
  // The layout, its widgets and handlers, the tutorial or the lit icons, the current task's progress, and the
  // task chest or the final chest when one is due.
  void initUi();
  // Hides the layout (0.1 s) and removes the popup.
  void close();
  // The popup's own touch listener: a touch takes the reward bubble away (declined while the card screen is up).
  void addTouchListen2();
  // The first-opening tutorial, in its three steps.
  void task_tips1();
  void task_tips2();
  void task_tips3();
  // The task chest of a complete task, and its payment.
  void showxiangzi();
  void getReward_s();
  // The "VideoCallback" observer: the video deal of the final chest for an answer to its own request.
  void getReward(engine::Ref* sender);

  // ---- the final chest (TaskLayer_Final.cpp) ----
  // The big chest, the comets of the eight tasks, then the card screen.
  void initdabaoxiang();
  // The card screen: the chest skeleton, the free deal and the three buttons.
  void initclaimui();
  // Stores the index 10 and deals cards first .. first + 2 (granted together, in one store write).
  void flykapai(int first);
  // The video deal: cards 3 to 5.
  void getReward();
  // Ends the final chest: closes the popup and takes the task button off the map.
  void close2();

  engine::Size winSize;
  engine::Node* taskPanel = nullptr;         // "taskbg"
  engine::SkeletonAnimation* chestSkeleton = nullptr;  // the final chest's skeleton, or null
  engine::Sprite* rewardBubble = nullptr;    // the reward preview on show, or null
  engine::Sprite* cards[3] = {nullptr, nullptr, nullptr};  // the final chest's cards
  engine::Node* iconRow = nullptr;           // "lianzi": the icons of tasks 1..8, "Sprite_31".."Sprite_38"
  engine::Sprite* tipBubble = nullptr;       // "grade_bg", the tutorial's bubble
  engine::Node* progressPanel = nullptr;     // "jingdutia"
  engine::Sprite* taskIcon = nullptr;        // "mubiao"
  engine::ui::Button* playButton = nullptr;     // "Button_ok"
  engine::ui::Button* previewButton = nullptr;  // "Button_get"
  engine::ui::Button* closeButton = nullptr;    // "Button_x"
  engine::ui::Button* claimButton = nullptr;    // the final chest's claim button, "claimButton"
  engine::ui::Button* videoButton = nullptr;    // the final chest's video button, "videoButton"
  engine::ui::Button* cardCloseButton = nullptr;  // the final chest's close button, "cardCloseButton"
  engine::ui::Button* chestClaimButton = nullptr; // the task chest's claim button, "chestClaimButton"
  engine::ui::LoadingBar* progressBar = nullptr;  // "LoadingBar"
  engine::ui::Text* progressText = nullptr;       // "Text_6"
  int cardScreenUp = 0;  // 1 while the final chest's card screen is shown
  int taskIndex = 1;     // "task_target_index" as read on opening
  int progress = 0;      // progress shown
  int goal = 999;        // goal shown
  int videoDeals = 0;    // video deals of the final chest taken (0 or 1)

  std::string typeName() const override { return "TaskLayer"; }

 private:
  // ---- the popup, its tutorial and the task chest (TaskLayer.cpp, TaskLayer_Tutorial.cpp, TaskLayer_Chest.cpp) --
  // The chest the opening found due: none, the current task's chest, or the final chest.
  enum class DueChest { None, Task, Final };

  // The icon of task `task` (1..8) in the icon row, or null.
  engine::Sprite* taskIconSprite(int task) const;
  // Gives the icon of `task` its frame "task/yuansu<task><suffix>.png" ("" lit, "_3" unlit).
  void setIconFrame(int task, const char* suffix);
  // The armature "dorsk5mubiao" playing its first movement on the icon row at the icon of `task` moved by `offset`,
  // at `scale`, removed after `stay` s; nothing when the armature or the icon is missing.
  void flashIcon(int task, const engine::Vec2& offset, float scale, float stay);
  // Where `node`'s position lies in the popup's space (the popup covers the window from its origin).
  engine::Vec2 inPopup(const engine::Node* node) const;
  // Reads the goal and the stored progress of `task` and shows them on the progress panel; true when the goal
  // was read from the table and the progress has reached it exactly (the task's chest is due).
  bool showProgress(int task);
  // The reward preview of the current task above "Button_get" (the previous one taken away).
  void showRewardBubble();
  // Starts the chest found due at opening.
  void startDueChest();
  // The tutorial's end: its nodes go, then task_tips3.
  void endTutorial();
  // The claim button's tap: the chest opens and pays 0.5 s later.
  void claimChest();
  // One reward icon of the chest: `key` paying `amount`; `closes` runs the closing step at its end.
  void showRewardIcon(int key, int amount, bool closes);
  // The chest's closing step: the chest goes, and the popup and the map's task button show the next task (or the
  // final chest starts). It only reads the index, which the grant raised.
  void closeChest();
  // The map's task button ("task_btn" of the live map, each child looked up by name) shows `task` in progress.
  void refreshMapButton(int task);
  // Hides the layout and removes the popup; `then` runs just before the removal.
  void leave(std::function<void()> then);

  DueChest due_ = DueChest::None;
  bool tutorialRuns_ = false;
  bool leaving_ = false;

  // ---- the final chest (TaskLayer_Final.cpp) --------------------------------------------------------------------
  // The comet of task `task` (1..8) into `chest`, timed on the popup (which holds the chest for it); the eighth
  // opens the chest.
  void shootComet(int task, engine::Node* chest);
  // The big chest grows and jumps down, then the card screen replaces it.
  void openBigChest(engine::Node* chest);
  // The card screen (the child of tag 800), or null.
  engine::Node* cardScreen() const;
  // Where the chest skeleton stands, or would stand without its data, in the card screen.
  engine::Vec2 chestSpot() const;
  // One of the card screen's buttons: hidden, named, at z 10 of `screen`, its feedback and act given.
  engine::ui::Button* cardButton(engine::Node* screen, const char* picture, const char* name, const engine::Vec2& at,
                                 std::function<void()> act);
  // The deal itself, 0.6 s after flykapai: cards first .. first + 2 fly out of the chest and turn.
  void dealCards(int first);
  // Card `k` of the deal (0..2), showing card index `card` once turned.
  void dealCard(int k, int card);
  // The four sparkles behind a turned card.
  static void sparkle(engine::Node* card);
  // The third card has turned: the claim button (free deal) or the video button (after the video deal) fades in.
  void offerNext();
  // The claim button: the free cards leave, the video offer and the close button come.
  void claimCards();
  // The video button: asks for the video deal, or, once it is taken, ends the chest.
  void videoCards();
};
