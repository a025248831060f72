// The asset manifest: built from the manifest files of the search path, first entry of a name wins. Each section
// has its own small reader; a bad entry is logged with its file and name and skipped, so one typo in one area's
// manifest does not hide every other asset.
#include "engine/manifest.h"

#include <algorithm>
#include <filesystem>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace engine {
namespace {

// Reads [w, h]; false (logged by the caller) for anything else.
bool readSize(const JsonValue& value, AssetSize& out) {
  // Testing the kinds up front means the conversions below cannot fail, so their results are
  // ignored and the caller's log line is the only one.
  if (!value.isArray() || value.size() != 2 || !value.at(0).isNumber() || !value.at(1).isNumber()) return false;
  double width = 0.0;
  double height = 0.0;
  value.at(0).toDouble(width);
  value.at(1).toDouble(height);
  // Zero is allowed; only negative sizes are refused.
  if (width < 0.0 || height < 0.0) return false;
  out = AssetSize{static_cast<float>(width), static_cast<float>(height)};
  return true;
}

void logBadEntry(const std::string& file, const char* section, const std::string& name, const char* expected) {
  engine::log("manifest: %s: %s \"%s\" skipped (expected %s)", file.c_str(), section, name.c_str(), expected);
}

// Fills `sizes` from an object of name -> [w, h], first entry of a name winning.
void readSizes(const JsonValue& object, std::map<std::string, AssetSize>& sizes, const std::string& file,
               const char* section) {
  for (const std::string& name : object.keys()) {
    AssetSize size;
    if (!readSize(object.member(name), size)) {
      logBadEntry(file, section, name, "[width, height]");
      continue;
    }
    // emplace leaves an existing entry alone, which is what makes the first one win. A bad entry
    // is skipped before this point, so it does not claim the name and a later file can still
    // supply it.
    sizes.emplace(name, size);
  }
}

// Adds the strings of the array `list` (sounds or fonts) to `names`; an earlier name stays.
void readNames(const JsonValue& list, std::map<std::string, bool>& names, const char* what) {
  // The isArray() test matters because an object also has a size. A section of the wrong kind
  // therefore adds nothing.
  for (std::size_t i = 0; i < list.size() && list.isArray(); ++i) {
    std::string name;
    // A non-string element is logged by toString under `what`, and the rest of the list is still
    // read.
    if (list.at(i).toString(name, what)) names.emplace(name, true);
  }
}

// May leave `out` partly filled when it fails, so the caller passes a fresh object and drops it on
// false.
bool readArmature(const std::string& name, const JsonValue& entry, ArmatureInfo& out) {
  out.name = name;
  if (!entry.isObject() || !entry.member("file").toString(out.file, "file")) return false;
  const JsonValue animations = entry.member("animations");
  // Animations are optional: a missing or null member gives an armature with none.
  if (animations.isNull()) return true;
  if (!animations.isArray()) return false;
  for (std::size_t i = 0; i < animations.size(); ++i) {
    const JsonValue item = animations.at(i);
    ArmatureAnimation animation;
    double duration = 0.0;
    // One bad animation rejects the whole armature, not just that animation.
    if (!item.getString("name", animation.name) || !item.getDouble("duration", duration)) return false;
    animation.duration = static_cast<float>(duration);
    // An absent "loop" keeps the default of ArmatureAnimation. A present one must be a bool; even
    // null fails, because has() counts it as present.
    if (item.has("loop") && !item.getBool("loop", animation.loop)) return false;
    out.animations.push_back(animation);
  }
  return true;
}

bool readSkeleton(const std::string& name, const JsonValue& entry, SkeletonInfo& out) {
  out.name = name;
  // Needs no isObject() test: on any other kind both members come back missing, so the read fails
  // and is logged.
  if (!entry.getString("skeleton", out.skeleton) || !entry.getString("atlas", out.atlas)) return false;
  const JsonValue animations = entry.member("animations");
  if (animations.isNull()) return true;
  if (!animations.isObject()) return false;
  // Here animations are an object of name -> seconds, unlike the array of objects an armature
  // uses.
  for (const std::string& animation : animations.keys()) {
    double duration = 0.0;
    if (!animations.getDouble(animation, duration)) return false;
    out.animations.emplace(animation, static_cast<float>(duration));
  }
  return true;
}

// Logs a section of the wrong kind (an array where an object belongs, say); it is then read as empty.
void checkSection(const JsonValue& root, const char* section, bool wantArray, const std::string& file) {
  const JsonValue value = root.member(section);
  // A missing or null section is normal and stays silent.
  if (value.isNull() || (wantArray ? value.isArray() : value.isObject())) return;
  engine::log("manifest: %s: section \"%s\" skipped (expected %s)", file.c_str(), section,
              wantArray ? "an array" : "an object");
}

// The manifest files of one search-path directory, sorted by file name.
std::vector<std::string> manifestFilesIn(const std::string& directory) {
  std::vector<std::string> files;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(directory) / "manifest";
  // A search path without a manifest folder is not an error; it just contributes nothing.
  if (!std::filesystem::is_directory(folder, error)) return files;
  // The error_code overloads keep the walk from throwing. If a step fails the loop ends, and the
  // files found so far are still used.
  for (auto it = std::filesystem::directory_iterator(folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    // Kept apart from `error`, so an entry whose type cannot be read is skipped without ending the
    // walk.
    std::error_code typeError;
    if (it->path().extension() == ".json" && it->is_regular_file(typeError)) files.push_back(it->path().string());
  }
  // Directory order is unspecified. Since the first entry of a name wins, sorting makes the winner
  // the same on each run: a.json goes before b.json.
  std::sort(files.begin(), files.end());
  return files;
}

// Copies the entry `name` of `table` into `out`; false when missing.
template <typename Table, typename Entry>
bool copyEntry(const Table& table, const std::string& name, Entry& out) {
  // The entry is copied because a reload replaces the tables; a pointer into them would dangle
  // once the lock is released. `out` is unchanged on a miss.
  const auto found = table.find(name);
  if (found == table.end()) return false;
  out = found->second;
  return true;
}

}  // namespace

// The pointer leads into this object's own `animations`, so it is valid only while that list is
// unchanged. If a name occurs twice, the first one is returned.
const ArmatureAnimation* ArmatureInfo::animation(const std::string& animationName) const {
  for (const ArmatureAnimation& candidate : animations) {
    if (candidate.name == animationName) return &candidate;
  }
  return nullptr;
}

AssetManifest& AssetManifest::instance() {
  // Never destroyed, like FileUtils: the sound preloader may ask for sounds while the process exits.
  static AssetManifest* const manifest = new AssetManifest();
  return *manifest;
}

// Call with `mutex_` held, as each query does before it touches `content_`. The files are read
// again only when the search paths have changed since the last load, so the first query after a
// change pays for the whole read.
void AssetManifest::ensureLoaded() const {
  const std::uint64_t version = FileUtils::instance().searchPathsVersion();
  if (loaded_ && version == version_) return;
  // Recorded before loading: if the paths change while load() runs, the versions differ again and
  // the next query reloads.
  version_ = version;
  load();
}

// Loads even when the search paths are the same, which is how changed manifest files get picked
// up.
void AssetManifest::reload() {
  std::lock_guard<std::mutex> lock(mutex_);
  version_ = FileUtils::instance().searchPathsVersion();
  load();
}

// Expects the caller to hold `mutex_`. It starts from empty tables, so entries from directories no
// longer on the search path disappear.
void AssetManifest::load() const {
  content_ = Content();
  // Set even if no file turns out to be readable, so broken manifests are not read and logged
  // again at each query.
  loaded_ = true;
  // Earlier directories are read first, so their entries take precedence over those of later ones.
  for (const std::string& directory : FileUtils::instance().searchPaths()) {
    for (const std::string& file : manifestFilesIn(directory)) {
      JsonValue root;
      if (!JsonValue::readFile(file, root)) continue;
      if (!root.isObject()) {
        engine::log("manifest: %s skipped (not a JSON object)", file.c_str());
        continue;
      }
      // Only files that parsed to an object are listed, in the order they were read.
      content_.files.push_back(file);
      for (const char* section : {"pictures", "sheets", "particles", "armatures", "skeletons"}) {
        checkSection(root, section, false, file);
      }
      checkSection(root, "sounds", true, file);
      checkSection(root, "fonts", true, file);

      readSizes(root.member("pictures"), content_.pictures, file, "picture");

      const JsonValue sheets = root.member("sheets");
      for (const std::string& sheet : sheets.keys()) {
        // A sheet is taken whole from the first file that has it. If one file gives sheet "ui" the
        // frame "a" and a later one gives it "b", only "a" exists.
        if (content_.sheets.count(sheet) != 0) continue;
        if (!sheets.member(sheet).isObject()) {
          logBadEntry(file, "sheet", sheet, "an object of frames");
          continue;
        }
        // operator[] creates the sheet even when none of its frames is readable, so it then exists
        // with no frames and still hides later ones of that name.
        readSizes(sheets.member(sheet), content_.sheets[sheet], file, "frame");
      }

      readNames(root.member("sounds"), content_.sounds, "sound");
      readNames(root.member("fonts"), content_.fonts, "font");

      const JsonValue particles = root.member("particles");
      for (const std::string& name : particles.keys()) {
        double duration = 0.0;
        // getDouble logs the missing or mistyped member itself; the line below adds the file and
        // the name of the entry.
        if (!particles.member(name).getDouble("duration", duration)) {
          logBadEntry(file, "particle", name, "{\"duration\": seconds}");
          continue;
        }
        content_.particles.emplace(name, static_cast<float>(duration));
      }

      const JsonValue armatures = root.member("armatures");
      for (const std::string& name : armatures.keys()) {
        // A fresh object for each entry, so whatever a failed read left behind cannot leak into
        // the next one.
        ArmatureInfo info;
        if (!readArmature(name, armatures.member(name), info)) {
          logBadEntry(file, "armature", name, "{\"file\", \"animations\": [{\"name\", \"duration\", \"loop\"}]}");
          continue;
        }
        content_.armatures.emplace(name, std::move(info));
      }

      const JsonValue skeletons = root.member("skeletons");
      for (const std::string& name : skeletons.keys()) {
        SkeletonInfo info;
        if (!readSkeleton(name, skeletons.member(name), info)) {
          logBadEntry(file, "skeleton", name, "{\"skeleton\", \"atlas\", \"animations\": {name: seconds}}");
          continue;
        }
        content_.skeletons.emplace(name, std::move(info));
      }
    }
  }
}

bool AssetManifest::pictureSize(const std::string& name, AssetSize& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return copyEntry(content_.pictures, name, out);
}

bool AssetManifest::hasPicture(const std::string& name) const {
  AssetSize ignored;
  // Takes no lock itself: pictureSize does, and locking a std::mutex twice on one thread is
  // undefined.
  return pictureSize(name, ignored);
}

bool AssetManifest::sheetFrames(const std::string& sheet, std::map<std::string, AssetSize>& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return copyEntry(content_.sheets, sheet, out);
}

bool AssetManifest::findFrame(const std::string& frame, AssetSize& size, std::string& sheet) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  // Walks the sheets until one contains the frame, so a frame name used in several sheets gives
  // the first one met. On a miss `size` and `sheet` keep their values.
  for (const auto& [sheetName, frames] : content_.sheets) {
    const auto found = frames.find(frame);
    if (found != frames.end()) {
      size = found->second;
      sheet = sheetName;
      return true;
    }
  }
  return false;
}

bool AssetManifest::hasSound(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return content_.sounds.count(name) != 0;
}

bool AssetManifest::hasFont(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return content_.fonts.count(name) != 0;
}

bool AssetManifest::particleDuration(const std::string& name, float& seconds) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return copyEntry(content_.particles, name, seconds);
}

bool AssetManifest::armature(const std::string& name, ArmatureInfo& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return copyEntry(content_.armatures, name, out);
}

std::vector<std::string> AssetManifest::armatureNames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  // The names are copied out under the lock, so the caller can go through them while another
  // thread reloads.
  std::vector<std::string> names;
  for (const auto& entry : content_.armatures) names.push_back(entry.first);
  return names;
}

bool AssetManifest::skeleton(const std::string& name, SkeletonInfo& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return copyEntry(content_.skeletons, name, out);
}

bool AssetManifest::skeletonByFile(const std::string& file, SkeletonInfo& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  for (const auto& entry : content_.skeletons) {
    // Compares the skeleton path exactly as the manifest spells it, not the entry name. If several
    // entries share the file, the first one met is returned.
    if (entry.second.skeleton == file) {
      out = entry.second;
      return true;
    }
  }
  return false;
}

std::vector<std::string> AssetManifest::files() const {
  std::lock_guard<std::mutex> lock(mutex_);
  ensureLoaded();
  return content_.files;
}

}  // namespace engine
