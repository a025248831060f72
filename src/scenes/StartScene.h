// The title scene between the loading scene and the map: the home picture, the logo and the mascot, the play
// button (to the map, behind the curtain), the Facebook button and the settings button. It hears the social
// manager's login changes. Its static names the live title scene, on which popups are opened; main thread only.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/scene.h"
#include "social/Observer.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class StartScene : public engine::Layer, private Observer {
 public:
  static StartScene* mystartScene;  // the live title scene layer, or null; not owned

  // A new engine scene holding one new title layer (none when the layer cannot be set up). Autoreleased.
  static engine::Scene* createScene();
  // The user id of a login answer: true with the text after "success" in *id when `text` begins with "success";
  // false (id untouched) for a null text or any other.
  static bool loginUserId(const char* text, std::string* id);

  ~StartScene() override;
  // Names the title live, starts the home music, joins the social manager's observers, builds the screen and
  // listens for the back key.
  bool init();
  // The home picture, the logo, the mascot, the play and Facebook buttons and their pulse and wobble.
  void initUi();
  // The settings button (z-order 99 at (80, 75)), which opens the settings popup.
  void initSetting();
  // The social manager's notification: 2 logged out; 0 with a text beginning "success" logged in.
  void OnNotify(int nEvent, const char* nParam) override;
  // Opens the account link dialog 0.5 s later.
  void showSuccessLayer();
  // The back key.
  void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);

  std::string typeName() const override { return "StartScene"; }

  engine::ui::Button* playButton = nullptr;      // named "playButton"; owned by the node tree
  engine::ui::Button* facebookButton = nullptr;  // named "facebookButton"; owned by the node tree
  bool exitAdShown = false;                      // the exit native ad is shown now

 private:
  // The logged-in look of facebookButton: no glow or badge, no wobble, "facebook/logout.png".
  void showLogoutLook();
};
