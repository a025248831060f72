// The event map's marker moves, shared by the after-win sequence and the box claim: where the marker stands over a
// level node, its hop from one level to the next, and its bob in place over the level to play. Main thread only.
#pragma once

#include <functional>

#include "engine/types.h"

namespace engine {
class Node;
}  // namespace engine

namespace markermoves {

// The top of a level node in its parent's space: (x of the node, y of the node + its height).
engine::Vec2 levelTop(const engine::Node& level);
// Bobs `marker` in place for ever: a jump 20 points high every 0.6 s. Nothing for a null marker.
void bobForever(engine::Node* marker);
// Stops `marker`'s moves and hops it to `top` in 0.4 s (one jump 100 points high); there it calls `landed` (when
// given) and bobs for ever. Nothing for a null marker.
void markerJumpTo(engine::Node* marker, const engine::Vec2& top, std::function<void()> landed = nullptr);

}  // namespace markermoves
