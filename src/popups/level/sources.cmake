# The level's popups: the pre-level popup with its boosters, the booster purchase popup, the win popup and what
# follows it, the loss popup, the rating prompt, their shared top bar, and the openers the level uses.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelPopups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoseLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoseRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayLayer_Boosters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayLayer_Tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreLevelRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropLayer_Rewards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropLayer_Top.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RateLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultTopBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinCoins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinLayer_Collect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinLayer_Next.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinOffers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinRules.cpp
)
