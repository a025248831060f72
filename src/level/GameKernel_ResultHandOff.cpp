// The win's hand-off to the player's reward screens: the stars, the score posted, then the rating prompt, the
// hard-level gift or the win popup. The choice is a rule (level/HandOffRules.h); a versus win comes here through
// its own celebration and takes the same step without the rating prompt.
#include "app/SDKUtil.h"
#include "board/GameKernel.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/HandOffRules.h"
#include "level/OutcomeRules.h"
#include "level/ScreenRules.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

void GameKernel::showWin() {
  // Below the first threshold the stars keep what they were.
  if (const int reached = flow::starsForScore(score, starScores); reached > 0) stars = reached;
  SDKUtil::getInstance()->FirePostScore("1", level, score);
  handOnWin(false);
}

void GameKernel::handOnWin(bool versusWin) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  flow::WinState state;
  state.ratingAllowed = !versusWin;
  state.ratingOffered = LevelScene::g_gameRate;
  state.ratingAnswered = store.getBool("has_aready_rate", false);
  state.curLevel = LevelScene::curLevel;
  state.hardLevel = hardLevel;
  state.giftTaken = store.getBool(flow::hardGiftKey(LevelScene::curLevel), false);
  const flow::WinScreen first = flow::winScreen(state);
  engine::log("GameKernel: %s %d won, %d stars, score %d: %s opens", versusWin ? "versus level" : "level", level, stars,
              score, flow::winScreenName(first));
  switch (first) {
    case flow::WinScreen::RatingPrompt:
      LevelScene::g_gameRate = true;
      levelpopups::openRate(stars, score);
      return;
    case flow::WinScreen::HardGift:
      hardgift();
      return;
    case flow::WinScreen::WinPopup:
      openWinPopup();
      return;
  }
}

void GameKernel::openWinPopup() {
  if (handOff.winPopupOpened) {
    engine::log("GameKernel: level %d: the win popup is open already; no second one", level);
    return;
  }
  handOff.winPopupOpened = true;
  SDKUtil::getInstance()->hideBanner(bannerLevelComplete);
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // A task whose counter was not built (no usable goal) counted nothing: its stored progress stays as it is.
  if (tasks::isTaskIndex(dailyTask.taskIndex) && dailyTask.taskTarget >= 1)
    store.setInt(tasks::progressKey(dailyTask.taskIndex), dailyTask.taskProgress);
  addResultDim();
  levelpopups::openWin(this, stars, score);
}
