// Armatures. Exports come from the asset manifest under the name of their export file; a node copies its
// export's movements at creation and plays them on its own frame updates. Movement callbacks may start another
// movement or remove the node, so the node is held for the length of its update.
#include "engine/armature.h"

#include <cmath>

#include "engine/dump.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/sprite_frames.h"
#include "factory.h"

namespace engine {

ArmatureDataManager& ArmatureDataManager::instance() {
  static ArmatureDataManager manager;
  return manager;
}

// Drops the directories and the last extension: "ui/hero.json" gives "hero" and "a.b.json" gives
// "a.b". A leading dot is not taken as an extension, so ".hero" stays whole.
std::string ArmatureDataManager::nameForExport(const std::string& exportFile) {
  const size_t slash = exportFile.rfind('/');
  std::string base = slash == std::string::npos ? exportFile : exportFile.substr(slash + 1);
  const size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return base;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& picture, const std::string& sheet,
                                              const std::string& exportFile) {
  // The export decides the result: without it the sheet is not touched, and once it is registered
  // a missing sheet does not fail the call.
  if (!addArmatureFileInfo(exportFile)) return false;
  std::map<std::string, AssetSize> frames;
  // A sheet counts as available if its file exists or the manifest lists its frames; one already
  // loaded is left alone.
  if (!sheet.empty() && !SpriteFrameCache::instance().isSheetLoaded(sheet) &&
      (FileUtils::instance().exists(sheet) || AssetManifest::instance().sheetFrames(sheet, frames))) {
    SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
  }
  (void)picture;  // the sheet names its own picture
  return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& exportFile) {
  AssetManifest& manifest = AssetManifest::instance();
  ArmatureInfo info;
  bool found = manifest.armature(nameForExport(exportFile), info);
  if (!found) {
    // The manifest name may differ from the file's base name, so fall back to comparing the full
    // export path of each entry. On a match, info already holds that entry.
    for (const std::string& name : manifest.armatureNames()) {
      if (manifest.armature(name, info) && info.file == exportFile) {
        found = true;
        break;
      }
    }
  }
  if (!found) {
    log("ArmatureDataManager: export \"%s\" not found", exportFile.c_str());
    return false;
  }
  addArmatureData(info);
  return true;
}

// Registering the same name again replaces the entry; armatures already created keep their own
// copy.
void ArmatureDataManager::addArmatureData(const ArmatureInfo& data) { data_[data.name] = data; }

// The pointer refers to the stored entry and must not be kept past its removal; initWithName
// copies from it at once.
const ArmatureInfo* ArmatureDataManager::armatureData(const std::string& name) const {
  auto found = data_.find(name);
  return found == data_.end() ? nullptr : &found->second;
}

void ArmatureDataManager::removeArmatureData(const std::string& name) { data_.erase(name); }

void ArmatureDataManager::removeAll() { data_.clear(); }

// A negative loop uses the movement's own setting, 0 plays once and a positive value repeats. An
// unknown name leaves the current movement running.
bool ArmaturePlayer::play(const std::string& name, int durationTo, int loop) {
  (void)durationTo;  // blending between poses has no headless effect
  const ArmatureAnimation* movement = owner_->data().animation(name);
  if (movement == nullptr) {
    log("Armature \"%s\": no movement \"%s\"", owner_->armatureName().c_str(), name.c_str());
    return false;
  }
  return start(*movement, loop);
}

bool ArmaturePlayer::playWithIndex(int index, int durationTo, int loop) {
  (void)durationTo;
  const auto& movements = owner_->data().animations;
  // The negative test must come first: cast to size_t, -1 would become a huge number.
  if (index < 0 || static_cast<size_t>(index) >= movements.size()) {
    log("Armature \"%s\": movement index %d out of range (%zu movements)", owner_->armatureName().c_str(), index,
        movements.size());
    return false;
  }
  return start(movements[static_cast<size_t>(index)], loop);
}

bool ArmaturePlayer::start(const ArmatureAnimation& movement, int loop) {
  current_ = movement.name;
  // A NaN, infinite or non-positive duration becomes 0, which makes the movement complete on its
  // next unpaused advance, even when looping was asked for.
  duration_ = std::isfinite(movement.duration) && movement.duration > 0 ? movement.duration : 0;
  loop_ = loop < 0 ? movement.loop : loop > 0;
  time_ = 0;
  playing_ = true;
  paused_ = false;
  complete_ = false;
  // Sent after all the state is set, so a callback that starts another movement is not overwritten
  // on return.
  notify(MovementEventType::Start);
  return true;
}

// Stopping sends no event and leaves the complete flag alone; resume() does not undo it, since it
// clears only the pause.
void ArmaturePlayer::stop() { playing_ = false; }
void ArmaturePlayer::pause() { paused_ = true; }
void ArmaturePlayer::resume() { paused_ = false; }

bool ArmaturePlayer::isPlaying() const { return playing_ && !paused_; }

int ArmaturePlayer::getMovementCount() const { return static_cast<int>(owner_->data().animations.size()); }

void ArmaturePlayer::notify(MovementEventType type) {
  if (callback_) callback_(owner_, type, current_);
}

void ArmaturePlayer::advance(float dt) {
  if (!playing_ || paused_) return;
  time_ += dt * speed_;
  if (time_ < duration_) return;
  // The duration test keeps fmod from dividing by zero, which would turn time_ into NaN.
  if (loop_ && duration_ > 0) {
    // One loop event a frame is enough: a frame longer than a whole loop only happens in tests.
    time_ = std::fmod(time_, duration_);
    // The time past the end is kept: with duration 1.0, a time of 2.3 becomes 0.3 and sends one
    // event, not two.
    notify(MovementEventType::LoopComplete);
    return;
  }
  // Pin the time to the end and settle the flags before notifying, because the callback may call
  // play() and its new state has to survive.
  time_ = duration_;
  playing_ = false;
  complete_ = true;
  notify(MovementEventType::Complete);
}

Armature* Armature::create(const std::string& name) {
  auto* armature = new Armature();
  return draw::finish(armature, armature->initWithName(name));
}

bool Armature::initWithName(const std::string& name) {
  // The export must be registered before an armature is created from it.
  const ArmatureInfo* info = ArmatureDataManager::instance().armatureData(name);
  if (info == nullptr) {
    log("Armature: \"%s\" is not registered", name.c_str());
    return false;
  }
  if (!Node::init()) return false;
  // A private copy, so removing or replacing the registered export later does not affect this
  // node. No movement starts until play() or playWithIndex() is called.
  data_ = *info;
  setName(name);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  scheduleUpdate();
  return true;
}

void Armature::update(float dt) {
  // animation_ and its callback live inside this node; if the callback drops the last outside
  // reference, deletion waits until this function ends.
  RefPtr<Armature> keep(this);
  animation_.advance(dt);
}

void Armature::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("armature", data_.name);
  line.add("animation", animation_.getCurrentMovementID());
  // Also false while a movement is paused.
  line.add("playing", animation_.isPlaying());
}

}  // namespace engine
