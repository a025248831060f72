// The view: the phone's frame in screen pixels and the design resolution the game lays itself out in.
//
// Fixed-height policy: the design height is kept (1280 for this game) and the design width follows the screen's
// aspect, width = height * frameWidth / frameHeight (720x1280 -> 720, 1080x2400 -> 576). The whole design area is
// visible, origin (0,0). Screen points have their origin top-left, design points bottom-left.
#pragma once

#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

enum class ResolutionPolicy { FixedHeight, ExactFit };

// The drawing surface the application asks for.
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

class GLView : public Ref {
 public:
  // A view with that name (autoreleased); the frame size starts at 0 x 0 until setFrameSize.
  static GLView* create(const std::string& name);
  bool init(const std::string& name);

  // The name the view was created with.
  const std::string& getViewName() const { return name_; }
  // The screen size in pixels.
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frame_; }
  // Sets the design size and policy; with FixedHeight the width is derived from the frame's aspect.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size after the policy.
  Size getDesignResolutionSize() const { return design_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const { return design_; }
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
  // Screen pixel (origin top-left) -> design point (origin bottom-left).
  Vec2 screenToDesign(const Vec2& screenPoint) const;

  // The surface attributes for views created from now on.
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

 private:
  void applyPolicy();

  std::string name_;
  Size frame_;
  Size requested_;
  Size design_;
  ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
  bool hasDesign_ = false;
};

}  // namespace engine
