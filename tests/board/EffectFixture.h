// The fixture of the effect tests (blocker hits and clear visuals): the board world around each test with the
// recorded sound calls forgotten, one controller on a board given as text, and counts of what was played.
#pragma once

#include <string>

#include "BoardFixture.h"
#include "engine/audio.h"
#include "engine/particle.h"

namespace boardtest {

class EffectFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    engine::AudioEngine::clearCalls();
  }
  // The controller of `text` (board text), kept in `k`; null when it cannot be built.
  GameKernel* board(const std::string& text) {
    k = openText(text);
    return k;
  }
  // Particle systems of `file` among the children of `parent`.
  static int particles(const engine::Node* parent, const std::string& file) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) {
      const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
      n += p != nullptr && p->descriptionFile() == file;
    }
    return n;
  }

  GameKernel* k = nullptr;
};

}  // namespace boardtest
