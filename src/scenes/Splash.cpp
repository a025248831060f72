// The home picture; see Splash.h.
#include "scenes/Splash.h"

#include "app/DesignSize.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace splash {

// Centres the home picture in the window and enlarges it on windows wider than the design: 1080
// points give 1080 / 720 = 1.5, while 720 or fewer keep the picture at scale 1.
float homeScale(float width) { return width > design::kWidth ? width / design::kWidth : 1.0f; }

engine::Sprite* addHome(engine::Node* layer) {
  if (layer == nullptr) return nullptr;
  const engine::Size window = engine::Director::instance().getWinSize();
  engine::Sprite* home = engine::Sprite::create("home.png");
  if (home == nullptr) return nullptr;
  home->setPosition(window.width / 2, window.height / 2);
  if (window.width > design::kWidth) home->setScale(homeScale(window.width));
  layer->addChild(home, 0);
  return home;
}

}  // namespace splash
