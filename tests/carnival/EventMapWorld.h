// The event map tests' world: the carnival world with the level sheet loaded (the celebration's ring), the run's
// states set up as the game leaves them (a new visit, a run after a loss, a run right after a win), and what the
// tests read off the screen: the layout's pictures, the running scene's layer, the curtains over it.
#pragma once

#include <string>

#include "CarnivalWorld.h"
#include "app/TimeRecorder.h"
#include "carnival/CarnivalRules.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"

namespace carnivaltest {

class EventMapWorld : public CarnivalWorld {
 protected:
  void SetUp() override {
    CarnivalWorld::SetUp();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/game.plist");
    // Today's tickets were given already unless a test says otherwise.
    TimeRecorder::recordCurrentDate(carnivalrules::kDateKey);
  }

  // A run in progress at progress `count`, back on the event map after a loss or from the settings popup.
  static void inRun(int count) {
    store().setInt(carnivalrules::kLevelKey, count);
    Carnival::m_isPlay = true;
    Carnival::m_playNext = false;
    Carnival::g_curLevel = count;
  }
  // A run right after event level `level` was won, as the event win popup leaves it.
  static void justWon(int level) {
    inRun(level + 1);
    Carnival::m_playNext = true;
    Carnival::g_curLevel = level;
  }

  // The picture a layout node shows now: an image's picture, a button's normal picture, a sprite's picture.
  static std::string picture(const engine::Node* node) {
    if (auto* image = dynamic_cast<const engine::ui::ImageView*>(node)) return image->pictureName();
    if (auto* button = dynamic_cast<const engine::ui::Button*>(node)) return button->normalPicture();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->pictureName();
    return "";
  }

  // The type of the running scene's first layer ("Carnival", "GameScene", "LevelScene"), or "".
  static std::string runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return "";
    return scene->getChildren().front()->typeName();
  }

  // The curtains ("jump_scene") standing on the running scene and on its first layer.
  static int curtains() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) return 0;
    int count = 0;
    auto countOn = [&count](const engine::Node* node) {
      for (const engine::Node* child : node->getChildren()) {
        if (child->getName() == "jump_scene") ++count;
      }
    };
    countOn(scene);
    if (!scene->getChildren().empty()) countOn(scene->getChildren().front());
    return count;
  }

  // A new event map, shown, after its curtain has opened (1 s) so that taps reach its buttons.
  static Carnival* shownEventMap() {
    Carnival* map = showEventMap();
    if (map != nullptr) play(1.0);
    return map;
  }
};

}  // namespace carnivaltest
