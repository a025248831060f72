// Colour layers: the colour is the node colour and the alpha its opacity, so fades act on the veil directly.
#include "engine/layer_color.h"

#include "engine/director.h"
#include "engine/dump.h"
#include "factory.h"

namespace engine {

// Keeps a coloured rectangle in the node's own colour, opacity and content size, and fillColor()
// puts the colour together again from there. The create() overloads lead into one another and end
// in initWithColor(): without a colour the layer is transparent black, and without a size it takes
// the director's visible size at that moment, which is not followed afterwards.
LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
  const Size visible = Director::instance().getVisibleSize();
  return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  return draw::finish(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

Color4B LayerColor::fillColor() const { return Color4B(getColor(), getOpacity()); }

void LayerColor::describe(DumpLine& line) const {
  Layer::describe(line);
  const Color3B& c = getColor();
  // Only the three colour channels are written here; the alpha is held as the node's opacity.
  line.addRaw("color", "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")");
}

}  // namespace engine
