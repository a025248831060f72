// The popup base; see BaseLayer.h.
#include "app/BaseLayer.h"

#include "app/PressFeedback.h"
#include "engine/director.h"
#include "engine/event.h"

bool BaseLayer::init() {
  if (!Layer::init()) return false;
  dimLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 160});
  addChild(dimLayer, 0);
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->setSwallowTouches(true);
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void BaseLayer::TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
  pressfeedback::pulse(sender, type, pressfeedback::Pulse{1.0f, 0.8f, 0.9f, 0.85f});
}

void BaseLayer::TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type) {
  pressfeedback::hold(sender, type, pressfeedback::Hold{engine::Color3B{250, 250, 255}, 1.08f, -1});
}
