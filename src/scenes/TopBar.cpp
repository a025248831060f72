// The top bars' parts; see TopBar.h.
#include "scenes/TopBar.h"

#include "app/Fonts.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace topbar {

namespace {

// Makes the parts of a top bar and places them by the bar button's own content size, so makeBar()
// has to come first. The add functions then attach the parts as children, stacked by z-order with
// the icon lowest, the sign above it and the count on top. barIcon() leaves the adding to its
// caller.
constexpr const char* kBarPicture = "level/top_tiao.png";
constexpr const char* kAddPicture = "level/add.png";
constexpr float kFontSize = 36;
constexpr int kIconZ = 1;
constexpr int kAddZ = 2;
constexpr int kCountZ = 10;

}  // namespace

engine::ui::Button* makeBar(const char* name) {
  engine::ui::Button* bar = engine::ui::Button::create(kBarPicture, kBarPicture);
  bar->setName(name);
  return bar;
}

engine::Sprite* barIcon(engine::ui::Button* bar, const char* picture) {
  engine::Sprite* icon = engine::Sprite::create(picture);
  if (icon == nullptr) return nullptr;
  const engine::Size size = bar->getContentSize();
  // A bar 60 high and an icon 120 high give 0.5. An icon of zero height keeps its scale, which
  // avoids dividing by zero.
  if (icon->getContentSize().height > 0) icon->setScale(size.height / icon->getContentSize().height);
  icon->setPosition(0, size.height / 2);
  return icon;
}

engine::Sprite* addCoinIcon(engine::ui::Button* bar) {
  engine::Sprite* coin = barIcon(bar, kCoinIcon);
  if (coin != nullptr) bar->addChild(coin, kIconZ, kCoinIconName);
  return coin;
}

engine::Sprite* addSign(engine::ui::Button* bar, float dy, const char* picture) {
  engine::Sprite* sign = engine::Sprite::create(picture != nullptr ? picture : kAddPicture);
  if (sign == nullptr) return nullptr;
  const engine::Size size = bar->getContentSize();
  // Half the sign's width is taken off so that its right edge meets the bar's: on a bar 200 wide,
  // a sign 40 wide is centred at 180.
  sign->setPosition(size.width - sign->getContentSize().width / 2, size.height / 2 + dy);
  bar->addChild(sign, kAddZ, "add");
  return sign;
}

engine::Label* label(const std::string& text) { return engine::Label::createWithTTF(text, fonts::kMikado, kFontSize); }

engine::Label* addCount(engine::ui::Button* bar, const std::string& text, const engine::Color4B& colour) {
  engine::Label* count = label(text);
  if (count == nullptr) return nullptr;
  const engine::Size size = bar->getContentSize();
  count->setTextColor(colour);
  count->setPosition(size.width / 2, size.height / 2);
  bar->addChild(count, kCountZ);
  return count;
}

}  // namespace topbar
