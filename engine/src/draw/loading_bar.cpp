// Loading bars: a picture shown up to a percentage, from the left or the right.
#include <cmath>

#include "engine/dump.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "factory.h"

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
  auto* bar = new LoadingBar();
  const bool ok = bar->Widget::init();
  if (ok) {
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!picture.empty()) bar->loadTexture(picture);
    bar->setPercent(percent);
  }
  return draw::finish(bar, ok);
}

bool LoadingBar::loadTexture(const std::string& picture) {
  const picture::Resolved resolved = picture::resolve(picture);
  if (!resolved.found()) {
    log("LoadingBar \"%s\": picture \"%s\" not found", getName().c_str(), picture.c_str());
    return false;
  }
  picture_ = picture;
  setContentSize(resolved.size);
  return true;
}

void LoadingBar::setPercent(float percent) {
  // NaN would stick forever; it reads as empty.
  percent_ = std::isfinite(percent) ? clampf(percent, 0.0f, 100.0f) : 0.0f;
}

void LoadingBar::describe(DumpLine& line) const {
  Widget::describe(line);
  line.add("picture", picture_);
  line.add("percent", static_cast<double>(percent_));
}

}  // namespace ui
}  // namespace engine
