// What the pre-level popup's files share: the names and numbers of its layout, and what its tips are built of
// (the spotlight of app/Spotlight.h and the pointing hand). Private to PlayLayer*.cpp.
#pragma once

#include <cstdint>
#include <string>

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

// The pointing hand "grade_hand" at `at` on `parent` at `z`: an empty picture that taps forever (the level's
// tapping hand: a wait, then its frames).
engine::Sprite* addHand(engine::Node* parent, const engine::Vec2& at, int z);

// Pictures the popup switches between (sheet frames).
constexpr const char* kPlayTwo = "play/btn_play2.png";
// The frame of pre-level booster `slot` (0..2) once unlocked: "play/out_tool<slot + 1>.png".
std::string boosterFrame(int slot);

}  // namespace playlayer
