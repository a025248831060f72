// The win-streak popup; see LianShengLyaer.h.
#include "popups/meta/LianShengLyaer.h"

LianShengLyaer* LianShengLyaer::create() {
  auto* popup = new LianShengLyaer();
  if (popup->init()) {
    popup->autorelease();
    return popup;
  }
  delete popup;
  return nullptr;
}

bool LianShengLyaer::init() {
  if (!BaseLayer::init()) return false;
  initUi();
  return true;
}

void LianShengLyaer::initUi() {}
void LianShengLyaer::showone() {}
void LianShengLyaer::updata(float) {}
void LianShengLyaer::close() {}
