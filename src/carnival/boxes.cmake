target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Boxes.cpp
)
