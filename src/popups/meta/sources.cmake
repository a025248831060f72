# The map-side screens of the economy: the reward table, the collection tasks, and the openers of the popups to come.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MetaPopups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskModel.cpp
)
