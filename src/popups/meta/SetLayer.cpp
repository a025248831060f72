// The settings popup; see SetLayer.h. The quit panel of a normal level is in SetLayer_Quit.cpp.
#include "popups/meta/SetLayer.h"

SetLayer* SetLayer::create() {
  auto* popup = new SetLayer();
  if (popup->init()) {
    popup->autorelease();
    return popup;
  }
  delete popup;
  return nullptr;
}

bool SetLayer::init() {
  if (!BaseLayer::init()) return false;
  initUi();
  return true;
}

void SetLayer::initUi() {}
void SetLayer::close() {}
