// The settings popup: the music and sound switches, the close button, and the exit button, whose meaning is the
// scene's: back to the title from the map, out of an event level to the event map, out of a normal level after
// the quit panel (which warns about the win streak), the exit ad on the title. Opened at z 500 with tag 10008 on
// the map, the title and the level controller. Main thread only.
#pragma once

#include "app/BaseLayer.h"

namespace engine {
class Armature;
class Node;
namespace ui {
class Button;
class Widget;
}
}  // namespace engine

class SetLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static SetLayer* create();

  // The base's initialiser, the layout with its switches, then the settings banner; false (logged) without the
  // layout or its panel "shezhijiem_1".
  bool init();
  void initUi();
  // The closing sequence: the banner hidden, the closing range, then the popup removed.
  void close();

  engine::ui::Button* musicButton = nullptr;  // "Button_m"
  engine::ui::Button* soundButton = nullptr;  // "Button_s"
  engine::ui::Button* exitButton = nullptr;   // "Button_x"
  bool musicOn = true;
  bool soundOn = true;

  std::string typeName() const override { return "SetLayer"; }

 private:
  // ---- the popup (SetLayer.cpp) and its quit panel (SetLayer_Quit.cpp) ----
  // The switches: the new state's picture, the switch and the audio flag, the scene's music (music only), the key.
  void flipMusic();
  void flipSound();
  // The exit button, by the scene under the popup: the title from the map, the event map from an event level,
  // the quit panel in a normal level, the exit ad on the title.
  void exit();
  // The quit panel over the hidden settings; its back button, its quit button (first the streak warning when a
  // streak would be lost), and the way out of the level.
  void openQuitPanel();
  void quitPanelBack();
  void quitPressed();
  void showStreakWarning();
  void leaveLevel();

  engine::Node* quitPanel_ = nullptr;          // "fuhuo_layer" while shown (owned by the popup), or null
  engine::Armature* quitHeart_ = nullptr;      // its "ArmatureNode_1", or null
  engine::Node* quitGlow_ = nullptr;           // its "guang", or null
  engine::ui::Button* quitButton_ = nullptr;   // its "Button_2", or null
  engine::ui::Widget* quitBack_ = nullptr;     // its "Button_1", or null
};
