// The headless audio engine: it plays nothing, but it hands out ids, keeps each id's state and records every
// call, so tests and the host can see what the game would have played. A path can play when it is a real file
// (FileUtils) or a sound the asset manifest lists; otherwise play2d gives -1.
//
// A sound with no loop never ends by itself here (there is no decoder to say when); it stays playing until it is
// stopped, and when more than kMaxVoices sounds are live the oldest non-looping one is retired (a looping one only
// when every voice loops), as a mixer with a fixed number of voices would do, so a long session does not grow
// without bound. Thread-safe: the loading worker preloads while the main thread plays.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AudioState { Stopped, Playing, Paused };

// One recorded call: the operation ("play2d", "pause", "resume", "stop", "stopAll", "pauseAll", "resumeAll",
// "preload"), the id it concerned (-1 for none or a failed play), the path, loop and volume of a play, and whether
// it succeeded (a play or preload that found its file; a pause/resume/stop of a live id).
struct AudioCall {
  std::string op;
  int id = -1;
  std::string path;
  bool loop = false;
  float volume = 1.0f;
  bool ok = false;
};

class AudioEngine {
 public:
  // Live sounds at most; a play past it retires the oldest sound that does not loop.
  static constexpr std::size_t kMaxVoices = 32;
  // Recorded calls at most; older ones are dropped first.
  static constexpr std::size_t kMaxRecordedCalls = 4096;

  // Starts `path` (volume 0..1, clamped) and returns its id (>= 0); -1 with a log line when it cannot play.
  static int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
  // Pauses a playing id; unknown ids are ignored.
  static void pause(int id);
  // Resumes a paused id; unknown ids are ignored.
  static void resume(int id);
  // Stops an id for good; unknown ids are ignored.
  static void stop(int id);
  // Stops every live id.
  static void stopAll();
  // Pauses every playing id.
  static void pauseAll();
  // Resumes every paused id.
  static void resumeAll();
  // The state of `id`: Stopped for ids that ended, were retired or never existed.
  static AudioState state(int id);
  // The path `id` plays ("" when not live).
  static std::string pathOf(int id);
  // Ids currently playing or paused, oldest first.
  static std::vector<int> liveIds();

  // Checks that `path` could play and calls `done(ok)` on the calling thread before returning (may be called from
  // any thread; `done` may be empty).
  static void preload(const std::string& path, const std::function<void(bool ok)>& done);

  // The calls recorded so far, oldest first.
  static std::vector<AudioCall> calls();
  // Forgets the recorded calls.
  static void clearCalls();
  // Stops everything, forgets the record and restarts ids from 0 (tests).
  static void reset();
};

}  // namespace engine
