// Node geometry: the transform from a node's space to its parent's, built from position, anchor, scale, skew
// and rotation (clockwise degrees), and the conversions between node and world space.
#include <cmath>

#include "engine/node.h"

namespace engine {

void Node::setPosition(const Vec2& position) { position_ = position; }
void Node::setPosition(float x, float y) { position_ = {x, y}; }
void Node::setPositionX(float x) { position_.x = x; }
void Node::setPositionY(float y) { position_.y = y; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }
// When set, the position gives where the unscaled, unrotated node's bottom-left corner goes; the
// anchor still serves as the centre of scaling and rotation.
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

// The anchor is a fraction of the content size; the result is in the node's own space, before
// scale, skew or rotation.
Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
  // Scale, then skew, then rotate about the anchor; then place the anchor at the position.
  const float radians = degreesToRadians(rotation_);
  const float cosR = std::cos(radians);
  const float sinR = std::sin(radians);
  const float tanX = std::tan(degreesToRadians(skewX_));
  const float tanY = std::tan(degreesToRadians(skewY_));

  AffineTransform scaleSkew;
  scaleSkew.a = scaleX_;
  scaleSkew.b = tanY * scaleX_;
  scaleSkew.c = tanX * scaleY_;
  scaleSkew.d = scaleY_;

  AffineTransform rotation;
  // With x' = a*x + c*y and y' = b*x + d*y, 90 degrees sends (1, 0) to (0, -1): clockwise with y
  // up.
  rotation.a = cosR;
  rotation.b = -sinR;
  rotation.c = sinR;
  rotation.d = cosR;

  // concat applies its argument first, so the order here matters: swapped, an uneven scale would
  // act along the parent's axes.
  AffineTransform m = rotation.concat(scaleSkew);
  const Vec2 anchor = getAnchorPointInPoints();
  // Size 100x50, anchor (0.5, 0.5), position (10, 20): ignoring the anchor gives pivot (60, 45)
  // and an unscaled translation of (10, 20); otherwise the pivot is (10, 20) and the translation
  // (-40, -5).
  const Vec2 pivot = ignoreAnchor_ ? position_ + anchor : position_;
  const Vec2 movedAnchor{m.a * anchor.x + m.c * anchor.y, m.b * anchor.x + m.d * anchor.y};
  m.tx = pivot.x - movedAnchor.x;
  m.ty = pivot.y - movedAnchor.y;
  return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform m = getNodeToParentTransform();
  // Each ancestor goes on the outside, so the point passes through the nearest parent first and
  // the root last. Nothing is cached: every call walks the whole chain.
  for (const Node* p = parent_; p != nullptr; p = p->parent_) m = p->getNodeToParentTransform().concat(m);
  return m;
}

// A zero scale on this node or any ancestor leaves no inverse; inverted() then asserts and yields
// the identity.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// Measures from the anchor instead of the bottom-left corner: a world point lying on the anchor
// gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box is in the parent's space and covers this node's content size only, not its children. It
// stays axis-aligned: a 100x50 node turned 90 degrees gives about 50x100.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

}  // namespace engine
