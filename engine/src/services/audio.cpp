// The headless audio engine. One table of live ids under one lock; every public call appends to the record under
// the same lock, so the record's order is the order in which calls took effect, whatever thread made them.
#include "engine/audio.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/manifest.h"

namespace engine {
namespace {

struct Voice {
  std::string path;
  bool loop = false;
  AudioState state = AudioState::Playing;
};

struct Mixer {
  std::mutex mutex;
  int nextId = 0;
  std::map<int, Voice> voices;  // ids rise with time, so map order is age order
  std::deque<AudioCall> calls;

  // Call with the mutex held.
  void record(AudioCall call) {
    calls.push_back(std::move(call));
    while (calls.size() > AudioEngine::kMaxRecordedCalls) calls.pop_front();
  }

  void recordSimple(const char* op, int id, bool ok) { record(makeCall(op, id, "", ok)); }

  static AudioCall makeCall(const char* op, int id, const std::string& path, bool ok) {
    AudioCall call;
    call.op = op;
    call.id = id;
    call.path = path;
    call.ok = ok;
    return call;
  }

  // Retires the oldest voice that does not loop, to make room; call with the mutex held.
  void makeRoom() {
    while (voices.size() >= AudioEngine::kMaxVoices) {
      auto oldest = std::find_if(voices.begin(), voices.end(), [](const auto& entry) { return !entry.second.loop; });
      // Only looping voices left: the oldest of them goes, since a mixer has no more channels.
      if (oldest == voices.end()) oldest = voices.begin();
      voices.erase(oldest);
    }
  }
};

Mixer& mixer() {
  // Never destroyed: a preloader thread that is still running at exit must not find the mixer gone.
  static Mixer* const m = new Mixer();
  return *m;
}

bool canPlay(const std::string& path) {
  return !path.empty() && (AssetManifest::instance().hasSound(path) || FileUtils::instance().exists(path));
}

// Moves `id` from state `from` to `to`; true when it was in `from`. Call with the mutex held.
bool transition(Mixer& m, int id, AudioState from, AudioState to) {
  const auto found = m.voices.find(id);
  if (found == m.voices.end() || found->second.state != from) return false;
  found->second.state = to;
  return true;
}

void transitionAll(const char* op, AudioState from, AudioState to) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  for (auto& entry : m.voices) {
    if (entry.second.state == from) entry.second.state = to;
  }
  m.recordSimple(op, -1, true);
}

}  // namespace

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
  // Checked before taking the mixer lock: the manifest and the file system have locks of their own.
  const bool playable = canPlay(path);
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  AudioCall call = Mixer::makeCall("play2d", -1, path, playable);
  call.loop = loop;
  call.volume = clamped;
  if (!playable) {
    engine::log("audio: cannot play \"%s\" (no such sound)", path.c_str());
    m.record(std::move(call));
    return -1;
  }
  m.makeRoom();
  const int id = m.nextId++;
  m.voices[id] = Voice{path, loop, AudioState::Playing};
  call.id = id;
  m.record(std::move(call));
  return id;
}

void AudioEngine::pause(int id) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.recordSimple("pause", id, transition(m, id, AudioState::Playing, AudioState::Paused));
}

void AudioEngine::resume(int id) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.recordSimple("resume", id, transition(m, id, AudioState::Paused, AudioState::Playing));
}

void AudioEngine::stop(int id) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.recordSimple("stop", id, m.voices.erase(id) != 0);
}

void AudioEngine::stopAll() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.voices.clear();
  m.recordSimple("stopAll", -1, true);
}

void AudioEngine::pauseAll() { transitionAll("pauseAll", AudioState::Playing, AudioState::Paused); }

void AudioEngine::resumeAll() { transitionAll("resumeAll", AudioState::Paused, AudioState::Playing); }

AudioState AudioEngine::state(int id) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  const auto found = m.voices.find(id);
  return found == m.voices.end() ? AudioState::Stopped : found->second.state;
}

std::string AudioEngine::pathOf(int id) {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  const auto found = m.voices.find(id);
  return found == m.voices.end() ? std::string() : found->second.path;
}

std::vector<int> AudioEngine::liveIds() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  std::vector<int> ids;
  for (const auto& entry : m.voices) ids.push_back(entry.first);
  return ids;
}

void AudioEngine::preload(const std::string& path, const std::function<void(bool ok)>& done) {
  const bool ok = canPlay(path);
  if (!ok) engine::log("audio: cannot preload \"%s\" (no such sound)", path.c_str());
  {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.record(Mixer::makeCall("preload", -1, path, ok));
  }
  // Outside the lock: the callback may well call back into the audio engine.
  if (done) done(ok);
}

std::vector<AudioCall> AudioEngine::calls() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  return std::vector<AudioCall>(m.calls.begin(), m.calls.end());
}

void AudioEngine::clearCalls() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.calls.clear();
}

void AudioEngine::reset() {
  Mixer& m = mixer();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.voices.clear();
  m.calls.clear();
  m.nextId = 0;
}

}  // namespace engine
