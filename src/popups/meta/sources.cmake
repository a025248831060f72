# The map-side screens of the economy: the reward table, the collection tasks with their popup and chests, the
# settings and win-streak popups, and the openers of the popups to come.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LianShengLyaer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetaPopups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetLayer_Quit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreakRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Chest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Final.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinStreak.cpp
)
