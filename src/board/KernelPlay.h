// What the level controller's files share to play the turn on nodes: timed callbacks on the controller, the
// cooldown of effect sounds, and the effect nodes that play once and remove themselves. Private to the
// GameKernel_*.cpp files.
#pragma once

#include <functional>
#include <string>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/node.h"

namespace kernelplay {

// Points for every tile a pass clears (times the cascade factor comboCount + 1).
constexpr int kTileScore = 20;

// The popcorn, fruit and spray sounds start at most once per this many seconds (GameKernel::cooldowns.fruit).
constexpr float kFruitSoundCooldown = 0.15f;

// Runs `fn` after `seconds` of game time as an action on `owner` (which the action keeps alive while it waits).
// The turn is a chain of such steps; a step is never cancelled once scheduled.
inline void after(engine::Node* owner, float seconds, std::function<void()> fn) {
  owner->runAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds > 0 ? seconds : 0.0f), engine::CallFunc::create(std::move(fn))}));
}

// Runs `play` unless `cooling` is set; then sets it and clears it `seconds` later on `owner`'s clock, so many
// effects of one pass play one sound. `cooling` must live in `owner`.
void playCooled(engine::Node* owner, bool& cooling, float seconds, const std::function<void()>& play);
// The same for the effect sound `sound`.
void playCooled(engine::Node* owner, bool& cooling, float seconds, const std::string& sound);

// Adds the skeleton `name` of the skeleton cache to `parent` at `at`, z, playing `animation` once, and removes it
// after `seconds`; nothing when the skeleton is not cached. The node, or null.
engine::Node* playSkeletonOnce(engine::Node* parent, const std::string& name, const std::string& animation,
                               const engine::Vec2& at, int z, float seconds);

// Adds the armature `name` to `parent` at `at`, z, playing its animation `index`, and removes it after `seconds`
// (never when `seconds` is 0 or less). The node, or null when the armature is not registered.
engine::Node* playArmature(engine::Node* parent, const std::string& name, int index, const engine::Vec2& at, int z,
                           float seconds);

// Adds the armature `name` to `parent` at `at`, z, playing its first animation, and removes it once that animation
// has played through. The node, or null when the armature is not registered.
engine::Node* playOnce(engine::Node* parent, const std::string& name, const engine::Vec2& at, int z);

// The daily task's tick on the task's icon once its goal is reached: the armature "candygou" at three quarters of
// the icon's width and a quarter of its height, z 10, staying. The node, or null for a null icon or a missing
// armature.
engine::Node* playTaskTick(engine::Node* icon);

// The flash where a comet lands: the picture "lizi/r.png" on `layer` at `at`, z, opacity 220, grows to 2 in
// 0.2 s, then shrinks to 0.2 while it fades out in 0.2 s, eased in at rate 1.2 over the whole, and goes. The
// node, or null when the picture is missing.
engine::Node* playLandingFlash(engine::Node* layer, const engine::Vec2& at, int z);

// A move and a scale played together in `seconds` (the squash of a tile that moves).
engine::FiniteTimeAction* moveScale(float seconds, const engine::Vec2& by, float scaleX, float scaleY);

// A jelly's squash away from an effect: after `wait` seconds, in 0.2 s, it scales to (sx, sy) while moving by
// `away` points; after 0.1 s it comes back in 0.2 s. Nothing for a null node.
void squashJelly(engine::Node* jelly, float wait, float sx, float sy, const engine::Vec2& away);

// -1, 0 or 1: the side of an offset in cells, as a factor of points.
inline float sign(int v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace kernelplay
