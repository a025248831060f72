# The level flow on the level controller: the level screen, the target panel and counting, the level start, the
# booster bar and start bonuses, the decision, the end bonus, the shuffle and praise, the result hand-off and
# level gifts, the continue offer, the revive gift, the in-level video rewards and the tutorials; and its rules.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_ScoreBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_TaskBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_TargetPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Counting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_BoosterBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_BoosterUnlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_StartBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartBonusRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Decision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_TaskProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_EndBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Celebration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Shuffle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Praise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_RainbowGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShuffleRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_OfferPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_ResultHandOff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_HardGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_VideoCoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandOffRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_ContinueOffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_MovesGrant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContinueRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_ReviveGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RevivePurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReviveRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_VideoRewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoRewardRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_TutorialPresenters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialRules.cpp)
