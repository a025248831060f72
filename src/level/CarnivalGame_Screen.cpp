// The event level's screen: the level screen's build with the event's plank and backgrounds, the level label in
// the score label's look showing the event level, and none of the normal level's daily-task board, mascot mix or
// plank stretch.
#include <string>

#include "board/CarnivalGame.h"
#include "level/ScreenRules.h"

namespace {

constexpr GameKernel::ScreenLook kEventLook{
    "jiannianhua/banzi.png", "jiannianhua/shangbg.png", "jiannianhua/xiabg.png", false, false, false, true};

}  // namespace

void CarnivalGame::initUi() {
  // The event level's own number, whatever normal level LevelScene::curLevel names.
  buildScreen(kEventLook, flow::levelLabelText(level, level, 0));
}
