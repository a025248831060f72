# The event map's reward boxes: their table, their tips, the opening, the popup and the claim, and the marker's
# moves that the claim shares with the event map.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoxRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Tips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarkerMoves.cpp
)
