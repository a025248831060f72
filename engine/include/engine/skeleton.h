// Spine-style skeletons: data (animations with durations) loaded from a skeleton file and its atlas, and nodes
// that play it on tracks. Each track plays one entry and holds a queue of entries added after it; mixes between
// animations are recorded. Headless, what plays, for how long and what completes is kept exactly.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

// Loaded skeleton data: the animations and their durations, seconds.
class SkeletonData : public Ref {
 public:
  // Loads the data of a skeleton file ("ani/shandian/skeleton.json") with its atlas, from the asset manifest.
  // Null with a log line when either is unknown. Autoreleased.
  static SkeletonData* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
  // Data built directly (tests, generated skeletons). Autoreleased, never null.
  static SkeletonData* create(const std::string& name, const std::map<std::string, float>& animations);

  // The skeleton's name (the file it came from).
  const std::string& name() const { return name_; }
  bool hasAnimation(const std::string& animation) const { return animations_.count(animation) != 0; }
  // Duration of an animation, seconds; 0 for an unknown one.
  float duration(const std::string& animation) const;
  const std::map<std::string, float>& animations() const { return animations_; }
  float scale() const { return scale_; }

 private:
  std::string name_;
  std::map<std::string, float> animations_;
  float scale_ = 1;
};

// One scheduled play of an animation on a track (owned by its skeleton node; valid while the node lives).
struct TrackEntry {
  int trackIndex = 0;
  std::string animation;
  bool loop = false;
  float duration = 0;       // seconds of one pass
  float delay = 0;          // seconds after the previous entry's start (queued entries)
  float trackTime = 0;      // seconds played
  float mixDuration = 0;    // seconds of the mix from the previous entry
  bool started = false;
  bool ended = false;       // replaced, cleared or followed by the next entry
  int completedPasses = 0;  // completion events sent so far
  std::function<void(TrackEntry*)> onComplete;  // this entry's own completion listener (after the node's)
};

class SkeletonAnimation : public Node {
 public:
  using Listener = std::function<void(TrackEntry* entry)>;

  // A node of loaded data (retained); null with a log line when data is null.
  static SkeletonAnimation* createWithData(SkeletonData* data);
  // A node of a skeleton file and atlas (loaded once per file pair and kept); null with a log line when unknown.
  static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1);

  // Plays an animation on a track now, replacing what plays and what is queued there. An unknown name is
  // tolerated: a log line, the track left as it was, null returned. The entry is owned by the node.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  // Queues an animation after the track's last entry: delay > 0 seconds after that entry starts, <= 0 at its end
  // (minus its mix) plus delay. Plays at once on an empty track. Unknown name: log, null.
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // The entry playing on a track, or null.
  TrackEntry* getCurrent(int track = 0) const;
  // Name of the animation playing on a track ("" for none).
  std::string currentAnimation(int track = 0) const;
  // Ends every track (their end listeners run) or one.
  void clearTracks();
  void clearTrack(int track = 0);
  // Mix duration, seconds, when going from one animation to another; the default for pairs not set.
  void setMix(const std::string& from, const std::string& to, float duration);
  void setDefaultMix(float duration) { defaultMix_ = duration; }
  float mixFor(const std::string& from, const std::string& to) const;
  // Speed factor of every track (1 normal).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }
  // Listeners for every entry: start, each completed pass (also every loop), end (replaced, cleared, followed).
  void setStartListener(Listener listener) { startListener_ = std::move(listener); }
  void setCompleteListener(Listener listener) { completeListener_ = std::move(listener); }
  void setEndListener(Listener listener) { endListener_ = std::move(listener); }
  // A completion listener for one entry only.
  void setTrackCompleteListener(TrackEntry* entry, Listener listener);
  // The data (owned by the node).
  SkeletonData* data() const { return data_.get(); }

  void update(float dt) override;
  std::string typeName() const override { return "SkeletonAnimation"; }
  void describe(DumpLine& line) const override;

 protected:
  SkeletonAnimation() = default;
  bool initWithData(SkeletonData* data);

 private:
  struct Track {
    TrackEntry* current = nullptr;
    std::deque<TrackEntry*> queue;
  };
  TrackEntry* newEntry(int track, const std::string& name, bool loop);
  void begin(Track& track, TrackEntry* entry, const std::string& previous);
  void finish(TrackEntry* entry);
  void advanceTrack(Track& track, float dt);
  Track* trackAt(int track, bool create);

  RefPtr<SkeletonData> data_;
  std::map<int, Track> tracks_;
  std::deque<std::unique_ptr<TrackEntry>> entries_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  float defaultMix_ = 0;
  float timeScale_ = 1;
  Listener startListener_, completeListener_, endListener_;
};

}  // namespace engine
