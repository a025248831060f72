// The win's hand-off to the player's reward screens: the stars, the score posted, then the rating prompt, the
// hard-level gift or the win popup.
#include "board/GameKernel.h"
#include "engine/log.h"
#include "level/ScreenRules.h"

void GameKernel::showWin() {
  if (const int reached = flow::starsForScore(score, starScores); reached > 0) stars = reached;
  engine::log("GameKernel: level %d won, %d stars, score %d", level, stars, score);
}
