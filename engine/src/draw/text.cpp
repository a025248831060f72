// Text widgets (TTF and bitmap fonts), measured with the label metric so a layout's text boxes have the same
// sizes as labels of the same text.
#include "engine/dump.h"
#include "engine/widgets.h"
#include "factory.h"

namespace engine {
namespace ui {

// Keeps a text widget's content size in step with its string. Text routes changes of string, font
// size and area through relayout, so the new size holds once the setter returns; an outline leaves
// it alone. TextBMFont measures at one fixed font size, without a width limit.
Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  auto* widget = new Text();
  const bool ok = widget->Widget::init();
  if (ok) {
    widget->setAnchorPoint(Vec2(0.5f, 0.5f));
    widget->text_ = text;
    widget->font_ = font;
    widget->fontSize_ = fontSize > 0 ? fontSize : 20;
    widget->relayout();
  }
  return draw::finish(widget, ok);
}

void Text::relayout() {
  // Each axis is settled separately: an area of 200 by 0 gives a width of 200 and the measured
  // height.
  const Size measured = text_metric::measure(text_, fontSize_, area_.width, 0);
  setContentSize(Size(area_.width > 0 ? area_.width : measured.width,
                      area_.height > 0 ? area_.height : measured.height));
}

void Text::setString(const std::string& text) {
  text_ = text;
  relayout();
}

void Text::setFontSize(float size) {
  // Written as a negation so that NaN is refused along with zero and negatives; the old size
  // stays.
  if (!(size > 0)) return;
  fontSize_ = size;
  relayout();
}

void Text::enableOutline(const Color4B& color, int width) {
  outlineColor_ = color;
  outlineWidth_ = width > 0 ? width : 0;
}

void Text::setTextAreaSize(const Size& size) {
  area_ = size;
  relayout();
}

void Text::describe(DumpLine& line) const {
  Widget::describe(line);
  line.add("text", text_);
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
  auto* widget = new TextBMFont();
  const bool ok = widget->Widget::init();
  if (ok) {
    widget->setAnchorPoint(Vec2(0.5f, 0.5f));
    widget->font_ = fontFile;
    // Goes through the setter so that the content size is measured at creation too.
    widget->setString(text);
  }
  return draw::finish(widget, ok);
}

void TextBMFont::setString(const std::string& text) {
  text_ = text;
  setContentSize(text_metric::measure(text_, Label::kBitmapFontSize, 0, 0));
}

void TextBMFont::describe(DumpLine& line) const {
  Widget::describe(line);
  line.add("text", text_);
}

}  // namespace ui
}  // namespace engine
