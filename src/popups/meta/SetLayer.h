// The settings popup: the music and sound switches, the close button, and the exit button, whose meaning is the
// scene's: back to the title from the map, out of an event level to the event map, out of a normal level after
// the quit panel (which warns about the win streak), the exit ad on the title. Opened at z 500 with tag 10008 on
// the map, the title and the level controller. Main thread only.
#pragma once

#include "app/BaseLayer.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class SetLayer : public BaseLayer {
 public:
  // A new popup, or null when it cannot be set up. Autoreleased.
  static SetLayer* create();

  // The base's initialiser, the layout with its switches, then the settings banner.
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
};
