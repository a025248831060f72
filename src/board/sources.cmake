# The board: level records, grid rules, tiles, blockers, cell layers, map reader and cell features.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelRecordParse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Match.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwapSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FallPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelStartRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapObjectName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnWeights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartFill.cpp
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

