// What the pre-level popup's files share: the names and numbers of its layout, and what its tips are built of
// (a dim with a hole cut at a point, the ring around the hole, the pointing hand). Private to PlayLayer*.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "engine/clipping.h"
#include "engine/layer_color.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "level/TutorialRules.h"

class PlayLayer;

namespace playlayer {

// The timeline's opening and closing ranges.
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 55;
constexpr int kCloseFrom = 70;
constexpr int kCloseTo = 90;

// The tips' node names (the hand's parent and the dims are looked up by them): the level's lesson names
// (flow::kLessonVeil, flow::kLessonRing, flow::kLessonHand) and the slot tip's own holder.
constexpr const char* kTipNodeName = "grade_node";

// A dim with a hole: a black layer (alpha 0, scaled 2 so that it covers the window wherever it stands) in an
// inverted clipping node whose stencil, the picture "grade/fang.png" at `at`, is the hole. All null when it cannot
// be made. The stencil is a stand-in of a hole's size when the picture is missing, so a tap still goes through.
struct Spot {
  engine::ClippingNode* clip = nullptr;
  engine::LayerColor* shade = nullptr;
  engine::Sprite* stencil = nullptr;
};
Spot makeSpot(const engine::Vec2& at);
// The ring "grade/circle3.png" at `at`, transparent; null when the picture is missing.
engine::Sprite* makeRing(const engine::Vec2& at);
// The pointing hand "grade_hand" at `at` on `parent` at `z`: an empty picture that taps forever (the level's
// tapping hand: a wait, then its frames).
engine::Sprite* addHand(engine::Node* parent, const engine::Vec2& at, int z);

// Pictures the popup switches between (sheet frames).
constexpr const char* kPlayTwo = "play/btn_play2.png";
// The frame of pre-level booster `slot` (0..2) once unlocked: "play/out_tool<slot + 1>.png".
std::string boosterFrame(int slot);

}  // namespace playlayer
