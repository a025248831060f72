// Armatures: exported bone animations registered by name, each with its movements (name, duration, own loop
// setting). Headless, an armature node keeps which movement plays, for how long, and says when it completes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/manifest.h"
#include "engine/node.h"

namespace engine {

// The registry of armature exports, filled as the game registers its export files.
class ArmatureDataManager {
 public:
  // The process-wide registry.
  static ArmatureDataManager& instance();

  // Registers an export ("ani/winstar.ExportJson" -> armature "winstar"), read from the asset manifest; the
  // picture and sheet are loaded into the frame registry when present. False + log when the export is unknown.
  bool addArmatureFileInfo(const std::string& picture, const std::string& sheet, const std::string& exportFile);
  // The same with the export file only.
  bool addArmatureFileInfo(const std::string& exportFile);
  // Registers data directly (tests, generated exports); replaces an export of the same name.
  void addArmatureData(const ArmatureInfo& data);
  // The data of a registered export (owned by the registry) or null.
  const ArmatureInfo* armatureData(const std::string& name) const;
  // Forgets one export or all (tests, shutdown).
  void removeArmatureData(const std::string& name);
  void removeAll();

  // The armature name of an export file: its base name without the extension.
  static std::string nameForExport(const std::string& exportFile);

 private:
  ArmatureDataManager() = default;
  std::map<std::string, ArmatureInfo> data_;
};

enum class MovementEventType { Start, Complete, LoopComplete };

class Armature;

// The player of an armature's movements (owned by its armature).
class ArmaturePlayer {
 public:
  using MovementCallback = std::function<void(Armature* armature, MovementEventType type, const std::string& id)>;

  // Plays a movement by name. loop: -1 the movement's own setting, 0 once, >0 looped. durationTo is the blend
  // time (recorded). False + log (current play kept) when the name is unknown.
  bool play(const std::string& name, int durationTo = -1, int loop = -1);
  // Plays a movement by its index in export order; an index out of range is refused: false + log.
  bool playWithIndex(int index, int durationTo = -1, int loop = -1);
  // Stops (stays on the current pose; no event).
  void stop();
  void pause();
  void resume();
  // A movement is playing and not paused or completed.
  bool isPlaying() const;
  // The last started movement has completed (a non-looping one reached its end).
  bool isComplete() const { return complete_; }
  // Name of the current movement ("" before any play).
  const std::string& getCurrentMovementID() const { return current_; }
  // Seconds into the current movement (within the loop for looping ones).
  float currentTime() const { return time_; }
  // Number of movements of the export.
  int getMovementCount() const;
  // Playback speed factor (1 normal).
  void setSpeedScale(float scale) { speed_ = scale; }
  float getSpeedScale() const { return speed_; }
  // Movement events: Start on play, Complete at the end of a non-looping movement, LoopComplete at each loop.
  void setMovementEventCallFunc(MovementCallback callback) { callback_ = std::move(callback); }

  // Advances by dt seconds (the armature's update).
  void advance(float dt);

 private:
  friend class Armature;
  explicit ArmaturePlayer(Armature* owner) : owner_(owner) {}
  bool start(const ArmatureAnimation& movement, int loop);
  void notify(MovementEventType type);

  Armature* owner_;
  MovementCallback callback_;
  std::string current_;
  float duration_ = 0;
  float time_ = 0;
  float speed_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool complete_ = false;
};

class Armature : public Node {
 public:
  // An armature of a registered export (named after it); null with a log line when not registered.
  static Armature* create(const std::string& name);

  // The movement player (owned by the armature).
  ArmaturePlayer* getAnimation() { return &animation_; }
  // The export's data (owned by the registry; copied at creation).
  const ArmatureInfo& data() const { return data_; }
  // The export name.
  const std::string& armatureName() const { return data_.name; }

  void update(float dt) override;
  std::string typeName() const override { return "Armature"; }
  void describe(DumpLine& line) const override;

 protected:
  Armature() : animation_(this) {}
  bool initWithName(const std::string& name);

 private:
  ArmatureInfo data_;
  ArmaturePlayer animation_;
};

}  // namespace engine
