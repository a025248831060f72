# The level's popups: for now the openers of those still to come.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelPopups.cpp
)
