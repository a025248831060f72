// The event level's win: the jingle, the dim and the event win popup with the stars and the score. The stars are
// the thresholds the final score reached, not the screen's star count, which follows the shown score and may run
// ahead of the score or behind it. Unlike the normal win, no score is posted, no rating prompt or hard-level gift
// comes first and no stars are saved: the event win popup writes the event's progress.
#include <string>

#include "app/AudioUtils.h"
#include "board/CarnivalGame.h"
#include "carnival/CarnivalWinLayer.h"
#include "engine/action_instant.h"
#include "engine/log.h"
#include "level/ScreenRules.h"
#include "popups/level/LevelPopups.h"
#include "scenes/JumpScene.h"
#include "scenes/PopupTags.h"

void CarnivalGame::showWin() {
  stars = flow::starsForScore(score, starScores);
  AudioUtils::playWinMusic();
  addResultDim();
  const std::string what = "carnival_win(" + std::to_string(stars) + "," + std::to_string(score) + ")";
  CarnivalWinLayer* popup = CarnivalWinLayer::create();
  if (popup == nullptr || !popup->openOn(this, PopupZ::kResult)) {
    // The dim would hold the level for ever: back to the event map, as a lost event level goes.
    engine::log("CarnivalGame: the event win popup cannot be made (%s); back to the event map", what.c_str());
    removeChildByTag(PopupTag::kResultDim);
    JumpScene::leaveUi(engine::CallFunc::create([] { levelpopups::showEventMap(); }));
    return;
  }
  popup->setData(stars, score);
  levelpopups::recordOpened(what);
}
