// Particle systems. The description file gives the one thing the game's logic depends on, the duration; the
// node then keeps its clock on its own frame updates and, when asked to, leaves the tree once it has finished.
#include "engine/particle.h"

#include <cmath>

#include "engine/dump.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/plist.h"
#include "engine/value.h"
#include "factory.h"

namespace engine {

namespace particle {

bool readDuration(const std::string& file, float& out) {
  if (FileUtils::instance().exists(file)) {
    Value description;
    if (!readPlist(file, description)) return false;
    const Value& duration = description["duration"];
    if (!description.isDictionary() || duration.isNull() || !std::isfinite(duration.asFloat())) {
      log("ParticleSystem: \"%s\" is no particle description (no \"duration\")", file.c_str());
      return false;
    }
    out = duration.asFloat();
    return true;
  }
  if (AssetManifest::instance().particleDuration(file, out)) return true;
  log("ParticleSystem: description \"%s\" not found", file.c_str());
  return false;
}

}  // namespace particle

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
  auto* system = new ParticleSystem();
  return draw::finish(system, system->initWithDescription(descriptionFile));
}

ParticleSystem* ParticleSystem::createWithDuration(float duration) {
  auto* system = new ParticleSystem();
  return draw::finish(system, system->initWithDurationOnly(duration));
}

bool ParticleSystem::initWithDescription(const std::string& file) {
  float duration = 0;
  if (!particle::readDuration(file, duration)) return false;
  if (!initWithDurationOnly(duration)) return false;
  file_ = file;
  return true;
}

bool ParticleSystem::initWithDurationOnly(float duration) {
  if (!Node::init()) return false;
  // Any negative duration means endless, as the description format has it.
  duration_ = duration < 0 ? kDurationInfinity : duration;
  scheduleUpdate();
  return true;
}

void ParticleSystem::resetSystem() {
  elapsed_ = 0;
  active_ = true;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::setTexture(Texture2D* texture) { texture_ = texture; }

void ParticleSystem::update(float dt) {
  if (active_) {
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ >= duration_) active_ = false;
  }
  if (!active_ && autoRemove_ && getParent() != nullptr) removeFromParentAndCleanup(true);
}

void ParticleSystem::describe(DumpLine& line) const {
  Node::describe(line);
  line.add("file", file_);
  line.add("active", active_);
  line.add("elapsed", static_cast<double>(elapsed_));
  if (texture_) line.add("picture", texture_->path());
}

}  // namespace engine
