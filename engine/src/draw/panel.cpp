// Panels: containers with an optional solid background. A touch-enabled panel claims what begins inside its
// bounds (the widget base's hit test), which is how popups keep touches from the screen below.
#include "engine/dump.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "factory.h"

namespace engine {
namespace ui {

Panel* Panel::create() {
  auto* panel = new Panel();
  return draw::finish(panel, panel->Widget::init());
}

void Panel::setBackGroundImage(const std::string& picture) {
  if (!picture.empty() && !picture::resolve(picture).found()) {
    log("Panel \"%s\": background picture \"%s\" not found", getName().c_str(), picture.c_str());
    backgroundImage_.clear();
    return;
  }
  backgroundImage_ = picture;
}

void Panel::describe(DumpLine& line) const {
  Widget::describe(line);
  if (backgroundType_ == BackgroundType::Solid) {
    line.addRaw("background", "(" + std::to_string(backgroundColor_.r) + "," + std::to_string(backgroundColor_.g) +
                                  "," + std::to_string(backgroundColor_.b) + "," +
                                  std::to_string(backgroundOpacity_) + ")");
  }
  if (!backgroundImage_.empty()) line.add("picture", backgroundImage_);
}

}  // namespace ui
}  // namespace engine
