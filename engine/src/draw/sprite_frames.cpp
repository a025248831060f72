// Sheet frames and their registry. A sheet is a real property-list file when one exists, else the manifest's
// entry of that name (frames with sizes, on the sheet's picture); both land as named frames in one registry.
#include "engine/sprite_frames.h"

#include <cstdlib>

#include "engine/assert.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/plist.h"
#include "engine/value.h"
#include "factory.h"

namespace engine {

// Turns a sheet path into named frames and serves them by name. addSpriteFramesWithFile fills a
// sheet::Description from a parsed property list or from manifest sizes, settles on a texture,
// then stores one SpriteFrame per entry in frames_ and records its name under the path in sheets_.
// Removal by file walks that record, so the two maps have to change together; a frame added
// through addSpriteFrame enters frames_ alone. One unreadable frame is dropped without failing its
// sheet.
SpriteFrame* SpriteFrame::create(const std::string& name, Texture2D* texture, const Rect& rect,
                                 const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->name_ = name;
  frame->texture_ = texture;
  frame->rect_ = rect;
  frame->originalSize_ = originalSize;
  return draw::finish(frame, true);
}

namespace sheet {

namespace {

// Reads the numbers of a "{a,b}" or "{{a,b},{c,d}}" text in order; false on any other character.
bool readNumbers(const std::string& text, float* out, int wanted) {
  // Braces, commas and blanks are skipped, not matched, so "{{1,2},{3,4}}" and "1 2 3 4" read
  // alike.
  int found = 0;
  const char* p = text.c_str();
  while (*p != '\0') {
    const char c = *p;
    if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
      ++p;
      continue;
    }
    char* end = nullptr;
    const double value = std::strtod(p, &end);
    // When end equals p, strtod consumed nothing and the loop could not advance. Testing found
    // before the write keeps a surplus number from running past the end of out.
    if (end == p || found == wanted) return false;
    out[found++] = static_cast<float>(value);
    p = end;
  }
  return found == wanted;
}

// Takes the rectangle either as one text or as separate x, y, width and height numbers. On false,
// out may be half filled, so the caller discards the entry.
bool readGeometry(const Value& entry, FrameEntry& out) {
  const Value& rectText = entry.has("frame") ? entry["frame"] : entry["textureRect"];
  if (rectText.isString()) {
    if (!parseRect(rectText.asString(), out.rect)) return false;
  } else if (entry.has("width") && entry.has("height")) {
    out.rect = Rect(entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat());
  } else {
    return false;
  }
  // Set before the source size is looked up, so an entry without one keeps its rectangle's size:
  // "{{2,2},{30,40}}" alone gives 30 by 40.
  out.originalSize = out.rect.size;
  const Value& sourceText = entry.has("sourceSize") ? entry["sourceSize"] : entry["spriteSourceSize"];
  if (sourceText.isString()) {
    if (!parseSize(sourceText.asString(), out.originalSize)) return false;
  } else if (entry.has("originalWidth")) {
    out.originalSize = Size(entry["originalWidth"].asFloat(), entry["originalHeight"].asFloat());
  }
  // Zero sizes pass; negative ones fail, and so does NaN, because its comparisons are false.
  return out.originalSize.width >= 0 && out.originalSize.height >= 0 && out.rect.size.width >= 0 &&
         out.rect.size.height >= 0;
}

}  // namespace

// Writes out only after exactly two numbers were read, so a failure leaves the caller's value
// alone.
bool parseSize(const std::string& text, Size& out) {
  float numbers[2];
  if (!readNumbers(text, numbers, 2)) return false;
  out = Size(numbers[0], numbers[1]);
  return true;
}

bool parseRect(const std::string& text, Rect& out) {
  float numbers[4];
  if (!readNumbers(text, numbers, 4)) return false;
  out = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
  return true;
}

// Fails only when there is no "frames" dictionary; an empty one succeeds with no frames.
bool parseDescription(const Value& plist, const std::string& fileName, Description& out) {
  out = Description();
  const Value& frames = plist["frames"];
  if (!plist.isDictionary() || !frames.isDictionary()) {
    log("SpriteFrameCache: \"%s\" is no sprite sheet (no \"frames\" dictionary)", fileName.c_str());
    return false;
  }
  for (const auto& item : frames.asDictionary()) {
    FrameEntry entry;
    entry.name = item.first;
    if (!item.second.isDictionary() || !readGeometry(item.second, entry)) {
      log("SpriteFrameCache: \"%s\": frame \"%s\" has no readable geometry, skipped", fileName.c_str(),
          item.first.c_str());
      continue;
    }
    out.frames.push_back(entry);
  }
  const Value& metadata = plist["metadata"];
  out.textureFile = metadata["textureFileName"].asString();
  // If this is empty too, sheetPicture derives the picture from the sheet's own path.
  if (out.textureFile.empty()) out.textureFile = metadata["realTextureFileName"].asString();
  return true;
}

}  // namespace sheet

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

namespace {

// "game/game.plist" + "game.png" -> "game/game.png"; a sheet without a picture name uses its own stem.
std::string sheetPicture(const std::string& plistPath, const std::string& named) {
  const size_t slash = plistPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : plistPath.substr(0, slash + 1);
  if (!named.empty()) return named.find('/') == std::string::npos ? folder + named : named;
  const size_t dot = plistPath.rfind('.');
  // A dot before the last slash belongs to a folder: in "v1.2/game" the dot is at 2 and the slash
  // at 4, so the result is "v1.2/game.png".
  return (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? plistPath
                                                                                  : plistPath.substr(0, dot)) +
         ".png";
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, Texture2D* texture) {
  sheet::Description description;
  if (FileUtils::instance().exists(plistPath)) {
    Value plist;
    // A sheet file that exists but cannot be read ends the load here; the manifest is not tried
    // instead.
    if (!readPlist(plistPath, plist) || !sheet::parseDescription(plist, plistPath, description)) return false;
  } else {
    std::map<std::string, AssetSize> frames;
    if (!AssetManifest::instance().sheetFrames(plistPath, frames)) {
      log("SpriteFrameCache: sheet \"%s\" not found", plistPath.c_str());
      return false;
    }
    for (const auto& frame : frames) {
      const Size size(frame.second.width, frame.second.height);
      // The manifest supplies sizes only, so each rectangle starts at the origin and doubles as
      // the original size.
      description.frames.push_back(sheet::FrameEntry{frame.first, Rect(Vec2(), size), size});
    }
  }
  // A texture passed in wins and skips the picture lookup.
  RefPtr<Texture2D> sheetTexture(texture);
  if (!sheetTexture) {
    const std::string pictureName = sheetPicture(plistPath, description.textureFile);
    // A sheet whose picture is not listed still gives its frames: sizes are all that headless drawing needs.
    sheetTexture = TextureCache::instance().getTextureForKey(pictureName);
    if (!sheetTexture) {
      // Asking findFile first avoids addImage's log line for an absent picture; the texture then
      // stays null and the frames are still made.
      const picture::FileInfo info = picture::findFile(pictureName);
      if (info.exists) sheetTexture = TextureCache::instance().addImage(pictureName);
    }
  }
  // Indexing creates the record even for a sheet without frames, so isSheetLoaded reports it as
  // loaded.
  std::vector<std::string>& names = sheets_[plistPath];
  for (const sheet::FrameEntry& entry : description.frames) {
    // A frame already registered under this name is replaced.
    frames_[entry.name] = SpriteFrame::create(entry.name, sheetTexture.get(), entry.rect, entry.originalSize);
    names.push_back(entry.name);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!ENGINE_ASSERT(frame != nullptr)) return;
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  // The registry keeps its own reference; a caller that needs the frame beyond its removal must
  // retain it.
  return found == frames_.end() ? nullptr : found->second.get();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const { return sheets_.count(plistPath) != 0; }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
  auto sheet = sheets_.find(plistPath);
  if (sheet == sheets_.end()) return;
  // The names live in the sheet's record, so the record is erased after this loop.
  for (const std::string& name : sheet->second) frames_.erase(name);
  sheets_.erase(sheet);
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace engine
