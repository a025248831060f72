// A layer filled with one colour: veils behind popups, touch shields, the dark cover of a tutorial.
#pragma once

#include "engine/scene.h"
#include "engine/types.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // A transparent black layer of the visible size; autoreleased, never null.
  static LayerColor* create();
  // A layer of a colour (alpha becomes the opacity) of the visible size.
  static LayerColor* create(const Color4B& color);
  // A layer of a colour and a size in points.
  static LayerColor* create(const Color4B& color, float width, float height);

  // Resizes one side, points.
  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);
  // The fill colour with the current opacity as alpha.
  Color4B fillColor() const;

  std::string typeName() const override { return "LayerColor"; }
  void describe(DumpLine& line) const override;

 protected:
  LayerColor() = default;
  bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace engine
