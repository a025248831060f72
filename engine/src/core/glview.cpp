// The view's arithmetic: the design size after the policy and the screen-to-design mapping.
#include "engine/glview.h"

#include "engine/log.h"

namespace engine {
namespace {

// Derives a design size from the frame and maps screen points into it. Both setters store their
// input and end in applyPolicy, which works design_ out afresh from requested_ and frame_, so they
// may be called in either order. The context attributes are shared by the whole process and belong
// to no single view.
GLContextAttrs g_contextAttrs;

}  // namespace

GLView* GLView::create(const std::string& name) { return createWith<GLView>(name); }

bool GLView::init(const std::string& name) {
  name_ = name;
  return true;
}

void GLView::setFrameSize(float width, float height) {
  if (width <= 0 || height <= 0) {
    log("GLView \"%s\": frame size %gx%g refused", name_.c_str(), double(width), double(height));
    return;
  }
  frame_ = {width, height};
  applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    log("GLView \"%s\": design size %gx%g refused", name_.c_str(), double(width), double(height));
    return;
  }
  requested_ = {width, height};
  policy_ = policy;
  hasDesign_ = true;
  applyPolicy();
}

void GLView::applyPolicy() {
  if (!hasDesign_) {
    design_ = frame_;
    return;
  }
  design_ = requested_;
  if (policy_ == ResolutionPolicy::FixedHeight && frame_.height > 0) {
    // Keeps the requested height and fits the width to the frame's shape: 480x320 requested on an
    // 800x400 frame gives 320 * 800 / 400 = 640 wide.
    design_.width = requested_.height * frame_.width / frame_.height;
  }
}

Vec2 GLView::screenToDesign(const Vec2& screenPoint) const {
  if (frame_.width <= 0 || frame_.height <= 0 || design_.width <= 0 || design_.height <= 0) {
    return {screenPoint.x, frame_.height - screenPoint.y};
  }
  const float scaleX = design_.width / frame_.width;
  const float scaleY = design_.height / frame_.height;
  // The y axis is flipped before scaling. With an 800x400 frame and a 640x320 design, (400,100)
  // becomes (320,240).
  return {screenPoint.x * scaleX, (frame_.height - screenPoint.y) * scaleY};
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

}  // namespace engine
