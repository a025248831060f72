// UI widgets: nodes that take touches themselves (button, panel) or show a picture or text (image, text, loading
// bar). A widget's touch goes through its own one-by-one listener; containers above it (the scroll view) see it
// too, so that a drag over a button can turn into a scroll and cancel the button.
#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/types.h"

namespace engine {
namespace ui {

// The stages of a touch on a widget. Ended only when released inside the widget; released outside (or taken
// away by a scroll) is Cancelled.
enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
 public:
  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Ref* sender)>;

  // A plain widget (an empty touchable area once given a size); autoreleased.
  static Widget* create();

  // Turns touch handling on or off; off drops a touch in progress without events.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Whether a claimed touch is kept from the nodes below (default true; the scroll view's default is false).
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallow_; }
  // Whether touches are shown to the containers above (default true).
  void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
  bool isPropagateTouchEvents() const { return propagate_; }
  // The touch-event callback (replaces the previous one; empty clears it).
  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  // The click callback: after Ended (released inside).
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

  // A disabled widget ignores touches and shows its disabled look.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Bright is the normal look; not bright is the greyed look (touches still work).
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  // Pressed and still inside.
  bool isHighlighted() const { return highlighted_; }

  // Whether a point in world coordinates lies inside the widget's content rectangle.
  bool hitTest(const Vec2& worldPoint) const;
  // Where the current or last touch began, moved and ended, world coordinates.
  const Vec2& getTouchBeganPosition() const { return touchBegan_; }
  const Vec2& getTouchMovePosition() const { return touchMoved_; }
  const Vec2& getTouchEndPosition() const { return touchEnded_; }

  // Takes the touch in progress away: the widget sends Cancelled and ignores the rest of that touch.
  void cancelTouch();
  // Id of the touch the widget follows now, -1 for none.
  int heldTouchId() const { return touchId_; }
  // A widget inside this one saw a touch stage; containers override (the scroll view turns drags into scrolls).
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

  std::string typeName() const override { return "Widget"; }
  void describe(DumpLine& line) const override;
  void onEnter() override;
  void onExit() override;
  ~Widget() override;

 protected:
  Widget();
  // Whether a touch that begins at this world point is claimed (after enabled/visible checks).
  virtual bool claimsTouchAt(const Vec2& worldPoint) const;
  // The look follows the state: called when pressed, released, enabled or bright change.
  virtual void onLookChanged() {}
  // A stage of a touch this widget claimed, before the callbacks (containers act on their own touches here).
  virtual void ownTouch(TouchEventType, Touch*) {}
  // Sends a touch stage to the callback, the click after Ended, and to the containers above.
  void emit(TouchEventType type, Touch* touch);

 private:
  bool onBegan(Touch* touch);
  void onMoved(Touch* touch);
  void onEnded(Touch* touch);
  void onCancelled(Touch* touch);
  void propagate(TouchEventType type, Touch* touch);
  void updateListener();
  // Forgets the touch in progress without sending anything.
  void dropTouch();
  // For a touch taken over: shows its last stage to the containers; false when the touch is another one.
  bool forwardTaken(TouchEventType type, Touch* touch);

  EventListenerTouchOneByOne* listener_ = nullptr;  // retained while registered
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  Vec2 touchBegan_, touchMoved_, touchEnded_;
  int touchId_ = -1;    // the touch being followed, -1 when none
  int forwardId_ = -1;  // a touch taken over by a container: still shown to the containers, nothing else
  bool touchEnabled_ = false;
  bool swallow_ = true;
  bool propagate_ = true;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
};

// A button with normal, pressed and disabled pictures and an optional title.
class Button : public Widget {
 public:
  // A touch-enabled button; a missing picture logs and leaves that look empty. Autoreleased, never null.
  static Button* create(const std::string& normal = "", const std::string& pressed = "",
                        const std::string& disabled = "");

  // Sets the three pictures ("" keeps none for that look); the content size follows the normal picture.
  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
  void loadTextureNormal(const std::string& name);
  void loadTexturePressed(const std::string& name);
  void loadTextureDisabled(const std::string& name);
  const std::string& normalPicture() const { return normal_; }
  const std::string& pressedPicture() const { return pressed_; }
  const std::string& disabledPicture() const { return disabled_; }
  // The picture the button shows now (pressed, disabled or normal; falls back to normal when a look has none).
  const std::string& currentPicture() const;

  // Title text and style.
  void setTitleText(const std::string& text);
  const std::string& getTitleText() const { return title_; }
  void setTitleFontName(const std::string& font) { titleFont_ = font; }
  const std::string& getTitleFontName() const { return titleFont_; }
  void setTitleFontSize(float size) { titleSize_ = size; }
  float getTitleFontSize() const { return titleSize_; }
  void setTitleColor(const Color3B& color) { titleColor_ = color; }
  const Color3B& getTitleColor() const { return titleColor_; }

  std::string typeName() const override { return "Button"; }
  void describe(DumpLine& line) const override;

 protected:
  Button() = default;
  bool initWithPictures(const std::string& normal, const std::string& pressed, const std::string& disabled);

 private:
  std::string checkedPicture(const std::string& name) const;
  std::string normal_, pressed_, disabled_;
  std::string title_, titleFont_;
  float titleSize_ = 14;
  Color3B titleColor_{255, 255, 255};
};

// A picture as a widget (not touch-enabled by default).
class ImageView : public Widget {
 public:
  // An image of a picture ("" for none); a missing picture logs and leaves it empty. Never null.
  static ImageView* create(const std::string& picture = "");

  // Switches the picture; false + log (picture kept) when missing. The content size follows unless scale-9.
  bool loadTexture(const std::string& picture);
  const std::string& pictureName() const { return picture_; }
  // With scale-9 the content size is free (set it) and the picture stretches.
  void setScale9Enabled(bool enabled) { scale9_ = enabled; }
  bool isScale9Enabled() const { return scale9_; }

  std::string typeName() const override { return "ImageView"; }
  void describe(DumpLine& line) const override;

 protected:
  ImageView() = default;

 private:
  std::string picture_;
  bool scale9_ = false;
};

// A text widget (TTF or system font; bitmap fonts via TextBMFont). Measured with the label metric.
class Text : public Widget {
 public:
  // A text widget; never null (any font name is accepted: a widget has no failure path).
  static Text* create(const std::string& text = "", const std::string& font = "", float fontSize = 20);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& font) { font_ = font; }
  const std::string& getFontName() const { return font_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void enableOutline(const Color4B& color, int width);
  int getOutlineWidth() const { return outlineWidth_; }
  void setTextHorizontalAlignment(TextHAlignment align) { hAlign_ = align; }
  TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
  // Fixed area (0 in an axis: follows the text); width > 0 wraps.
  void setTextAreaSize(const Size& size);

  std::string typeName() const override { return "Text"; }
  void describe(DumpLine& line) const override;

 protected:
  Text() = default;

 private:
  void relayout();
  std::string text_, font_;
  float fontSize_ = 20;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_{0, 0, 0, 255};
  int outlineWidth_ = 0;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  Size area_;
};

// A text in a bitmap font as a widget.
class TextBMFont : public Widget {
 public:
  // Never null; the font file is recorded, not checked.
  static TextBMFont* create(const std::string& text = "", const std::string& fontFile = "");

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFntFile(const std::string& fontFile) { font_ = fontFile; }
  const std::string& getFntFile() const { return font_; }

  std::string typeName() const override { return "TextBMFont"; }
  void describe(DumpLine& line) const override;

 protected:
  TextBMFont() = default;

 private:
  std::string text_, font_;
};

// A rectangular container with an optional solid background. When touch-enabled it claims (and by default
// swallows) the touches that begin inside its bounds and lets the others through.
class Panel : public Widget {
 public:
  enum class BackgroundType { None, Solid };

  // An empty panel of size zero; autoreleased, never null.
  static Panel* create();

  void setBackGroundColorType(BackgroundType type) { backgroundType_ = type; }
  BackgroundType getBackGroundColorType() const { return backgroundType_; }
  void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  // Opacity of the background colour only (0 to 255).
  void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
  uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
  // A background picture ("" for none); a missing one logs and is dropped.
  void setBackGroundImage(const std::string& picture);
  const std::string& getBackGroundImage() const { return backgroundImage_; }
  // Clipping of the children to the bounds: widgets inside take touches only where the panel shows them.
  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }

  std::string typeName() const override { return "Panel"; }
  void describe(DumpLine& line) const override;

 protected:
  Panel() = default;

 private:
  BackgroundType backgroundType_ = BackgroundType::None;
  Color3B backgroundColor_{255, 255, 255};
  uint8_t backgroundOpacity_ = 255;
  std::string backgroundImage_;
  bool clipping_ = false;
};

// A bar that shows a percentage of its picture, filling from the left or the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { Left, Right };

  // A bar of a picture ("" for none; a missing one logs) at a percentage (clamped to 0..100). Never null.
  static LoadingBar* create(const std::string& picture = "", float percent = 0);

  bool loadTexture(const std::string& picture);
  const std::string& pictureName() const { return picture_; }
  // Filled part, percent, clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  // The side the bar fills from.
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  std::string typeName() const override { return "LoadingBar"; }
  void describe(DumpLine& line) const override;

 protected:
  LoadingBar() = default;

 private:
  std::string picture_;
  float percent_ = 0;
  Direction direction_ = Direction::Left;
};

}  // namespace ui
}  // namespace engine
