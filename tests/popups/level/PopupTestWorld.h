// What the level popups' tests share on top of the app world: the asset search path with the test's own folders
// first, the sheets and animations the loading scene would have registered, and a finger's tap on a node.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/DebugBoard.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/sprite_frames.h"

namespace popuptest {

// The folder an environment variable names ("" when unset).
inline std::string folderOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

// Searches `first` (in order), then the sample assets; registers the armatures and skeletons of the manifest and
// loads the sheets the popups take frames from.
inline void useAssets(std::vector<std::string> first) {
  first.push_back(folderOf("TOLVANE_ASSETS"));
  engine::FileUtils::instance().setSearchPaths(first);
  board::registerLevelAnimations();
  for (const char* sheet : {"plist/task.plist", "plist/play.plist", "plist/prop.plist"}) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
  }
}

// How a tap spends game time: none (down and up with no frame between), or one frame of 1/48 s after the finger
// goes down and one after it comes up.
enum class TapFrames { None, AfterEach };

// The centre of `node` in world space.
inline engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A touch of finger 0 that begins at `from` and ends at `to`.
inline void touch(const engine::Vec2& from, const engine::Vec2& to, TapFrames frames = TapFrames::None) {
  constexpr double kFrame = 1.0 / 48;
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, from);
  if (frames == TapFrames::AfterEach) engine::Director::instance().step(kFrame);
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, to);
  if (frames == TapFrames::AfterEach) engine::Director::instance().step(kFrame);
}

// A tap of finger 0 at a world point.
inline void tapAt(const engine::Vec2& at, TapFrames frames = TapFrames::None) { touch(at, at, frames); }

// A tap of finger 0 on the centre of `node` (a test failure when there is no node).
inline void tapCentre(const engine::Node* node, TapFrames frames = TapFrames::None) {
  if (node == nullptr) {
    ADD_FAILURE() << "no node to tap";
    return;
  }
  tapAt(centreOf(node), frames);
}

}  // namespace popuptest
