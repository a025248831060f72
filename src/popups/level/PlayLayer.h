// The pre-level popup: the level's number and targets, the three pre-level booster slots with their unlocking
// and tutorial, the play and close buttons, the win-streak badge and the free-boosters video. Starting the level
// passes nothing directly: the level controller reads LevelScene::curLevel, LevelScene::g_bringBoots and
// LevelScene::freeBoots when the level scene starts. The popup's parts: PlayLayer.cpp (building, play, close,
// the video), PlayLayer_Boosters.cpp (the slots and their unlock), PlayLayer_Tutorial.cpp (the spotlights).
#pragma once

#include <array>
#include <functional>

#include "app/BaseLayer.h"
#include "popups/level/PreLevelRules.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class PlayLayer : public BaseLayer {
 public:
  // A new pre-level popup of LevelScene::curLevel (autoreleased); null when it cannot be made (also when its
  // layout is missing: a popup without buttons would hold the screen). The opener adds it at z 500 with tag
  // 10000 to the map or the level scene.
  static PlayLayer* create();
  bool init();

  // Builds the popup (by the initialiser, in this order); initUi is false without the layout.
  bool initUi();
  void initTarget();
  // Switches to the video form (ready 1) or hides the video button (any other value).
  void hasVideo(int ready);
  // The one-time tip that points at the video button.
  void gradeVideo();
  // The "VideoCallback" observer: the free-boosters video answered for this popup starts the level.
  void videoResult(engine::Ref* sender);
  void videoResult();
  // Closes the popup: over a level scene back to the loss popup beneath (returnOnClose) or to the map through the
  // curtain; on the map through the closing range.
  void close();
  // Over a level scene, close (and play with no life) runs `back` and only removes the popup.
  void returnOnClose(std::function<void()> back);

  // The booster slots (PlayLayer_Boosters.cpp).
  void initTool();
  void unlockTool(int slot);
  // A purchase for `slot` was paid: the slot shows its new count and is chosen.
  void buyToolCallback(int slot);
  // The unlock tutorial (PlayLayer_Tutorial.cpp): the spotlight on the slot, then on the play button.
  void gradeTip(int slot);
  void gradeTip2();

  engine::Sprite* panel = nullptr;            // "bg_1"; the other widgets are under it (not owned)
  engine::ui::Button* playButton = nullptr;   // "Button_1"
  engine::ui::Button* closeButton = nullptr;  // "Button_2"
  engine::ui::Button* videoButton = nullptr;  // "Button_1_0"
  bool hardLevel = false;                     // the level record's hard flag (levels up to 1750)
  bool unlockingNow = false;                  // a booster unlocks on this opening

  std::array<engine::Sprite*, prelevel::kSlots> slotBack{};        // "diban_1..3"
  std::array<engine::ui::Button*, prelevel::kSlots> toolButton{};  // "Button_tool1..3"
  std::array<engine::Sprite*, prelevel::kSlots> countBadge{};      // "lan_1..3"
  std::array<engine::ui::Text*, prelevel::kSlots> countText{};     // "Text_1", "Text_1_0", "Text_1_1"
  std::array<int, prelevel::kSlots> toolCounts{};                  // owned counts as shown
  std::array<bool, prelevel::kSlots> chosen{};                     // kept equal to LevelScene::g_bringBoots
  bool tipReady = false;                                           // the slot's spotlight has shrunk

 private:
  // The play button's act, the close button's act, and the start of the level through the curtain.
  void onPlay();
  void onClose();
  void startLevel();
  // The win-streak badge on the play button, or on the video button in the video form.
  void addStreakBadge(engine::ui::Button* button, bool videoForm);

  // A tap on slot `slot` (its button, or the panel around it: `onPanel`).
  void slotTapped(int slot, bool onPanel);
  void setChosen(int slot, bool on);
  // Opens the booster purchase popup for `slot`.
  void openPurchase(int slot, bool onPanel);
  void listenOnPanel();
  // The slot whose background or badge holds `world`, from `first` on; -1 for none.
  int slotAt(const engine::Vec2& world, int first) const;
  bool slotUnlocked(int slot) const;
  // The slot's unlock animation is over: it shows its booster and count, and the tutorial begins.
  void slotReady(int slot);
  // The point of `node` (a child of the panel) in the layout root's space.
  engine::Vec2 inRootSpace(const engine::Node& node) const;

  std::function<void()> back_;
};
