// Text labels (TTF fonts and bitmap fonts). Headless, a label keeps its text and style and measures itself with
// a fixed metric, so layouts that depend on a label's size come out the same on every machine.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/types.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

namespace text_metric {

// The fixed metric: every character (UTF-8 code point) is 0.5 x the font size wide, a wide character (code point
// from U+1100 on) the full font size; a line is 1.2 x the font size high unless a line height is set.
// Advance of one code point, points.
float advance(unsigned codePoint, float fontSize);
// Size of a text, points: lines split at '\n' and, when maxWidth > 0, wrapped at spaces (or inside a word that
// alone is too wide) so that no line is wider than maxWidth. lineHeight <= 0 means 1.2 x fontSize.
Size measure(const std::string& utf8, float fontSize, float maxWidth, float lineHeight);
// Number of lines measure() would lay the text out in (an empty text has one).
int lineCount(const std::string& utf8, float fontSize, float maxWidth);

}  // namespace text_metric

class Label : public Node {
 public:
  // Nominal size of a bitmap font, points (its glyphs are drawn at that size unless scaled).
  static constexpr float kBitmapFontSize = 32.0f;

  // A label in a TTF font. The fonts are not shipped with the sample assets, so a missing font file only logs;
  // null only for a size that is not positive. dimensions (points) fixes the box; width > 0 wraps.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                              TextVAlignment vAlign = TextVAlignment::Top);
  // A label in a bitmap font (".fnt"); a missing font file only logs. maxLineWidth > 0 wraps. Never null.
  static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);
  // A label in a system font (any name is accepted).
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                     TextVAlignment vAlign = TextVAlignment::Top);

  // Text shown; the content size follows (unless dimensions fix it).
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Number of characters (code points) of the text.
  int getStringLength() const;
  // Font file or name, and whether it is a bitmap font.
  const std::string& fontName() const { return font_; }
  bool isBitmapFont() const { return bitmap_; }
  // Font size, points (the nominal size for bitmap fonts).
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }

  // Text colour with alpha (independent of the node colour, which tints it).
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  // Outline of a colour and width in points; width <= 0 turns it off.
  void enableOutline(const Color4B& color, int width);
  void disableOutline() { outlineWidth_ = 0; }
  bool hasOutline() const { return outlineWidth_ > 0; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  int getOutlineWidth() const { return outlineWidth_; }

  // Alignment inside the box.
  void setAlignment(TextHAlignment hAlign) { hAlign_ = hAlign; }
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  void setHorizontalAlignment(TextHAlignment hAlign) { hAlign_ = hAlign; }
  void setVerticalAlignment(TextVAlignment vAlign) { vAlign_ = vAlign; }
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  // Wrapping width, points (0: no wrapping); the width of a fixed box.
  void setWidth(float width);
  void setMaxLineWidth(float width) { setWidth(width); }
  float getWidth() const { return width_; }
  // Fixed box (0 in an axis: that axis follows the text).
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  // Distance between baselines, points (<= 0: 1.2 x the font size).
  void setLineHeight(float height);
  float getLineHeight() const;
  // Number of laid-out lines.
  int getLineCount() const;

  std::string typeName() const override { return "Label"; }
  void describe(DumpLine& line) const override;

  // Two-phase initialiser; false when the size is not positive. checkFont logs a missing font file.
  bool initWithFont(const std::string& text, const std::string& font, float fontSize, bool bitmap, bool checkFont);

 protected:
  Label() = default;

 private:
  static Label* createBoxed(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign, bool checkFont);
  void relayout();

  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  bool bitmap_ = false;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_{0, 0, 0, 255};
  int outlineWidth_ = 0;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
  float width_ = 0;
  Size dimensions_;
  float lineHeight_ = 0;
};

}  // namespace engine
