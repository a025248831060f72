// A node that shows its children only where its stencil node is (or, inverted, only where it is not). Headless,
// the stencil, the alpha threshold and the inversion are kept for the dump and for tests.
#pragma once

#include "engine/node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  // A clipping node without a stencil (shows nothing until it has one); autoreleased, never null.
  static ClippingNode* create();
  // A clipping node with a stencil (retained; may be null).
  static ClippingNode* create(Node* stencil);

  // The stencil node (owned by the clipping node, not a child); null for none.
  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  // Pixels of the stencil with alpha above the threshold count (0..1; 1 means the stencil's whole rectangle).
  void setAlphaThreshold(float threshold);
  float getAlphaThreshold() const { return alphaThreshold_; }
  // Inverted: children show outside the stencil.
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  std::string typeName() const override { return "ClippingNode"; }
  void describe(DumpLine& line) const override;

 public:
  ~ClippingNode() override;

 protected:
  ClippingNode() = default;

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace engine
