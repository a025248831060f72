// Frames of sprite sheets: named rectangles of a sheet's texture. The registry is searched before the asset files
// whenever a picture is resolved by name, so a frame wins over a file of the same name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/texture_cache.h"
#include "engine/types.h"

namespace engine {

class Value;

// One frame of a sheet: its name, the texture it lives on and its size in points (the untrimmed size).
class SpriteFrame : public Ref {
 public:
  // New autoreleased frame; texture may be null (a sheet whose picture is not loaded); never returns null.
  static SpriteFrame* create(const std::string& name, Texture2D* texture, const Rect& rect, const Size& originalSize);

  // The frame's name ("level/jinbi.png").
  const std::string& name() const { return name_; }
  // The texture it belongs to (not owned by the caller); may be null.
  Texture2D* getTexture() const { return texture_.get(); }
  // Rectangle on the texture, points.
  const Rect& getRect() const { return rect_; }
  // Untrimmed size, points: the content size a sprite of this frame takes.
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  std::string name_;
  RefPtr<Texture2D> texture_;
  Rect rect_;
  Size originalSize_;
};

namespace sheet {

// One frame read from a sheet description.
struct FrameEntry {
  std::string name;
  Rect rect;
  Size originalSize;
};

// A sheet description: its frames (in key order) and the picture it names ("" when absent).
struct Description {
  std::vector<FrameEntry> frames;
  std::string textureFile;
};

// Parses "{12,34}" into a size; false for anything else.
bool parseSize(const std::string& text, Size& out);
// Parses "{{1,2},{3,4}}" into a rectangle; false for anything else.
bool parseRect(const std::string& text, Rect& out);
// Reads a sheet property list (keys "frames" and "metadata"); false (with a log line naming the file) when it
// is no sheet. Frames with unreadable geometry are skipped with a log line.
bool parseDescription(const Value& plist, const std::string& fileName, Description& out);

}  // namespace sheet

// The registry of sheet frames loaded so far.
class SpriteFrameCache {
 public:
  // The process-wide registry.
  static SpriteFrameCache& instance();

  // Loads the frames of a sheet ("game/game.plist"): the real property-list file, else the manifest's sheet
  // entry. The texture is the sheet's own picture (loaded synchronously) unless given. False + log when missing.
  bool addSpriteFramesWithFile(const std::string& plistPath, Texture2D* texture = nullptr);
  // Registers one frame under its name (replacing a frame of that name).
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frame of a name (owned by the registry) or null.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // Whether a sheet file was loaded already.
  bool isSheetLoaded(const std::string& plistPath) const;
  // Drops the frames of one sheet.
  void removeSpriteFramesFromFile(const std::string& plistPath);
  // Drops every frame (tests, shutdown).
  void removeAll();

 private:
  SpriteFrameCache() = default;
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
