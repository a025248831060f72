// Clipping nodes. The stencil is not a child (it is never drawn) but it lives with the clipping node: it enters
// and leaves the scene with it, so actions on the stencil (a shrinking spotlight) run.
#include "engine/clipping.h"

#include <cmath>

#include "engine/dump.h"
#include "engine/log.h"
#include "factory.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  const bool ok = node->init();
  if (ok) node->setStencil(stencil);
  return draw::finish(node, ok);
}

ClippingNode::~ClippingNode() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  if (stencil_) stencil_->cleanup();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_.get()) return;
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
  if (!std::isfinite(threshold)) {
    log("ClippingNode: alpha threshold %g refused", static_cast<double>(threshold));
    return;
  }
  alphaThreshold_ = clampf(threshold, 0.0f, 1.0f);
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  Node::cleanup();
  if (stencil_) stencil_->cleanup();
}

void ClippingNode::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("stencil", stencil_ ? stencil_->typeName() : std::string("none"));
  line.add("alphaThreshold", static_cast<double>(alphaThreshold_));
  if (inverted_) line.add("inverted", true);
}

}  // namespace engine
