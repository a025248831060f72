// Buttons: three looks (normal, pressed, disabled) by picture name and an optional title. The look shown follows
// the press, enabled and bright state; a look without its own picture shows the normal one.
#include "engine/dump.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "factory.h"

namespace engine {
namespace ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  auto* button = new Button();
  return draw::finish(button, button->initWithPictures(normal, pressed, disabled));
}

bool Button::initWithPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  loadTextures(normal, pressed, disabled);
  setTouchEnabled(true);
  return true;
}

std::string Button::checkedPicture(const std::string& name) const {
  if (name.empty() || picture::resolve(name).found()) return name;
  log("Button \"%s\": picture \"%s\" not found", getName().c_str(), name.c_str());
  return "";
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
  normal_ = checkedPicture(name);
  if (!normal_.empty()) setContentSize(picture::resolve(normal_).size);
}

void Button::loadTexturePressed(const std::string& name) { pressed_ = checkedPicture(name); }

void Button::loadTextureDisabled(const std::string& name) { disabled_ = checkedPicture(name); }

const std::string& Button::currentPicture() const {
  // Not bright is the greyed look of a button that still takes touches: the same picture as disabled.
  if ((!isEnabled() || !isBright()) && !disabled_.empty()) return disabled_;
  if (isHighlighted() && !pressed_.empty()) return pressed_;
  return normal_;
}

void Button::setTitleText(const std::string& text) { title_ = text; }

void Button::describe(DumpLine& line) const {
  Widget::describe(line);
  line.add("picture", currentPicture());
  if (!title_.empty()) line.add("text", title_);
}

}  // namespace ui
}  // namespace engine
