// The texture cache: headless textures are names with sizes. Asynchronous requests wait in a list that a global
// timer answers on a later frame, so code that assumes the answer arrives "soon, not now" is exercised as on a
// device; tests can hold the answers and release them in any order, or make a path fail.
#include "engine/texture_cache.h"

#include <utility>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/scheduler.h"
#include "factory.h"

namespace engine {

namespace {
const char* const kFrameHookKey = "engine.texture_cache.async";

uint32_t bigEndian32(const std::string& bytes, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}
}  // namespace

Texture2D* Texture2D::create(const std::string& path, const Size& size) {
  auto* texture = new Texture2D();
  texture->path_ = path;
  texture->size_ = size;
  return draw::finish(texture, true);
}

namespace picture {

bool readPngSize(const std::string& bytes, Size& out) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return false;
  }
  const uint32_t width = bigEndian32(bytes, 16);
  const uint32_t height = bigEndian32(bytes, 20);
  // A PNG dimension is at most 2^31 - 1; beyond that the header is damaged.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
  out = Size(static_cast<float>(width), static_cast<float>(height));
  return true;
}

FileInfo findFile(const std::string& path) {
  FileInfo info;
  if (path.empty()) return info;
  AssetSize size;
  if (AssetManifest::instance().pictureSize(path, size)) {
    info.exists = true;
    info.size = Size(size.width, size.height);
    return info;
  }
  std::string bytes;
  if (FileUtils::instance().exists(path) && FileUtils::instance().readFile(path, bytes) &&
      readPngSize(bytes, info.size)) {
    info.exists = true;
  }
  return info;
}

}  // namespace picture

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  // A request waiting for its answer is work still to come for the frame loop; registered once, with the cache.
  static const bool busyCheckSet = [] {
    Director::instance().setBusyCheck(kFrameHookKey, [] { return !cache.pending_.empty() && !cache.hold_; });
    return true;
  }();
  static_cast<void>(busyCheckSet);
  return cache;
}

Texture2D* TextureCache::load(const std::string& path, bool logMissing) {
  auto cached = textures_.find(path);
  if (cached != textures_.end()) return cached->second.get();
  const bool forcedFailure = failures_.count(path) != 0;
  const picture::FileInfo info = forcedFailure ? picture::FileInfo() : picture::findFile(path);
  if (!info.exists) {
    if (logMissing) log("TextureCache: picture \"%s\" not found", path.c_str());
    return nullptr;
  }
  Texture2D* texture = Texture2D::create(path, info.size);
  textures_[path] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) { return load(path, true); }

int TextureCache::addImageAsync(const std::string& path, TextureCallback callback) {
  const int id = nextId_++;
  pending_.push_back(Request{id, path, std::move(callback), Director::instance().frameCount()});
  ensureFrameHook();
  return id;
}

void TextureCache::ensureFrameHook() {
  Scheduler& scheduler = Director::instance().scheduler();
  if (pending_.empty() || hold_ || scheduler.isScheduledGlobal(kFrameHookKey)) return;
  scheduler.scheduleGlobal([this](float) { onFrame(); }, kFrameHookKey, 0);
}

void TextureCache::onFrame() {
  // Requests made during this frame are answered on the next one.
  const unsigned long now = Director::instance().frameCount();
  std::vector<Request> due;
  std::vector<Request> later;
  for (Request& request : pending_) {
    (request.frame < now ? due : later).push_back(std::move(request));
  }
  pending_ = std::move(later);
  for (Request& request : due) answer(std::move(request));
  if (pending_.empty() || hold_) Director::instance().scheduler().unscheduleGlobal(kFrameHookKey);
}

void TextureCache::answer(Request request) {
  Texture2D* texture = load(request.path, true);
  // Held by a local reference: the callback may clear the cache.
  RefPtr<Texture2D> keep(texture);
  if (request.callback) request.callback(texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
  auto found = textures_.find(path);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(path); }

void TextureCache::removeAllTextures() {
  textures_.clear();
  pending_.clear();
  failures_.clear();
  hold_ = false;
  Director::instance().scheduler().unscheduleGlobal(kFrameHookKey);
}

void TextureCache::holdAsyncAnswers(bool hold) {
  hold_ = hold;
  if (hold) {
    Director::instance().scheduler().unscheduleGlobal(kFrameHookKey);
  } else {
    ensureFrameHook();
  }
}

std::vector<std::string> TextureCache::pendingAsync() const {
  std::vector<std::string> paths;
  for (const Request& request : pending_) paths.push_back(request.path);
  return paths;
}

bool TextureCache::answerAsync(std::size_t position) {
  if (position >= pending_.size()) {
    log("TextureCache: no waiting request at %zu (%zu waiting)", position, pending_.size());
    return false;
  }
  Request request = std::move(pending_[position]);
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(position));
  answer(std::move(request));
  return true;
}

void TextureCache::answerAllPending() {
  std::vector<Request> due = std::move(pending_);
  pending_.clear();
  for (Request& request : due) answer(std::move(request));
}

void TextureCache::setLoadFailure(const std::string& path, bool fail) {
  if (fail) {
    failures_[path] = true;
    textures_.erase(path);
  } else {
    failures_.erase(path);
  }
}

}  // namespace engine
