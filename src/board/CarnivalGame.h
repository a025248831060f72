// The level controller of the carnival's event levels: the whole level controller (board, turn, targets,
// continues, outcome) with three steps of its own. Its level is Carnival::g_curLevel, read from one of that
// level's event maps, whose map properties carry the record (CarnivalGame_Data.cpp); its screen is the event's
// (CarnivalGame_Screen.cpp); its win opens the event win popup (CarnivalGame_Win.cpp). It adds no state of its
// own. The level scene builds it instead of a GameKernel while GameScene::g_sceneType is non-zero. Main thread
// only.
#pragma once

#include "board/GameKernel.h"

class CarnivalGame : public GameKernel {
 public:
  // A set-up controller of event level Carnival::g_curLevel (autoreleased), or null (logged) when that level cannot
  // be built: outside 1 to 8, its drawn map missing or too large, or its record refused.
  static CarnivalGame* create();

  // The drawn variant of the event level's map and its record; false (logged) when either is unusable.
  bool initData() override;
  // The event's screen around the board, which starts the level start sequence.
  void initUi() override;
  // The win jingle, the dim and the event win popup with the stars the final score reached.
  void showWin() override;

  std::string typeName() const override { return "CarnivalGame"; }

 protected:
  // Made by GameKernel's factory only, and released by reference counting.
  friend class GameKernel;
  CarnivalGame() = default;
  ~CarnivalGame() override = default;
};
