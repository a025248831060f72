// Small builders shared by the looks of tiles, blockers and cell layers: picture names from a pattern, sprites
// that never leave a null node on the board, chains of scale steps, and the fade-in that board markers share.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/action_interval.h"
#include "engine/sprite.h"

namespace engine {
class SkeletonAnimation;
}

namespace board {

// A picture name from a printf pattern with up to two numbers ("box/box%d%d.png").
std::string pictureName(const char* pattern, int a, int b = 0);

// A sprite of the picture, or of `fallback` when it is missing, or an empty sprite (logged) when both are:
// a board node always gets a sprite to carry. Autoreleased, never null.
engine::Sprite* spriteOrEmpty(const std::string& name, const std::string& fallback = "");

// Shows a picture on an existing sprite; a missing picture keeps the old one (the sprite logs it).
void showPicture(engine::Sprite* sprite, const std::string& name);

// One step of a squash or wobble: scale to (x, y) in `seconds`.
struct ScaleStep {
  float x;
  float y;
  float seconds;
};

// The steps as one sequence of scale actions (autoreleased).
engine::ActionInterval* scaleChain(std::initializer_list<ScaleStep> steps);

// Board markers appear together once the level is shown: opacity 0, wait 2 s, fade in over 0.3 s.
void fadeInAfterIntro(engine::Node* node);

// Ends the two-phase creation of a board node whose fields are set before its initialiser runs: when the
// initialiser failed (`ok` false) the node is deleted and null returned, else it is returned autoreleased.
template <typename T>
T* initialised(T* node, bool ok) {
  if (!ok) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

// A skeleton node of the cached skeleton `name` (the game's skeleton cache), or null when it is not cached:
// callers then show nothing for it.
engine::SkeletonAnimation* cachedSkeleton(const std::string& name);

// Adds the particle system `file` to parent at z, removed when it finishes; nothing when the file is missing.
engine::Node* addBurst(engine::Node* parent, const std::string& file, int z, const engine::Vec2& at);

// Names by which the board's steps find each other's nodes.
// The bubble floor's picture of a cell, on the tile layer.
std::string bubbleFloorName(int column, int row);
// The background of step `step` (0-based) of conveyor path `path` (0-based), on the tile layer.
std::string conveyorStepName(int path, int step);
// Booster 0's flying copy, on the board node.
constexpr const char* kBoosterCopyName = "sp_fly_boy";

}  // namespace board
