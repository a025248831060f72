// The asset manifest: the list of pictures, sheet frames, sounds, fonts, particle descriptions, armature exports
// and skeletons that exist. Those assets are not files in this repository, so the drawables and the audio engine ask
// here instead; a name the manifest lacks behaves as a missing file.
//
// Every "*.json" file of the folder "manifest/" of each search-path directory is read, the directories in search
// order and the files of one directory sorted by name, so each area of the game ships its own file. The first
// entry of a name wins: later duplicates are ignored (so an earlier search path overrides a later one). A file
// that is not valid JSON, or an entry of the wrong shape, is logged and skipped; the rest still loads.
//
// Format of one manifest file (every section optional; sizes in points, durations in seconds):
//   {
//     "pictures":  { "ui/button.png": [120, 48] },
//     "sheets":    { "tiles.plist": { "tile_1.png": [78, 78], "tile_2.png": [78, 78] } },
//     "sounds":    [ "music/swap.mp3", "music/click.mp3" ],
//     "fonts":     [ "fonts/label.ttf" ],
//     "particles": { "particle/star.plist": { "duration": 0.5 } },          // -1: runs until stopped
//     "armatures": { "mascot": { "file": "anim/mascot.ExportJson",
//                                "animations": [ { "name": "idle", "duration": 1.0, "loop": true } ] } },
//     "skeletons": { "bird": { "skeleton": "spine/bird.json", "atlas": "spine/bird.atlas",
//                              "animations": { "idle": 1.0, "fly": 0.5 } } }
//   }
// The manifest rebuilds itself when the search path changes. Thread-safe.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A width and height in points.
struct AssetSize {
  float width = 0.0f;
  float height = 0.0f;
};

struct ArmatureAnimation {
  std::string name;
  float duration = 0.0f;  // seconds of one pass
  bool loop = false;
};

struct ArmatureInfo {
  std::string name;  // the export's name
  std::string file;  // the export file that defines it
  std::vector<ArmatureAnimation> animations;

  // The animation `animationName`, or null.
  const ArmatureAnimation* animation(const std::string& animationName) const;
};

struct SkeletonInfo {
  std::string name;
  std::string skeleton;                     // skeleton data file
  std::string atlas;                        // atlas file
  std::map<std::string, float> animations;  // name -> seconds of one pass
};

class AssetManifest {
 public:
  // The one manifest, built from FileUtils' search path on first use.
  static AssetManifest& instance();

  // The size of picture `name`; false when the manifest lacks it.
  bool pictureSize(const std::string& name, AssetSize& out) const;
  bool hasPicture(const std::string& name) const;
  // The frames of sheet `sheet` (its property-list name); false when the manifest lacks the sheet.
  bool sheetFrames(const std::string& sheet, std::map<std::string, AssetSize>& out) const;
  // Finds frame `frame` in any sheet: its size and the sheet's name; false when no sheet has it.
  bool findFrame(const std::string& frame, AssetSize& size, std::string& sheet) const;
  bool hasSound(const std::string& name) const;
  // A font file (TrueType or bitmap font) that labels may use.
  bool hasFont(const std::string& name) const;
  // The duration in seconds of particle description `name` (-1 runs until stopped); false when missing.
  bool particleDuration(const std::string& name, float& seconds) const;
  // The armature export `name`; false when missing.
  bool armature(const std::string& name, ArmatureInfo& out) const;
  // The names of every armature export, sorted.
  std::vector<std::string> armatureNames() const;
  // The skeleton `name`; false when missing.
  bool skeleton(const std::string& name, SkeletonInfo& out) const;
  // The skeleton whose skeleton file is `file`, whatever its name; false when none lists it.
  bool skeletonByFile(const std::string& file, SkeletonInfo& out) const;

  // The manifest files read, in reading order (full paths).
  std::vector<std::string> files() const;
  // Reads the manifest files again now (tests that rewrite a fixture).
  void reload();

 private:
  struct Content {
    std::map<std::string, AssetSize> pictures;
    std::map<std::string, std::map<std::string, AssetSize>> sheets;
    std::map<std::string, bool> sounds;
    std::map<std::string, bool> fonts;
    std::map<std::string, float> particles;
    std::map<std::string, ArmatureInfo> armatures;
    std::map<std::string, SkeletonInfo> skeletons;
    std::vector<std::string> files;
  };

  AssetManifest() = default;
  // Rebuilds when the search path changed since the last build; call with mutex_ held.
  void ensureLoaded() const;
  void load() const;

  mutable std::mutex mutex_;
  mutable Content content_;
  mutable bool loaded_ = false;
  mutable std::uint64_t version_ = 0;
};

}  // namespace engine
