// Timelines. The playhead is a time since the range's start frame; frame = start + floor(time x 60). Each step
// walks the playhead frame by frame up to where the time says, so a frame skipped by a long step still "arrives"
// and calls its callbacks. A callback may restart playback or remove the layout: a goto bumps the generation,
// which ends the walk of the step that called it, and the timeline holds itself while it walks.
#include <algorithm>
#include <cmath>

#include "engine/layout.h"
#include "engine/log.h"
#include "engine/node.h"
#include "factory.h"

namespace engine {

namespace {

// Value of a track at a frame: before the first key its value, after the last key its value, linear between
// keys (the visible flag holds the earlier key's value).
std::vector<float> valueAt(const layout::Track& track, int frame) {
  const auto& keys = track.keys;
  if (frame <= keys.front().first) return keys.front().second;
  if (frame >= keys.back().first) return keys.back().second;
  size_t next = 1;
  while (keys[next].first <= frame) ++next;
  const auto& a = keys[next - 1];
  const auto& b = keys[next];
  if (track.property == "visible" || b.first == a.first) return a.second;
  const float t = static_cast<float>(frame - a.first) / static_cast<float>(b.first - a.first);
  std::vector<float> out(a.second.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = lerpExact(a.second[i], b.second[i], t);
  return out;
}

// Seconds a frame lasts.
constexpr double kFrameSeconds = 1.0 / kTimelineFps;
// A wrap of a looped range costs one pass through this many frames at most per step; beyond, time is folded.
constexpr int kMaxWrapsPerStep = 4;

}  // namespace

Timeline* Timeline::create(const layout::TimelineDesc& desc) {
  auto* timeline = new Timeline();
  timeline->desc_ = desc;
  timeline->end_ = desc.duration;
  timeline->updateLabel();
  return draw::finish(timeline, true);
}

void Timeline::gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, desc_.duration, loop); }

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) {
  if (start < 0 || end < start || end > desc_.duration) {
    log("Timeline: range %d..%d outside 0..%d; played as far as it goes", start, end, desc_.duration);
  }
  start = std::max(0, start);
  end = std::max(start, end);
  ++generation_;
  start_ = start;
  end_ = end;
  loop_ = loop;
  time_ = 0;
  playing_ = true;
  show(start);
}

void Timeline::gotoFrameAndPause(int frame) {
  ++generation_;
  playing_ = false;
  show(std::max(0, frame));
}

void Timeline::pause() {
  playing_ = false;
  updateLabel();
}

void Timeline::resume() {
  if (current_ < end_ || loop_) playing_ = true;
  updateLabel();
}

void Timeline::addFrameEndCallFunc(int frame, const std::string& key, Callback callback) {
  auto& list = callbacks_[frame];
  for (auto& entry : list) {
    if (entry.first == key) {
      entry.second = std::move(callback);
      return;
    }
  }
  list.emplace_back(key, std::move(callback));
}

void Timeline::removeFrameEndCallFunc(int frame, const std::string& key) {
  auto found = callbacks_.find(frame);
  if (found == callbacks_.end()) return;
  auto& list = found->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; }), list.end());
}

void Timeline::removeFrameEndCallFuncs(const std::string& key) {
  for (auto& frame : callbacks_) {
    auto& list = frame.second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; }),
               list.end());
  }
}

void Timeline::clearFrameEndCallFuncs() { callbacks_.clear(); }

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  applyTracks(current_);
}

void Timeline::show(int frame) {
  current_ = frame;
  updateLabel();
  applyTracks(frame);
}

bool Timeline::arrive(int frame) {
  const unsigned generation = generation_;
  show(frame);
  auto found = callbacks_.find(frame);
  if (found == callbacks_.end()) return true;
  // A copy: a callback may add or remove callbacks of this very frame.
  const auto list = found->second;
  for (const auto& entry : list) {
    if (entry.second) entry.second();
    if (generation != generation_) return false;
  }
  return true;
}

void Timeline::step(float dt) {
  if (!playing_ || !std::isfinite(dt) || dt <= 0) return;
  RefPtr<Timeline> keep(this);
  const unsigned generation = generation_;
  time_ += static_cast<double>(dt) * static_cast<double>(std::isfinite(speed_) ? std::max(0.0f, speed_) : 0.0f);
  const int span = end_ - start_ + 1;
  const double spanSeconds = span * kFrameSeconds;
  for (int wraps = 0;; ++wraps) {
    const double reached = std::floor(time_ / kFrameSeconds + 1e-6);
    if (loop_ && reached >= span) {
      if (wraps >= kMaxWrapsPerStep) {
        // Skip the whole passes beyond this one, keeping this pass and what the step left of the last.
        const double passes = std::floor(time_ / spanSeconds + 1e-6);
        time_ = std::max(spanSeconds, time_ - (passes - 1) * spanSeconds);
      }
      while (current_ < end_) {
        if (!arrive(current_ + 1) || generation != generation_) return;
      }
      time_ -= spanSeconds;
      if (!arrive(start_) || generation != generation_) return;
      continue;
    }
    const int target = start_ + static_cast<int>(std::min(reached, static_cast<double>(span - 1)));
    while (current_ < target) {
      if (!arrive(current_ + 1) || generation != generation_) return;
    }
    break;
  }
  if (!loop_ && current_ >= end_ && playing_) {
    playing_ = false;
    updateLabel();
  }
}

void Timeline::applyTracks(int frame) {
  Node* root = getTarget();
  if (root == nullptr) return;
  for (const layout::Track& track : desc_.tracks) {
    Node* node = root->getName() == track.node ? root : root->findChild(track.node);
    if (node == nullptr) continue;
    const std::vector<float> value = valueAt(track, frame);
    if (track.property == "position") {
      node->setPosition(value[0], value[1]);
    } else if (track.property == "scale") {
      node->setScale(value[0], value[1]);
    } else if (track.property == "rotation") {
      node->setRotation(value[0]);
    } else if (track.property == "opacity") {
      node->setOpacity(toChannel(value[0]));
    } else if (track.property == "visible") {
      node->setVisible(value[0] != 0.0f);
    }
  }
}

void Timeline::updateLabel() {
  label_ = "Timeline@" + std::to_string(current_) + (playing_ ? "" : " paused");
}

}  // namespace engine
