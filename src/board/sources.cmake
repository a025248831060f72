# ---- level records (helper "levels") ----
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelRecordParse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetUtils.cpp
)
# ---- end level records ----

set(TOLVANE_BOARD_RULES
  ${CMAKE_CURRENT_LIST_DIR}/BoardText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelStartRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapObjectName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnWeights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartFill.cpp
)
# The pure rules are also compiled straight into their table tests (no engine needed).
set_property(GLOBAL PROPERTY TOLVANE_BOARD_RULES ${TOLVANE_BOARD_RULES})
target_sources(game_objs PRIVATE ${TOLVANE_BOARD_RULES})
