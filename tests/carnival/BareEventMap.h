// The reward boxes' test world: the carnival world with a bare event layer (its layout only, none of the
// scene's own set-up) in a new running scene, at a given progress count, with the marker where the event layer
// puts it; the tips and box pictures found in "bg2"; and a listener below the layer that tells whether a touch got
// past it.
#pragma once

#include "CarnivalWorld.h"

#include <string>
#include <vector>

#include "carnival/BoxRules.h"
#include "carnival/MarkerMoves.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace carnivaltest {

class BareEventMap : public CarnivalWorld {
 protected:
  void TearDown() override {
    if (below_ != nullptr) engine::Director::instance().eventDispatcher().removeEventListener(below_);
    below_ = nullptr;
    CarnivalWorld::TearDown();
  }

  // A bare event layer in a new running scene at progress count `count`, its layout loaded; with `withMarker` the
  // marker "level/map_tip.png" in "bg2" at z 100 on top of the level just won (count - 1). Null when the layout
  // cannot be loaded.
  Carnival* bareMap(int count, bool withMarker = true) {
    engine::Scene* scene = showNewScene();
    auto* layer = new Carnival();
    layer->engine::Layer::init();
    layer->autorelease();
    scene->addChild(layer);
    if (!layer->loadLayout()) return nullptr;
    layer->progress.count = count;
    if (withMarker && count >= 2) {
      engine::Sprite* marker = engine::Sprite::create("level/map_tip.png");
      if (marker == nullptr) return nullptr;
      marker->setPosition(markermoves::levelTop(*layer->ui.levels[static_cast<std::size_t>(count - 1)]));
      layer->ui.bg2->addChild(marker, 100);
      layer->marker = marker;
    }
    return layer;
  }

  // The children of `parent` that are sprites of `picture`, in child order.
  static std::vector<engine::Sprite*> spritesOf(const engine::Node* parent, const std::string& picture) {
    std::vector<engine::Sprite*> found;
    if (parent == nullptr) return found;
    for (engine::Node* child : parent->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->pictureName() == picture) found.push_back(sprite);
    }
    return found;
  }
  // The tips of every box in "bg2", in child order.
  static std::vector<engine::Sprite*> tipsIn(const Carnival* layer) {
    std::vector<engine::Sprite*> tips;
    for (const boxrules::Box& box : boxrules::boxes()) {
      for (engine::Sprite* tip : spritesOf(layer->ui.bg2, box.tip)) tips.push_back(tip);
    }
    return tips;
  }
  // Box `number`'s node, and the same as the ImageView it is (null if it is none).
  static engine::Node* boxNode(const Carnival* layer, int number) {
    return layer->ui.boxes[static_cast<std::size_t>(number)];
  }
  static engine::ui::ImageView* boxImage(const Carnival* layer, int number) {
    return dynamic_cast<engine::ui::ImageView*>(boxNode(layer, number));
  }


  // A listener served after the whole scene (fixed priority 1) that counts the touches that reach it.
  void listenBelow() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++touchesBelow;
      return true;
    };
    engine::Director::instance().eventDispatcher().addListenerWithFixedPriority(listener, 1);
    below_ = listener;
  }
  // A finger's tap at the world point of `point` in "bg2"'s space.
  static void tapInMap(const Carnival* layer, const engine::Vec2& point) {
    engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
    const engine::Vec2 at = layer->ui.bg2->convertToWorldSpace(point);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, at);
    play(kFrame);
    events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, at);
    play(kFrame);
  }

  int touchesBelow = 0;

 private:
  engine::EventListener* below_ = nullptr;
};

}  // namespace carnivaltest
