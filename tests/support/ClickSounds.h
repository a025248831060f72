// The press feedback's click as the game tests hear it: the click sounds the audio stand-in recorded.
#pragma once

#include "engine/audio.h"

namespace testsupport {

// The click sounds ("music/click.mp3") played since the audio record was last cleared; clears the record.
inline int takeClicks() {
  int count = 0;
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
    if (call.op == "play2d" && call.path == "music/click.mp3") ++count;
  }
  engine::AudioEngine::clearCalls();
  return count;
}

}  // namespace testsupport
