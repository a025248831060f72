// Board looks: helpers that keep pictures and animations uniform across the board's node kinds.
#include "board/BoardLooks.h"

#include <vector>

#include "engine/assert.h"
#include "engine/log.h"
#include "engine/particle.h"

namespace board {

// Supplies the pictures, scale chains, fades and particle bursts that board nodes share, with a
// fixed answer for missing input. Sprites fall back from the wanted picture to a second one and
// then to an empty sprite, while a burst that cannot be made gives null. The name builders fill
// numbers into text, so the code that names a node and the code that looks it up must pass the
// same numbers.
std::string pictureName(const char* pattern, int a, int b) {
  // Patterns come from this folder's code only; "%d" is the one directive they use.
  std::string out;
  const int values[2] = {a, b};
  int used = 0;
  for (const char* p = pattern; p != nullptr && *p != '\0'; ++p) {
    // The bound keeps `used` inside the two values: a third "%d" is copied as it stands.
    // "box/box%d%d.png" with 2 and 1 gives "box/box21.png".
    if (p[0] == '%' && p[1] == 'd' && used < 2) {
      out += std::to_string(values[used++]);
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

engine::Sprite* spriteOrEmpty(const std::string& name, const std::string& fallback) {
  if (engine::picture::resolve(name).found()) return engine::Sprite::create(name);
  if (!fallback.empty() && engine::picture::resolve(fallback).found()) return engine::Sprite::create(fallback);
  engine::log("board: picture \"%s\" missing, the node keeps an empty sprite", name.c_str());
  return engine::Sprite::create();
}

void showPicture(engine::Sprite* sprite, const std::string& name) {
  if (!ENGINE_ASSERT(sprite != nullptr)) return;
  sprite->setTexture(name);
}

engine::ActionInterval* scaleChain(std::initializer_list<ScaleStep> steps) {
  std::vector<engine::FiniteTimeAction*> actions;
  actions.reserve(steps.size());
  // Each scale is absolute, not relative to the step before, so the last step alone sets the size
  // the node keeps.
  for (const ScaleStep& s : steps) actions.push_back(engine::ScaleTo::create(s.seconds, s.x, s.y));
  return engine::Sequence::create(actions);
}

void fadeInAfterIntro(engine::Node* node) {
  if (!ENGINE_ASSERT(node != nullptr)) return;
  // Hidden before the action starts; otherwise the node would show during the 2 s wait.
  node->setOpacity(0);
  node->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(0.3f)}));
}

engine::Node* addBurst(engine::Node* parent, const std::string& file, int z, const engine::Vec2& at) {
  if (!ENGINE_ASSERT(parent != nullptr)) return nullptr;
  engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
  if (burst == nullptr) return nullptr;
  // The burst removes itself when it finishes, so callers must not hold on to the returned
  // pointer.
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(at);
  parent->addChild(burst, z);
  return burst;
}

std::string bubbleFloorName(int column, int row) { return "pp_bg_" + std::to_string(column) + "_" + std::to_string(row); }

std::string conveyorStepName(int path, int step) {
  // Only the step is shifted to count from 1: path 0, step 0 gives "move_0_1".
  return "move_" + std::to_string(path) + "_" + std::to_string(step + 1);
}

}  // namespace board
