// Particle systems read from their description files ("lizi/change.plist"). Headless, a system is a node that
// keeps its clock: it is active for its duration (-1: endless) and, when told to, removes itself once finished.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture_cache.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  // Duration meaning "emit until stopped".
  static constexpr float kDurationInfinity = -1.0f;

  // A running system from its description: a real property-list file (key "duration"), else the manifest's
  // particle entry. Null with a log line when neither exists. Autoreleased.
  static ParticleSystem* create(const std::string& descriptionFile);
  // A running system of a given duration, seconds (-1 endless), without a description file.
  static ParticleSystem* createWithDuration(float duration);

  // Restarts emission from time zero (also after it finished).
  void resetSystem();
  // Stops emitting now; a system that removes itself on finish then goes at its next update.
  void stopSystem();
  // Emitting: started and neither stopped nor past its duration.
  bool isActive() const { return active_; }
  // Seconds since the last (re)start, on the node's updates.
  float elapsed() const { return elapsed_; }
  // Duration, seconds; kDurationInfinity for endless.
  void setDuration(float duration) { duration_ = duration; }
  float getDuration() const { return duration_; }
  // Remove from the parent (with clean-up) once finished.
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  // The texture the particles use (owned by the system); null keeps the description's.
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }
  // The description file it came from ("" for none).
  const std::string& descriptionFile() const { return file_; }

  void update(float dt) override;
  std::string typeName() const override { return "ParticleSystem"; }
  void describe(DumpLine& line) const override;

 protected:
  ParticleSystem() = default;
  bool initWithDescription(const std::string& file);
  bool initWithDurationOnly(float duration);

 private:
  std::string file_;
  RefPtr<Texture2D> texture_;
  float duration_ = kDurationInfinity;
  float elapsed_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
};

namespace particle {

// Reads the duration, seconds, of a particle description (a property list with a "duration" entry, a real
// number; -1 endless). False with a log line naming the file when it is no description.
bool readDuration(const std::string& file, float& out);

}  // namespace particle

}  // namespace engine
