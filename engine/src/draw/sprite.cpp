// Sprites and picture resolution by name. The frame registry is asked before the files, so a sheet frame wins
// over a loose picture of the same name, as the game's sheets are meant to replace loose files.
#include "engine/sprite.h"

#include "engine/dump.h"
#include "engine/log.h"
#include "factory.h"

namespace engine {

namespace picture {

Resolved resolve(const std::string& name) {
  Resolved resolved;
  // An empty name yields an empty result at once, without asking the caches.
  if (name.empty()) return resolved;
  if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name)) {
    resolved.frame = frame;
    resolved.texture = frame->getTexture();
    resolved.size = frame->getOriginalSize();
    return resolved;
  }
  // Missing files are reported by the caller, which knows what wanted the picture.
  if (picture::findFile(name).exists) {
    // The image can still fail to load although the file exists; the result then stays empty, just
    // as for a missing file.
    if (Texture2D* texture = TextureCache::instance().addImage(name)) {
      resolved.texture = texture;
      resolved.size = texture->getContentSize();
    }
  }
  return resolved;
}

}  // namespace picture

Sprite* Sprite::create() {
  auto* sprite = new Sprite();
  return draw::finish(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& name) {
  auto* sprite = new Sprite();
  return draw::finish(sprite, sprite->initWithPicture(name));
}

// Asks only the loaded sheets. Unlike create(name), it does not fall back to a loose picture file,
// so the sheet must be loaded first.
Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    log("Sprite: no loaded sheet has the frame \"%s\"", frameName.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite();
  return draw::finish(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* sprite = new Sprite();
  return draw::finish(sprite, sprite->initWithTexture(texture));
}

// The other init methods all pass through here, so every sprite is anchored at its centre before
// it gets a picture.
bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithPicture(const std::string& name) {
  if (!init()) return false;
  const picture::Resolved resolved = picture::resolve(name);
  if (!resolved.found()) {
    log("Sprite: picture \"%s\" not found", name.c_str());
    return false;
  }
  show(resolved, name);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  // Null is refused here because setSpriteFrame() merely logs it and returns, which would let
  // creation succeed with a sprite that shows nothing.
  if (frame == nullptr) {
    log("Sprite: created with a null frame");
    return false;
  }
  if (!init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (texture == nullptr) {
    log("Sprite: created with a null texture");
    return false;
  }
  if (!init()) return false;
  setTexture(texture);
  return true;
}

// Frame, texture, name and size change together so that they always describe the same picture. For
// a loose picture the resolved frame is null, which drops the frame shown before.
void Sprite::show(const picture::Resolved& resolved, const std::string& name) {
  frame_ = resolved.frame;
  texture_ = resolved.texture;
  picture_ = name;
  setContentSize(resolved.size);
}

bool Sprite::setTexture(const std::string& name) {
  // The name is resolved before anything is touched, so a failed lookup leaves the sprite as it
  // was.
  const picture::Resolved resolved = picture::resolve(name);
  if (!resolved.found()) {
    log("Sprite: picture \"%s\" not found (keeps \"%s\")", name.c_str(), picture_.c_str());
    return false;
  }
  show(resolved, name);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  // A texture set directly is shown whole, so a frame left from an earlier picture must go.
  frame_ = nullptr;
  texture_ = texture;
  // Null takes the picture away but leaves the content size as it was, so the node keeps its
  // extent.
  if (texture == nullptr) {
    picture_.clear();
    return;
  }
  // The name becomes the texture's path, which is what describe() prints and later failure
  // messages quote.
  picture_ = texture->path();
  setContentSize(texture->getContentSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    log("Sprite: no loaded sheet has the frame \"%s\" (keeps \"%s\")", frameName.c_str(), picture_.c_str());
    return false;
  }
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Null leaves the present picture in place here, whereas setTexture() with a null texture clears
  // it.
  if (frame == nullptr) {
    log("Sprite: null frame refused (keeps \"%s\")", picture_.c_str());
    return;
  }
  picture::Resolved resolved;
  resolved.frame = frame;
  resolved.texture = frame->getTexture();
  // The size is the frame's original size, as in picture::resolve(), so a sprite measures the same
  // whether its frame was given by name or by pointer.
  resolved.size = frame->getOriginalSize();
  show(resolved, frame->name());
}

void Sprite::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("picture", picture_);
  // Blend and flips are written only when they differ from the defaults, which keeps the line of
  // an ordinary sprite short.
  if (blend_ != BlendFunc::alphaPremultiplied()) line.addRaw("blend", std::to_string(blend_.src) + "," +
                                                                       std::to_string(blend_.dst));
  if (flippedX_) line.add("flipX", true);
  if (flippedY_) line.add("flipY", true);
}

}  // namespace engine
