// The event map's marker moves; see MarkerMoves.h.
#include "carnival/MarkerMoves.h"

#include <utility>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/node.h"

namespace markermoves {

namespace {

constexpr float kBobSeconds = 0.6f;
constexpr float kBobHeight = 20;
constexpr float kHopSeconds = 0.4f;
constexpr float kHopHeight = 100;

}  // namespace

engine::Vec2 levelTop(const engine::Node& level) {
  return engine::Vec2(level.getPositionX(), level.getPositionY() + level.getContentSize().height);
}

void bobForever(engine::Node* marker) {
  if (marker == nullptr) return;
  marker->runAction(engine::RepeatForever::create(engine::JumpBy::create(kBobSeconds, engine::Vec2(), kBobHeight, 1)));
}

void markerJumpTo(engine::Node* marker, const engine::Vec2& top, std::function<void()> landed) {
  if (marker == nullptr) return;
  marker->stopAllActions();
  // The sequence runs on the marker and retains it while it runs, so the landing may use it.
  marker->runAction(engine::Sequence::create({engine::JumpTo::create(kHopSeconds, top, kHopHeight, 1),
                                              engine::CallFunc::create([marker, landed = std::move(landed)] {
                                                if (landed) landed();
                                                bobForever(marker);
                                              })}));
}

}  // namespace markermoves
