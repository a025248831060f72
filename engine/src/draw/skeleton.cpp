// Skeletons. The data is the manifest's skeleton entry (animations with their durations); a node plays it on
// numbered tracks. Each track has a current entry and a queue: a queued entry starts once the current one has
// played for the queued entry's delay, carrying over the extra time. Entries are never freed while their node
// lives, so a listener may keep and compare entry pointers, and listeners may set animations or clear tracks.
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assert.h"
#include "engine/dump.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "factory.h"

namespace engine {

namespace {

// The manifest names skeletons; the game names files. A skeleton is found under its file name, the name of its
// folder ("ani/shandian/skeleton.json" -> "shandian") or its own stem ("ani/girl.json" -> "girl").
bool findSkeleton(const std::string& skeletonFile, SkeletonInfo& out) {
  std::vector<std::string> names{skeletonFile};
  const size_t slash = skeletonFile.rfind('/');
  std::string stem = slash == std::string::npos ? skeletonFile : skeletonFile.substr(slash + 1);
  const size_t dot = stem.rfind('.');
  // A dot in first place is not taken for an extension, as cutting there would leave an empty
  // name.
  if (dot != std::string::npos && dot > 0) stem.resize(dot);
  if (slash != std::string::npos && slash > 0) {
    // Finds the slash before the folder. In "ani/shandian/skeleton.json" the last slash is at 12
    // and the one before at 3, so 8 characters from position 4 are taken.
    const size_t before = skeletonFile.rfind('/', slash - 1);
    names.push_back(skeletonFile.substr(before == std::string::npos ? 0 : before + 1,
                                        slash - (before == std::string::npos ? 0 : before + 1)));
  }
  names.push_back(stem);
  for (const std::string& name : names) {
    // Many folders can hold files of the same name, so an entry that records its own file must
    // match the requested one exactly. An entry without a recorded file is accepted by name alone.
    if (AssetManifest::instance().skeleton(name, out) && (out.skeleton.empty() || out.skeleton == skeletonFile)) {
      return true;
    }
  }
  // A skeleton cached under another name than its folder's ("boom" in "ani/boom_zhadan/").
  return AssetManifest::instance().skeletonByFile(skeletonFile, out);
}

// Skeleton data shared between nodes, made on first use. The RefPtr holds each item even when no
// node uses it any more.
std::map<std::string, RefPtr<SkeletonData>>& loadedFiles() {
  static std::map<std::string, RefPtr<SkeletonData>> files;
  return files;
}

}  // namespace

SkeletonData* SkeletonData::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
  SkeletonInfo info;
  if (!findSkeleton(skeletonFile, info)) {
    log("SkeletonData: skeleton \"%s\" not found", skeletonFile.c_str());
    return nullptr;
  }
  // The atlas is checked only when the manifest entry names one; a different atlas then fails the
  // whole load.
  if (!info.atlas.empty() && info.atlas != atlasFile) {
    log("SkeletonData: atlas \"%s\" not found for \"%s\"", atlasFile.c_str(), skeletonFile.c_str());
    return nullptr;
  }
  SkeletonData* data = create(skeletonFile, info.animations);
  data->scale_ = scale;
  return data;
}

SkeletonData* SkeletonData::create(const std::string& name, const std::map<std::string, float>& animations) {
  auto* data = new SkeletonData();
  data->name_ = name;
  // Negative, NaN and infinite durations are stored as 0, which advanceTrack() treats as a
  // zero-length animation.
  for (const auto& animation : animations) {
    data->animations_[animation.first] =
        std::isfinite(animation.second) && animation.second > 0 ? animation.second : 0.0f;
  }
  return draw::finish(data, true);
}

// An unknown name gives 0, just as a zero-length animation does; hasAnimation() is what the
// callers use to tell them apart.
float SkeletonData::duration(const std::string& animation) const {
  auto found = animations_.find(animation);
  return found == animations_.end() ? 0.0f : found->second;
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
  auto* node = new SkeletonAnimation();
  return draw::finish(node, node->initWithData(data));
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
  const std::string key = skeletonFile + "|" + atlasFile;
  auto& files = loadedFiles();
  auto found = files.find(key);
  SkeletonData* data = found != files.end() ? found->second.get() : SkeletonData::create(skeletonFile, atlasFile);
  if (data == nullptr) return nullptr;
  // Stored only after the null check, so a failed load is not remembered and a later call tries
  // again.
  files[key] = data;
  SkeletonAnimation* node = createWithData(data);
  // The scale goes on the node and not into the data, because the same data serves every node made
  // from this pair of files.
  if (node != nullptr) node->setScale(scale);
  return node;
}

bool SkeletonAnimation::initWithData(SkeletonData* data) {
  if (data == nullptr) {
    log("SkeletonAnimation: created without data");
    return false;
  }
  if (!Node::init()) return false;
  data_ = data;
  scheduleUpdate();
  return true;
}

// Returns null for an unused track unless create is set. Elements of a std::map stay where they
// are when others are inserted, so the pointer survives listeners that start new tracks.
SkeletonAnimation::Track* SkeletonAnimation::trackAt(int track, bool create) {
  auto found = tracks_.find(track);
  if (found != tracks_.end()) return &found->second;
  return create ? &tracks_[track] : nullptr;
}

TrackEntry* SkeletonAnimation::newEntry(int track, const std::string& name, bool loop) {
  auto entry = std::make_unique<TrackEntry>();
  entry->trackIndex = track;
  entry->animation = name;
  entry->loop = loop;
  entry->duration = data_->duration(name);
  // The list owns entries through unique_ptr, so its growth moves only the pointers and the entry
  // addresses handed out stay valid.
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

float SkeletonAnimation::mixFor(const std::string& from, const std::string& to) const {
  auto found = mixes_.find(std::make_pair(from, to));
  return found == mixes_.end() ? defaultMix_ : found->second;
}

// The pair is ordered: a mix set from "walk" to "run" does not apply from "run" to "walk", which
// falls back to the default mix.
void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
  mixes_[std::make_pair(from, to)] = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
}

void SkeletonAnimation::finish(TrackEntry* entry) {
  if (entry == nullptr || entry->ended) return;
  // The flag is set before the listener runs, so a listener that causes the same entry to be
  // finished again finds it ended, and the end is reported at most once.
  entry->ended = true;
  if (endListener_) endListener_(entry);
}

void SkeletonAnimation::begin(Track& track, TrackEntry* entry, const std::string& previous) {
  // The entry is in place before the start listener runs, so getCurrent() already returns it
  // there. With no previous animation there is nothing to mix from and the mix is 0.
  track.current = entry;
  entry->mixDuration = previous.empty() ? 0.0f : mixFor(previous, entry->animation);
  entry->started = true;
  if (startListener_) startListener_(entry);
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (!data_->hasAnimation(name)) {
    log("SkeletonAnimation \"%s\": no animation \"%s\"", data_->name().c_str(), name.c_str());
    return nullptr;
  }
  // The end and start listeners may release the node; this reference keeps it alive until the call
  // is done.
  RefPtr<SkeletonAnimation> keep(this);
  Track& slot = *trackAt(track, true);
  TrackEntry* previous = slot.current;
  const std::string previousName = previous != nullptr ? previous->animation : std::string();
  // Queued entries that never started just go away (they had no start, so they get no end).
  for (TrackEntry* queued : slot.queue) queued->ended = true;
  slot.queue.clear();
  slot.current = nullptr;
  finish(previous);
  TrackEntry* entry = newEntry(track, name, loop);
  begin(slot, entry, previousName);
  return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!data_->hasAnimation(name)) {
    log("SkeletonAnimation \"%s\": no animation \"%s\"", data_->name().c_str(), name.c_str());
    return nullptr;
  }
  Track& slot = *trackAt(track, true);
  // An idle track has nothing to wait behind, so the animation starts at once and the delay is
  // ignored.
  if (slot.current == nullptr) return setAnimation(track, name, loop);
  TrackEntry* last = slot.queue.empty() ? slot.current : slot.queue.back();
  TrackEntry* entry = newEntry(track, name, loop);
  if (!std::isfinite(delay)) delay = 0;
  // A positive delay counts from the start of the entry before this one. Zero or less counts from
  // that entry's end, minus the mix: after a 2 second entry, a delay of -0.5 and a mix of 0.2 give
  // 1.3. The result is not allowed below 0.
  entry->delay = delay > 0 ? delay : std::max(0.0f, last->duration + delay - mixFor(last->animation, name));
  slot.queue.push_back(entry);
  return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
  auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.current;
}

std::string SkeletonAnimation::currentAnimation(int track) const {
  const TrackEntry* entry = getCurrent(track);
  return entry != nullptr ? entry->animation : std::string();
}

// Empties the track but leaves its slot in tracks_, so references to the slot held further up the
// call stay valid while listeners clear tracks.
void SkeletonAnimation::clearTrack(int track) {
  Track* slot = trackAt(track, false);
  if (slot == nullptr) return;
  RefPtr<SkeletonAnimation> keep(this);
  for (TrackEntry* queued : slot->queue) queued->ended = true;
  slot->queue.clear();
  TrackEntry* current = slot->current;
  slot->current = nullptr;
  finish(current);
}

void SkeletonAnimation::clearTracks() {
  // The numbers are collected first, so a track number first used by an end listener during this
  // pass is not cleared along with the rest.
  std::vector<int> indices;
  for (const auto& track : tracks_) indices.push_back(track.first);
  for (int index : indices) clearTrack(index);
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, Listener listener) {
  if (!ENGINE_ASSERT(entry != nullptr)) return;
  entry->onComplete = std::move(listener);
}

void SkeletonAnimation::advanceTrack(Track& track, float dt) {
  TrackEntry* entry = track.current;
  if (entry == nullptr) return;
  entry->trackTime += dt;
  // Completion: once for a single pass, at the end of every pass for a loop (a zero-length loop: once a frame).
  int due = 0;
  if (entry->duration <= 0) {
    due = entry->loop ? entry->completedPasses + 1 : 1;
  } else if (entry->loop) {
    // The count of passes finished so far: 5 seconds of a 2 second loop give 2. The cap keeps the
    // value within int for very short loops.
    due = static_cast<int>(std::min(1e9, static_cast<double>(entry->trackTime) / static_cast<double>(entry->duration)));
  } else {
    due = entry->trackTime >= entry->duration ? 1 : 0;
  }
  // A long frame can finish several passes, each reported on its own. The loop ends as soon as a
  // listener replaces or clears the entry.
  while (track.current == entry && entry->completedPasses < due) {
    ++entry->completedPasses;
    if (completeListener_) completeListener_(entry);
    // Checked again because the general listener just called may already have changed the track.
    if (entry->onComplete && track.current == entry) entry->onComplete(entry);
  }
  // The next queued entry takes over once the current one has played for its delay.
  while (track.current != nullptr && !track.queue.empty() && track.current->trackTime >= track.queue.front()->delay) {
    TrackEntry* current = track.current;
    TrackEntry* next = track.queue.front();
    track.queue.pop_front();
    // If the current entry stands at 2.1 and the delay was 2, the next one starts at 0.1. The loop
    // then looks at the queue again, so a long frame can pass through several short entries.
    next->trackTime = current->trackTime - next->delay;
    track.current = nullptr;
    finish(current);
    begin(track, next, current->animation);
  }
}

void SkeletonAnimation::update(float dt) {
  RefPtr<SkeletonAnimation> keep(this);
  // A zero, negative or NaN time scale freezes the tracks. They are still advanced by 0, so a
  // zero-length loop goes on completing each frame.
  const float scaled = dt * (std::isfinite(timeScale_) && timeScale_ > 0 ? timeScale_ : 0.0f);
  std::vector<int> indices;
  for (const auto& track : tracks_) indices.push_back(track.first);
  for (int index : indices) advanceTrack(tracks_[index], scaled);
}

void SkeletonAnimation::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("skeleton", data_->name());
  for (const auto& track : tracks_) {
    if (track.second.current == nullptr) continue;
    line.add(track.first == 0 ? std::string("animation") : "animation" + std::to_string(track.first),
             track.second.current->animation + (track.second.current->loop ? " (loop)" : ""));
  }
}

}  // namespace engine
