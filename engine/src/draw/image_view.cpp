// Image widgets: a picture by name that keeps its own size unless scale-9 lets the layout size it.
#include "engine/dump.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "factory.h"

namespace engine {
namespace ui {

ImageView* ImageView::create(const std::string& picture) {
  auto* image = new ImageView();
  const bool ok = image->Widget::init();
  if (ok) {
    image->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!picture.empty()) image->loadTexture(picture);
  }
  return draw::finish(image, ok);
}

bool ImageView::loadTexture(const std::string& picture) {
  const picture::Resolved resolved = picture::resolve(picture);
  if (!resolved.found()) {
    log("ImageView \"%s\": picture \"%s\" not found", getName().c_str(), picture.c_str());
    return false;
  }
  picture_ = picture;
  if (!scale9_) setContentSize(resolved.size);
  return true;
}

void ImageView::describe(DumpLine& line) const {
  Widget::describe(line);
  line.add("picture", picture_);
}

}  // namespace ui
}  // namespace engine
