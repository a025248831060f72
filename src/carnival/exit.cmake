target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalExitLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalUnlock.cpp
)
