// Labels and their size metric. Real glyph metrics depend on font files the stand-in does not have, so every
// label measures with one fixed rule: tests and layouts that read a label's size get the same answer anywhere.
#include "engine/label.h"

#include <algorithm>
#include <vector>

#include "engine/dump.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "factory.h"

namespace engine {

namespace text_metric {

namespace {

// Decodes one UTF-8 sequence at `at`; a malformed byte counts as one character of its own value.
unsigned decode(const std::string& text, size_t& at) {
  const unsigned lead = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many continuation bytes follow. Stray continuation bytes (0x80..0xBF)
  // and leads from 0xF8 up get 0 and are returned as they are.
  const size_t extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : 0;
  unsigned cp = extra == 3 ? (lead & 0x07u) : extra == 2 ? (lead & 0x0Fu) : extra == 1 ? (lead & 0x1Fu) : lead;
  // A sequence cut off by the end of the text counts as malformed; this test also keeps the loop
  // below from reading past the string.
  bool valid = at + extra < text.size();
  for (size_t i = 1; valid && i <= extra; ++i) {
    const unsigned next = static_cast<unsigned char>(text[at + i]);
    valid = (next & 0xC0u) == 0x80u;
    // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
    // 0x4E2D.
    cp = (cp << 6) | (next & 0x3Fu);
  }
  if (!valid) {
    // Only the lead byte is skipped, so the bytes after it are decoded afresh and a valid
    // character among them is not lost.
    at += 1;
    return lead;
  }
  at += 1 + extra;
  return cp;
}

// One width per line, without the spaces at either end; layOut() leaves at least one entry.
struct Layout {
  std::vector<float> lineWidths;
};

// Wraps greedily, word by word; a maxWidth of 0 or less means no wrapping. At font size 20 each
// Latin letter or space is 10 wide, so "ab cd" needs 50: it stays on one line at maxWidth 50 and
// becomes two lines of 20 at 45.
Layout layOut(const std::string& text, float fontSize, float maxWidth) {
  Layout layout;
  float line = 0;        // width of the current line up to its last word
  float pendingGap = 0;  // spaces after the last word, counted only if another word follows on the line
  float word = 0;        // width of the word being read
  bool lineHasWord = false;
  const auto placeWord = [&]() {
    // Runs of spaces and blank lines get here with no word read; without this return they would
    // mark the line as having one.
    if (word == 0) return;
    // The lineHasWord test stops an empty line from being pushed ahead of a word that is first on
    // its line.
    if (maxWidth > 0 && lineHasWord && line + pendingGap + word > maxWidth) {
      layout.lineWidths.push_back(line);
      line = 0;
      pendingGap = 0;
      lineHasWord = false;
    }
    // The gap counts only between two words, so leading spaces add no width.
    line += (lineHasWord ? pendingGap : 0) + word;
    pendingGap = 0;
    word = 0;
    lineHasWord = true;
  };
  size_t at = 0;
  while (at < text.size()) {
    const unsigned cp = decode(text, at);
    if (cp == '\n') {
      placeWord();
      layout.lineWidths.push_back(line);
      line = pendingGap = 0;
      lineHasWord = false;
      continue;
    }
    const float width = advance(cp, fontSize);
    if (cp == ' ') {
      placeWord();
      pendingGap += width;
      continue;
    }
    // A word wider than the whole line is broken between characters.
    if (maxWidth > 0 && word > 0 && word + width > maxWidth) {
      // When the line already holds an earlier word, placeWord() may first move this piece to a
      // new line. With a limit of 50 and letters 10 wide, a single word of seven letters gives
      // lines of 50 and 20.
      placeWord();
      layout.lineWidths.push_back(line);
      line = pendingGap = 0;
      lineHasWord = false;
    }
    word += width;
  }
  placeWord();
  // The last line is pushed even when it is empty: empty text measures as one line of width 0, and
  // a trailing newline adds a line.
  layout.lineWidths.push_back(line);
  return layout;
}

}  // namespace

float advance(unsigned codePoint, float fontSize) {
  // Code points from 0x1100 up take the full font size and the rest half of it. A malformed byte
  // is at most 0xFF, so it is half wide.
  return codePoint >= 0x1100 ? fontSize : fontSize * 0.5f;
}

Size measure(const std::string& utf8, float fontSize, float maxWidth, float lineHeight) {
  const Layout layout = layOut(utf8, fontSize, maxWidth);
  const float height = lineHeight > 0 ? lineHeight : fontSize * 1.2f;
  float width = 0;
  for (float w : layout.lineWidths) width = std::max(width, w);
  return Size(width, height * static_cast<float>(layout.lineWidths.size()));
}

int lineCount(const std::string& utf8, float fontSize, float maxWidth) {
  return static_cast<int>(layOut(utf8, fontSize, maxWidth).lineWidths.size());
}

}  // namespace text_metric

namespace {

bool fontExists(const std::string& font) {
  return AssetManifest::instance().hasFont(font) || FileUtils::instance().exists(font);
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createBoxed(text, fontFile, fontSize, dimensions, hAlign, vAlign, true);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  // A system font is a name, not a file: nothing to look for.
  return createBoxed(text, fontName, fontSize, dimensions, hAlign, vAlign, false);
}

Label* Label::createBoxed(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                          TextHAlignment hAlign, TextVAlignment vAlign, bool checkFont) {
  auto* label = new Label();
  // The box and the wrap width have to be set before initWithFont(), whose relayout() reads them.
  label->dimensions_ = dimensions;
  label->width_ = dimensions.width;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  return draw::finish(label, label->initWithFont(text, font, fontSize, false, checkFont));
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment hAlign,
                               float maxLineWidth) {
  auto* label = new Label();
  label->hAlign_ = hAlign;
  // This limit only wraps the text; dimensions_ is left at its default, unlike in createBoxed()
  // and setWidth().
  label->width_ = maxLineWidth;
  return draw::finish(label, label->initWithFont(text, fontFile, kBitmapFontSize, true, true));
}

bool Label::initWithFont(const std::string& text, const std::string& font, float fontSize, bool bitmap,
                         bool checkFont) {
  if (!Node::init()) return false;
  // A missing font is only logged, and the label is still made, since the metric does not read the
  // font.
  if (checkFont && !fontExists(font)) log("Label: font \"%s\" not found; measured with the fixed metric", font.c_str());
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(fontSize > 0)) {
    log("Label: font size %g of \"%s\" is not positive", static_cast<double>(fontSize), font.c_str());
    return false;
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  font_ = font;
  fontSize_ = fontSize;
  bitmap_ = bitmap;
  text_ = text;
  relayout();
  return true;
}

// Has to run after each change to the text, font size, wrap width, box or line height, or the
// content size goes stale. A positive box side wins over the measured one: a 200 by 0 box at font
// size 20 whose text wraps to three lines becomes 200 by 72, given no set line height.
void Label::relayout() {
  const Size measured = text_metric::measure(text_, fontSize_, width_, lineHeight_);
  setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : measured.width,
                      dimensions_.height > 0 ? dimensions_.height : measured.height));
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

int Label::getStringLength() const {
  int count = 0;
  for (char c : text_) {
    // Counts the bytes that are not UTF-8 continuation bytes, which for well-formed text is the
    // number of code points, spaces and newlines included.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

void Label::setFontSize(float size) {
  if (!(size > 0)) {
    log("Label: font size %g refused", static_cast<double>(size));
    return;
  }
  fontSize_ = size;
  relayout();
}

void Label::enableOutline(const Color4B& color, int width) {
  outlineColor_ = color;
  // Zero stands for no outline, and describe() then leaves the member out.
  outlineWidth_ = width > 0 ? width : 0;
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  hAlign_ = hAlign;
  vAlign_ = vAlign;
}

void Label::setWidth(float width) {
  width_ = width > 0 ? width : 0;
  // The wrap width and the box width change together; 0 turns wrapping off and lets the text set
  // the width again, while the box height stays as it was.
  dimensions_.width = width_;
  relayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width > 0 ? width : 0, height > 0 ? height : 0);
  width_ = dimensions_.width;
  relayout();
}

void Label::setLineHeight(float height) {
  lineHeight_ = height > 0 ? height : 0;
  relayout();
}

// The fallback has to match the one in text_metric::measure(), or the reported line height would
// differ from the one used for the content size.
float Label::getLineHeight() const { return lineHeight_ > 0 ? lineHeight_ : fontSize_ * 1.2f; }

int Label::getLineCount() const { return text_metric::lineCount(text_, fontSize_, width_); }

void Label::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("text", text_);
  line.add("font", font_);
  line.add("fontSize", static_cast<double>(fontSize_));
  if (outlineWidth_ > 0) line.add("outline", outlineWidth_);
}

}  // namespace engine
