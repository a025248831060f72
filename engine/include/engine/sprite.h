// Sprites: nodes that show one picture. A picture is resolved by name, the sheet frames first and then the asset
// files, so creating a sprite of a missing picture gives null. The content size is the picture's size.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite_frames.h"
#include "engine/texture_cache.h"

namespace engine {

// How a picture mixes with what lies below; only recorded headless (the dump shows non-default ones).
struct BlendFunc {
  int src = 1;       // one
  int dst = 0x0303;  // one minus source alpha

  // The default: premultiplied alpha.
  static BlendFunc alphaPremultiplied() { return {1, 0x0303}; }
  // Straight alpha (source alpha, one minus source alpha).
  static BlendFunc alphaNonPremultiplied() { return {0x0302, 0x0303}; }
  // Additive (source alpha, one): glows.
  static BlendFunc additive() { return {0x0302, 1}; }
  // Opaque copy (one, zero).
  static BlendFunc disable() { return {1, 0}; }

  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

namespace picture {

// Where a name resolves: a sheet frame, a file texture, or nothing.
struct Resolved {
  RefPtr<SpriteFrame> frame;
  RefPtr<Texture2D> texture;
  Size size;
  bool found() const { return frame || texture; }
};

// Resolves a picture name: the sheet frames first, then the files (loaded synchronously). Never logs.
Resolved resolve(const std::string& name);

}  // namespace picture

class Sprite : public Node {
 public:
  // An empty sprite (no picture, size zero); autoreleased, never null.
  static Sprite* create();
  // A sprite of a picture by name (frame first, then file); null with a log line when the picture is missing.
  static Sprite* create(const std::string& name);
  // A sprite of a sheet frame; null with a log line when no loaded sheet has it.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  // A sprite of a frame object; null when frame is null.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A sprite of a loaded texture; null when texture is null.
  static Sprite* createWithTexture(Texture2D* texture);

  // Switches to a picture by name (frame first, then file); false + log (picture kept) when missing.
  bool setTexture(const std::string& name);
  // Switches to a texture; null clears the picture (size kept).
  void setTexture(Texture2D* texture);
  // Switches to a sheet frame by name; false + log (picture kept) when no loaded sheet has it.
  bool setSpriteFrame(const std::string& frameName);
  // Switches to a frame object; null is refused with a log line.
  void setSpriteFrame(SpriteFrame* frame);
  // The current frame (owned by the sprite) or null when the picture is a file.
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // The current texture (owned by the sprite) or null.
  Texture2D* getTexture() const { return texture_.get(); }
  // The name of the picture shown ("" for none): the frame name or the file name.
  const std::string& pictureName() const { return picture_; }

  // Blend mode; default alphaPremultiplied().
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // Mirroring (kept for the dump; no effect on geometry).
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  std::string typeName() const override { return "Sprite"; }
  void describe(DumpLine& line) const override;

  // Two-phase initialisers; false when the picture cannot be shown.
  bool init();
  bool initWithPicture(const std::string& name);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithTexture(Texture2D* texture);

 protected:
  Sprite() = default;
  // Takes a resolved picture and its size as the content size.
  void show(const picture::Resolved& resolved, const std::string& name);

 private:
  RefPtr<SpriteFrame> frame_;
  RefPtr<Texture2D> texture_;
  std::string picture_;
  BlendFunc blend_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
