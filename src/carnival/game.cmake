target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EventLevels.cpp
)
