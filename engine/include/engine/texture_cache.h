// Pictures as loaded textures, and the cache that loads them. Headless: a texture is a name and a size in points;
// nothing is decoded. A picture file exists when the asset manifest lists it or a real file with a PNG header is
// found through FileUtils; its size comes from the manifest, else from the PNG header.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

// One loaded picture file: the resolved name and its pixel size (1 pixel = 1 point here).
class Texture2D : public Ref {
 public:
  // New autoreleased texture for a picture of the given name and size; never null.
  static Texture2D* create(const std::string& path, const Size& size);

  // The name it was loaded under ("box/box1.png").
  const std::string& path() const { return path_; }
  // Size in points.
  const Size& getContentSize() const { return size_; }

 private:
  std::string path_;
  Size size_;
};

namespace picture {

// What is known of a picture file: whether it exists and its size in points.
struct FileInfo {
  bool exists = false;
  Size size;
};

// Reads the size of a PNG from its first bytes (signature + IHDR); false when the bytes are no PNG.
bool readPngSize(const std::string& bytes, Size& out);

// Looks a picture file up: the manifest first, then a real PNG found through FileUtils. Never logs.
FileInfo findFile(const std::string& path);

}  // namespace picture

// Called with the loaded texture, or null when the file is missing or the load was made to fail.
using TextureCallback = std::function<void(Texture2D*)>;

// The one texture cache. Synchronous loads answer at once; asynchronous requests are answered on a later frame
// (during the timers step, in request order unless a test holds the answers and releases them in its own order).
class TextureCache {
 public:
  // The process-wide cache.
  static TextureCache& instance();

  // Loads a picture now; the cached texture (owned by the cache) or null (with a log line) when missing.
  Texture2D* addImage(const std::string& path);
  // Requests a picture; the callback runs on a later frame with the texture or null. Returns the request id.
  int addImageAsync(const std::string& path, TextureCallback callback);
  // The cached texture of a name without loading it; null when not loaded.
  Texture2D* getTextureForKey(const std::string& path) const;
  // Drops one cached texture (sprites that use it keep their own reference).
  void removeTextureForKey(const std::string& path);
  // Drops every cached texture and forgets pending requests without calling them.
  void removeAllTextures();

  // Tests: while held, asynchronous answers wait in the pending list instead of being given each frame.
  void holdAsyncAnswers(bool hold);
  // Tests: the paths of the requests still waiting, in request order.
  std::vector<std::string> pendingAsync() const;
  // Tests: answers the waiting request at a position of pendingAsync() now; false when there is none.
  bool answerAsync(std::size_t position);
  // Tests: makes every later load (sync and async) of this path fail as if the file were missing; false undoes it.
  void setLoadFailure(const std::string& path, bool fail);
  // Answers every waiting request in request order (what a frame does when not held).
  void answerAllPending();

 private:
  TextureCache() = default;
  struct Request {
    int id;
    std::string path;
    TextureCallback callback;
    unsigned long frame;  // the director's frame count when requested
  };
  Texture2D* load(const std::string& path, bool logMissing);
  void ensureFrameHook();
  void onFrame();
  void answer(Request request);

  std::map<std::string, RefPtr<Texture2D>> textures_;
  std::map<std::string, bool> failures_;
  std::vector<Request> pending_;
  int nextId_ = 1;
  bool hold_ = false;
};

}  // namespace engine
