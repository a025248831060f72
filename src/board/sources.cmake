# ---- level records (helper "levels") ----
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelRecordParse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetUtils.cpp
)
# ---- end level records ----

# ---- board (helper "board"): grid, rules, tiles, blockers, cell layers, map reader, cell features ----
set(TOLVANE_BOARD_RULES
  ${CMAKE_CURRENT_LIST_DIR}/BoardText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FallPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelStartRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapObjectName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnWeights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartFill.cpp
)
# The pure rules are also compiled straight into their table tests (no engine needed).
set_property(GLOBAL PROPERTY TOLVANE_BOARD_RULES ${TOLVANE_BOARD_RULES})
target_sources(game_objs PRIVATE
  ${TOLVANE_BOARD_RULES}
  ${CMAKE_CURRENT_LIST_DIR}/BaseBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseBox_Motion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardLooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardSkeletons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Blockers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Features.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameKernel_Map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NutBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Obstacle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SugarBox.cpp
)
# ---- end board ----
